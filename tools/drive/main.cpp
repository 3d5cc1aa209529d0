/*
 * Reads commands from standard input, runs each on a simulated game and prints its answer, until
 * the input ends, the game wants to quit or the frame limit is reached.
 */
#include <iostream>

#include "app/Application.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

namespace {

int Drive(const ink::Options& options) {
    ink::Application game(options, ink::Application::Mode::Simulated);
    ink::Driver driver(game);
    const auto isOver = [&] {
        const std::uint64_t frame = game.GetRuntime().GetScheduler().Frame();
        return ink::TheDevice().wantsToQuit || (options.frames && std::cmp_greater_equal(frame, *options.frames));
    };
    // The end is checked before reading, so a finished game does not wait for another line. The
    // flush lets a program on the other end read each answer before it sends more.
    for (std::string line; !isOver() && std::getline(std::cin, line);)
        std::cout << ink::RunCommand(driver, line) << '\n' << std::flush;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return ink::RunProgram(argc, argv, "Plays Ink Years without a window, one command a line", Drive);
}
