#pragma once

#include <cstdint>
#include <string>

#include "tools/bot/Household.h"
#include "tools/bot/Policy.h"
#include "tools/bot/Writer.h"

namespace ink {

/// Plays the game by taps alone, by one of the policies that have a plan. It reads the game's state but never writes
/// it.
class Player {
public:
    /// The player cannot go on.
    class Stuck : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    Player(Driver& driver, Policy policy, std::uint64_t seed);

    /// From the boot or title screen to the room of a new author.
    void CreateAuthor();
    /// Plays until so many game hours have passed or the author is bankrupt.
    void PlayHours(int hours);
    /// Plays until the next year has begun or the author is bankrupt.
    void PlayYear();

    /// The figures of the game so far as one line of JSON, labelled with `year`.
    std::string Report(int year) const;

    Hands& GetHands() { return hands_; }
    static int CurrentYear();

private:
    void PlayOneHour();
    void Decide();

    Policy policy_;
    Random random_;
    Hands hands_;
    Writer writer_;
    Household household_;
    /// The last thing that could not be done, for the message when the player is stuck.
    std::string lastRefusal_;
    /// Counted from 1; 0 until there is one.
    int firstContractDay_ = 0;
};

} // namespace ink
