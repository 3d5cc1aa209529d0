#pragma once

#include <cstdint>

#include "tools/bot/Player.h"

namespace ink {

/// Taps, drags, types odd text, presses back, saves and loads at random, while ads and the server fail at random.
/// After each burst it proves that time can be made to flow again and that every slot loads, and then plays sensibly
/// for a while, so that the next burst finds the game further on.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed);

    /// Throws Player::Stuck when the game cannot be got going again, or a slot cannot be read.
    void Run(int actions);

    const Player& GetPlayer() const { return player_; }

private:
    void Act();
    void TapAControl();
    void TypeSomething();
    Vec2 AnyPoint();
    void ChangeTheWorld(bool healthy);
    void ReturnToTheRoom();
    void EnterAGame();
    static void CheckSlots();

    Driver& driver_;
    Random random_;
    Player player_;
};

} // namespace ink
