/*
 * Turns the gathered state of one saved game into the bytes of its slot's files. ToFiles passes
 * most parts through the ToJson overload for their struct and through Line, which makes one line
 * of JSON, and stores the result under the file's name. The record goes in as raw bytes, and its
 * digest comes last, because it is computed from the record and the finished person file.
 */
#include "save/files/SaveList.h"

#include <nlohmann/json.hpp>

#include "platform/base/Numbers.h"
#include "save/files/RecordDigest.h"

namespace ink {
namespace {

using Json = nlohmann::ordered_json;

// A text and not a JSON boolean, so SavedValue::AsBool refuses it and AsText reads it.
const char* Flag(bool value) { return value ? "T" : "F"; }

Json ToJson(const RoleSaves& person) {
    return {{"Name", person.Name},       {"Sex", person.Sex},           {"Light", person.Light},
            {"Fans", person.Fans},       {"Money", person.Money},       {"Skills", person.Skills},
            {"Speed", person.Speed},     {"Day", person.Day},           {"Moon", person.Moon},
            {"HotType", person.HotType}, {"HotTheme", person.HotTheme}, {"Guides", person.Guides},
            {"Age", person.Age},         {"Higest", person.Higest},     {"Level", person.Level},
            {"Enegy", person.Enegy},     {"Days", person.Days},         {"Moons", person.Moons},
            {"Celus", person.Celus},     {"Type", person.Type},         {"Houre", person.Houre}};
}

Json ToJson(const HouseSaves& house) {
    return {{"HouseLevel", house.HouseLevel},
            {"DeskLevel", house.DeskLevel},
            {"BedLevel", house.BedLevel},
            {"BookcaseLevel", house.BookcaseLevel},
            {"AircontrolLevel", house.AircontrolLevel},
            {"TVLevel", house.TVLevel},
            {"HouseJindu", house.HouseJindu},
            {"JiajuJindu", house.JiajuJindu},
            {"Up", house.Up},
            {"HL", Flag(house.HL)},
            {"JL", Flag(house.JL)},
            {"WorkTimeNoticeControl", house.WorkTimeNoticeControl},
            {"FansLetterBoxControl", house.FansLetterBoxControl},
            {"PatControl", house.PatControl},
            {"RewardShowBoxControl", house.RewardShowBoxControl},
            {"LetterList", house.LetterList}};
}

Json ToJson(const TypeThemeSaves& themes) { return {{"ThemeList", themes.ThemeList}}; }

Json ToJson(const CaogaoSaves& draft) {
    // The rounding is done on a copy, so the draft in hand keeps its fractions and only the file
    // loses them.
    std::array<int, 4> values{};
    std::ranges::transform(draft.NowNum, values.begin(), TruncateToInt);
    return {{"TTt", draft.TTt},
            {"TTa", draft.TTa},
            {"EndNum", draft.EndNum},
            {"NowNum", values},
            {"Process", draft.Process}};
}

template <class Saves> std::string Line(const Saves& saves) { return ToJson(saves).dump() + '\n'; }

} // namespace

SlotFiles SaveList::ToFiles() const {
    SlotFiles files;
    files[SlotFile::person] = Line(rolesaves);
    files[SlotFile::house] = Line(housesaves);
    files[SlotFile::themes] = Line(themelist);
    // An empty part adds no key at all, so the map has no draft file rather than an empty one.
    if (Draftfile)
        files[SlotFile::draft] = Line(*Draftfile);
    if (Updating)
        files[SlotFile::book] = Updating->ToJson() + '\n';
    files[SlotFile::finishedBooks] = FinishedBooksToJson(finishedBooks);
    files[SlotFile::record] = record;
    // Covers the exact bytes of the person entry, newline included. Changing that entry after this
    // point would make the digest belong to another save.
    files[SlotFile::recordDigest] = RecordDigest(record, files[SlotFile::person]);
    return files;
}

} // namespace ink
