#include "app/Application.h"
#include "platform/sdl/Desktop.h"

int main(int argc, char** argv) {
    return ink::RunProgram(argc, argv, "Ink Years: five years as a web-fiction author",
                           [](const ink::Options& options) {
                               try {
                                   ink::Application game(options, ink::Application::Mode::Desktop);
                                   ink::RunInWindow(game.GetRuntime(), game.GetFont(), "笔耕五载", options.frames);
                               } catch (const ink::FatalError& failure) {
                                   // A player who started the game from a desktop sees no standard error. A run
                                   // that is to quit by itself has no one to close the window.
                                   if (!options.frames)
                                       ink::ShowMessageWindow("笔耕五载无法启动", ink::StartFailureText(failure));
                                   throw;
                               }
                               return 0;
                           });
}
