/*
 * Plays a simulated game from the command line and prints the player's reports as it goes. The
 * flags fill a Plan, RunProgram passes the parsed options to Run, and Run builds the game with a
 * Driver on top and hands both to Play. Play either lets a Monkey act or has a Player live year
 * after year until the planned years are over or the money is gone. The exit code tells whether
 * play got stuck or errors were logged.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "tools/bot/Monkey.h"
#include "tools/bot/TemporaryFolder.h"

namespace ink {
namespace {

struct Plan {
    Policy policy = Policy::Steady;
    int years = 5;
    int actions = 10'000;
    Path lastScreen;
};

void Play(Driver& driver, const Plan& plan, std::uint64_t seed) {
    if (plan.policy == Policy::Monkey) {
        Monkey monkey(driver, seed);
        monkey.Run(plan.actions);
        std::cout << monkey.GetPlayer().Report(Player::CurrentYear()) << '\n';
        return;
    }
    Player player(driver, plan.policy, seed);
    player.CreateAuthor();
    int year = 0;
    // Bankruptcy is checked before each year, so a year that has begun is still played and
    // reported.
    while (year < plan.years && !Hands::IsBankrupt()) {
        player.PlayYear();
        std::cout << player.Report(++year) << '\n' << std::flush;
    }
    std::cout << player.Report(year) << '\n';
}

int Run(Options options, const Plan& plan) {
    // Declared before the game so that it is destroyed after it, because the game may keep its
    // data in this folder until the end.
    const TemporaryFolder temporary;
    if (options.dataFolder.empty())
        options.dataFolder = temporary.DataFolder();
    Log::SetPrintedLevel(Log::Level::Warning);
    Application game(options, Application::Mode::Simulated);
    Driver driver(game);
    bool stuck = false;
    try {
        // Without a seed option each run gets a fresh random seed.
        Play(driver, plan, options.seed.value_or(std::random_device()()));
    } catch (const FatalError&) {
        // This handler stands before the general one, which could otherwise take the error for a
        // stuck player.
        throw;
    } catch (const std::exception& failure) {
        std::cerr << "inkyears-bot is stuck: " << failure.what() << '\n';
        stuck = true;
    }
    // Reached after a stuck run too, so the picture shows the screen on which play stopped.
    if (!plan.lastScreen.empty())
        driver.Shot(plan.lastScreen);
    return stuck || Log::ErrorCount() > 0 ? 1 : 0;
}

} // namespace
} // namespace ink

int main(int argc, char** argv) {
    using ink::Policy;
    ink::Plan plan;
    // CLI11 calls the policy callback during parsing, after this lambda has returned. The callback
    // therefore holds its own copy of the map, while the plan can be held by reference because it
    // lives in main.
    const auto addFlags = [&plan](CLI::App& flags) {
        const std::map<std::string, Policy> policies{{"steady", Policy::Steady},
                                                     {"ads", Policy::Ads},
                                                     {"careless", Policy::Careless},
                                                     {"idle", Policy::Idle},
                                                     {"monkey", Policy::Monkey}};
        flags
            .add_option_function<std::string>(
                "--policy", [&plan, policies](const std::string& name) { plan.policy = policies.at(name); },
                "How to play")
            ->check(CLI::IsMember(policies));
        flags.add_option("--years", plan.years, "How many game years to play")->check(CLI::PositiveNumber);
        flags.add_option("--actions", plan.actions, "How many random actions the monkey takes")
            ->check(CLI::PositiveNumber);
        flags.add_option("--shot", plan.lastScreen, "Writes the last screen as a PNG")->type_name("FILE");
    };
    return ink::RunProgram(
        argc, argv, "Plays Ink Years by taps, and reports each game year as a line of JSON",
        [&plan](const ink::Options& options) { return ink::Run(options, plan); }, addFlags);
}
