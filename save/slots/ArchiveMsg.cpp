/*
 * Makes, reads and writes the short summary that stands for a save in the slot list. Now fills one
 * for a fresh save and Damaged makes a placeholder, while ToJson and FromJson carry the same five
 * fields to and from text, so a key changed in one has to change in the other. The damaged flag is
 * not written, so it lives only in memory.
 */
#include "save/slots/ArchiveMsg.h"

#include <chrono>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/device/Device.h"
#include "save/files/SavedValue.h"
#include "save/files/SlotFiles.h"

namespace ink {

ArchiveMsg ArchiveMsg::Now(int slot, std::string penName, std::int64_t money) {
    // The values follow the order of the struct's fields, so the slot goes in twice: first as
    // isAutomatic, then as archiveNum.
    return {std::move(penName), SaveTimeText(), slot, slot, money};
}

ArchiveMsg ArchiveMsg::Damaged(int slot) {
    ArchiveMsg summary;
    summary.isAutomatic = summary.archiveNum = slot;
    summary.damaged = true;
    return summary;
}

ArchiveMsg ArchiveMsg::FromJson(std::string_view text) {
    const SavedValue file = SavedValue::Parse(SlotFile::summary, text);
    ArchiveMsg summary;
    summary.roleName = file["roleName"].AsText();
    summary.saveTime = file["saveTime"].AsText();
    summary.isAutomatic = file["isAutomatic"].AsInt();
    summary.archiveNum = file["archiveNum"].AsInt();
    summary.roleMoney = file["roleMoney"].Parsed<std::int64_t>();
    return summary;
}

std::string ArchiveMsg::ToJson() const {
    const nlohmann::ordered_json json{{"roleName", roleName},
                                      {"saveTime", saveTime},
                                      {"isAutomatic", isAutomatic},
                                      {"archiveNum", archiveNum},
                                      {"roleMoney", roleMoney}};
    // Alone among the files of a slot, the summary escapes everything outside ASCII.
    return json.dump(-1, ' ', true);
}

std::string SaveTimeText() {
    using namespace std::chrono;
    const Clock& clock = TheDevice().clock;
    // The offset is added before the days are split off, so that the date is the local one too:
    // 23:30 with an offset of 28800 seconds becomes 7:30 on the next day.
    const local_time<milliseconds> now(milliseconds(clock.UnixMilliseconds()) + seconds(clock.UtcOffsetSeconds()));
    const local_days today = floor<days>(now);
    const year_month_day date(today);
    const hh_mm_ss time(now - today);
    return fmt::format("{}年{}月{}日 {}:{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count());
}

} // namespace ink
