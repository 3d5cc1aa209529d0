#include "services/dev/aaaTest.h"

#include "day/house/LevelUp.h"
#include "platform/scene/ComponentCatalog.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

void aaaTest::Describe(TypeBuilder<aaaTest>& type) {
    type.Operation("Test", &aaaTest::Test).Operation("Test2", &aaaTest::Test2);
}

// Without a book there would be nothing for the strategy to lead to.
void aaaTest::Test() {
    if (TheUpdatingBook::Uploading)
        TheUpdatingBook::S->Celue();
}

void aaaTest::Test2() { LevelUp::S->HouseJindu = LevelUp::houseHours; }

} // namespace ink
