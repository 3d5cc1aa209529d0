/*
 * Offers two shortcuts for developers, both of which write directly to the device's preferences.
 */
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "progress/hub/CloseCreat.h"
#include "publishing/finished/HighScoreTable.h"

namespace ink {

void CloseCreat::DescribeDeveloper(TypeBuilder<CloseCreat>& type) {
    type.Operation("cleanPrfs", &CloseCreat::cleanPrfs).Operation("AddHighScore", &CloseCreat::AddHighScore);
}

// Clears all preferences, the stored volumes among them.
void CloseCreat::cleanPrfs() { TheDevice().preferences->RemoveAll(); }

void CloseCreat::AddHighScore() {
    // Replaces the whole stored table under its key; earlier entries are not merged.
    TheDevice().preferences->SetText(HighScoreTable::preferenceKey,
                                     "你好!4334257@Lalala!833346@bnbnb!77634@我我我我我!45435@哈哈哈!435@"
                                     "嘿嘿!46@呼呼呼!257@贼贼!7@嘟嘟嘟!4396@爸爸!7777@");
}

} // namespace ink
