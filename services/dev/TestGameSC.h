#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace ink {

/// Buttons that add money, from ten thousand ("w") to a thousand times a hundred million ("y").
class TestGameSC : public Component {
public:
    static void Describe(TypeBuilder<TestGameSC>& type);

    static void Add1w() { Add(10'000); }
    static void Add10w() { Add(100'000); }
    static void Add100w() { Add(1'000'000); }
    static void Add1000w() { Add(10'000'000); }
    static void Add1y() { Add(100'000'000); }
    static void Add10y() { Add(1'000'000'000); }
    static void Add100y() { Add(10'000'000'000); }
    static void Add1000y() { Add(100'000'000'000); }

private:
    static void Add(std::int64_t amount);
};

} // namespace ink
