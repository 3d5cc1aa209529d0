#include "app/Application.h"
#include "platform/sdl/Desktop.h"

int main(int argc, char** argv) {
    return ink::RunProgram(argc, argv, "Ink Years: five years as a web-fiction author",
                           [](const ink::Options& options) {
                               ink::Application game(options, ink::Application::Mode::Desktop);
                               ink::RunInWindow(game.GetRuntime(), game.GetFont(), "笔耕五载", options.frames);
                               return 0;
                           });
}
