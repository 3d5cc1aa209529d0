/*
 * Adds a fixed sum of money for each button and logs it, with every button going through Add.
 */
#include "services/dev/TestGameSC.h"

#include "day/clock/Main.h"
#include "platform/scene/ComponentCatalog.h"

namespace ink {

void TestGameSC::Describe(TypeBuilder<TestGameSC>& type) {
    type.Operation("Add1w", &TestGameSC::Add1w)
        .Operation("Add10w", &TestGameSC::Add10w)
        .Operation("Add100w", &TestGameSC::Add100w)
        .Operation("Add1000w", &TestGameSC::Add1000w)
        .Operation("Add1y", &TestGameSC::Add1y)
        .Operation("Add10y", &TestGameSC::Add10y)
        .Operation("Add100y", &TestGameSC::Add100y)
        .Operation("Add1000y", &TestGameSC::Add1000y);
}

// The amount needs 64 bits: the largest, 100'000'000'000, does not fit in 32.
void TestGameSC::Add(std::int64_t amount) {
    Main::AddMoney(amount);
    Log::Info("Add:{}", amount);
}

} // namespace ink
