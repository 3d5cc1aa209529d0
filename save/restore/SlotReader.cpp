#include "save/restore/SlotReader.h"

#include "platform/device/Log.h"
#include "save/files/RecordDigest.h"
#include "save/files/SavedValue.h"
#include "save/restore/SlotChecks.h"
#include "writing/strategies/Celus.h"

namespace ink {
namespace {

constexpr int hourOfOlderFiles = 8;
constexpr const char* fallbackTrendType = "古代";
constexpr const char* fallbackTrendTheme = "黑客";

using Notes = std::vector<SlotNote>;

void Note(Notes& notes, std::string line) { notes.push_back({Log::Level::Info, std::move(line)}); }

/// Reads a group of keys up to the first that is damaged, and says whether there was none. The damage is noted, unless
/// there are no notes to take it.
template <class Read> bool ReadGroup(Notes* notes, const Read& read) {
    try {
        read();
        return true;
    } catch (const DamagedSave& damage) {
        if (notes != nullptr)
            notes->push_back({Log::Level::Warning, damage.what()});
        return false;
    }
}

template <class Read> bool ReadGroup(Notes& notes, const Read& read) { return ReadGroup(&notes, read); }

const std::string& TextOf(const SlotFiles& files, const char* name) {
    const auto file = files.find(name);
    if (file == files.end())
        throw DamagedSave(fmt::format("{} is missing", name));
    return file->second;
}

/// A file of keys, which holds one JSON object: anything else is no such file, however sound its JSON.
SavedValue Open(const SlotFiles& files, const char* name) {
    SavedValue file = SavedValue::Parse(name, TextOf(files, name));
    if (!file.IsObject())
        throw DamagedSave(fmt::format("{} is not a JSON object", name));
    return file;
}

template <std::size_t count> void ReadInts(const SavedValue& array, std::array<int, count>& values) {
    for (std::size_t i = 0; i < count; ++i)
        values[i] = array.At(i).AsInt();
}

void AppendTexts(const SavedValue& array, std::vector<std::string>& texts) {
    for (const SavedValue& entry : array.Entries())
        texts.push_back(entry.AsText());
}

/// A key that older files lack, or hold as an empty text.
void ReadOptional(const SavedValue& file, const std::string& key, int& value) {
    if (file.Has(key) && !file[key].AsText().empty())
        value = file[key].Parsed<int>();
}

/// Notes the text that the hour was read from, where it was; an empty text leaves the hour as it was.
void ReadHour(const SavedValue& file, int& hour, Notes& notes) {
    if (!file.Has("Houre")) {
        hour = hourOfOlderFiles;
        Note(notes, "time null");
        return;
    }
    ReadGroup(notes, [&] {
        const std::string text = file["Houre"].AsText();
        if (text.empty())
            return;
        hour = file["Houre"].Parsed<int>();
        Note(notes, "time is :" + text);
    });
}

/// The keys whose loss ends the reading of the person file.
void ReadPersonBasics(const SavedValue& file, RoleSaves& person, Notes& notes) {
    person.Age = file["Age"].AsInt();
    person.Light = file["Light"].AsInt();
    person.Fans = file["Fans"].AsInt();
    person.Sex = file["Sex"].AsInt();
    person.Money = file["Money"].Parsed<std::int64_t>();
    ReadHour(file, person.Houre, notes);
    for (std::size_t i = 0; i < person.Days.size(); ++i) {
        person.Days[i] = file["Days"].At(i).AsInt();
        person.Moons[i] = file["Moons"].At(i).AsInt();
    }
}

void ReadTrendAndStrategies(const SavedValue& file, RoleSaves& person, Notes& notes) {
    const bool hasTrend = ReadGroup(notes, [&] {
        person.HotType = file["HotType"].AsText();
        person.HotTheme = file["HotTheme"].AsText();
    });
    if (!hasTrend) {
        person.HotType = fallbackTrendType;
        person.HotTheme = fallbackTrendTheme;
    }
    if (!ReadGroup(notes, [&] { person.Type = file["Type"].AsInt(); })) {
        person.Type = static_cast<int>(Strategy::Nothing);
        Note(notes, "没有策略");
    }
    const bool hasFlags = ReadGroup(notes, [&] {
        for (std::size_t i = 0; i < person.Celus.size(); ++i)
            person.Celus[i] = file["Celus"].At(i).AsBool();
    });
    if (!hasFlags)
        Note(notes, "没有策略bool");
}

/// Whether the file could be read to its end.
bool ReadPerson(const SavedValue& file, RoleSaves& person, Notes& notes) {
    person.Name = file["Name"].AsText();
    if (!ReadGroup(notes, [&] { ReadPersonBasics(file, person, notes); }))
        return false;
    if (!ReadGroup(notes, [&] { ReadInts(file["Guides"], person.Guides); }))
        person.Guides.fill(1);
    ReadGroup(notes, [&] { ReadInts(file["Skills"], person.Skills); });
    ReadGroup(notes, [&] { person.Speed = file["Speed"].AsInt(); });
    ReadGroup(notes, [&] {
        person.Day = file["Day"].AsInt();
        person.Moon = file["Moon"].AsInt();
        person.Enegy = file["Enegy"].AsInt();
    });
    ReadGroup(notes, [&] {
        person.Higest = file["Higest"].AsInt();
        person.Level = file["Level"].AsInt();
    });
    ReadTrendAndStrategies(file, person, notes);
    return true;
}

void ReadHouse(const SavedValue& file, HouseSaves& house, Notes& notes) {
    house.HouseLevel = file["HouseLevel"].AsInt();
    house.DeskLevel = file["DeskLevel"].AsInt();
    house.BedLevel = file["BedLevel"].AsInt();
    house.BookcaseLevel = file["BookcaseLevel"].AsInt();
    house.AircontrolLevel = file["AircontrolLevel"].AsInt();
    house.TVLevel = file["TVLevel"].AsInt();
    ReadOptional(file, "WorkTimeNoticeControl", house.WorkTimeNoticeControl);
    ReadGroup(notes, [&] { ReadOptional(file, "FansLetterBoxControl", house.FansLetterBoxControl); });
    ReadGroup(notes, [&] { ReadOptional(file, "PatControl", house.PatControl); });
    ReadGroup(notes, [&] { ReadOptional(file, "RewardShowBoxControl", house.RewardShowBoxControl); });
    house.HouseJindu = file["HouseJindu"].AsInt();
    house.JiajuJindu = file["JiajuJindu"].AsInt();
    house.LetterList.clear();
    AppendTexts(file["LetterList"], house.LetterList);
    house.Up.clear();
    AppendTexts(file["Up"], house.Up);
    for (std::size_t i = 0; i < house.Up.size(); ++i)
        Note(notes, "家具列表");
    house.JL = file["JL"].AsText() == "T";
    house.HL = file["HL"].AsText() == "T";
}

CaogaoSaves ReadDraft(const SavedValue& file) {
    CaogaoSaves draft;
    for (std::size_t i = 0; i < draft.NowNum.size(); ++i)
        draft.NowNum[i] = file["NowNum"].At(i).Parsed<double>();
    ReadInts(file["EndNum"], draft.EndNum);
    draft.Process = file["Process"].AsInt();
    draft.TTt = file["TTt"].AsText();
    draft.TTa = file["TTa"].AsText();
    CheckDraft(draft);
    return draft;
}

/// The text of a file that has a reader of its own, once it is known to be JSON that is safe to hand over.
const std::string& JsonText(const SlotFiles& files, const char* name) {
    SavedValue::Parse(name, TextOf(files, name));
    return files.at(name);
}

TheUpdateingBookItem ReadBook(const std::string& text) {
    try {
        return TheUpdateingBookItem::FromJson(text);
    } catch (const std::exception& failure) {
        throw DamagedSave(fmt::format("{}: {}", SlotFile::book, failure.what()));
    }
}

std::vector<FinshedBooks> ReadFinishedBooks(const std::string& text) {
    std::optional<std::vector<FinshedBooks>> books = ParseFinishedBooks(text);
    if (!books)
        throw DamagedSave(fmt::format("{} is not a list of books", SlotFile::finishedBooks));
    return std::move(*books);
}

} // namespace

ReadableSlot ReadSlot(const SlotFiles& files, const SaveList& scene) {
    ReadableSlot slot;
    SaveList& game = slot.game;
    game.rolesaves = scene.rolesaves;
    game.housesaves = scene.housesaves;

    slot.personIsIncomplete = !ReadPerson(Open(files, SlotFile::person), game.rolesaves, slot.notes);
    ReadHouse(Open(files, SlotFile::house), game.housesaves, slot.notes);
    // A file that is there but does not parse refuses the slot, where only its keys have fallbacks: the next save
    // would otherwise write the fallback over what the file still holds.
    if (files.contains(SlotFile::themes)) {
        const SavedValue themes = Open(files, SlotFile::themes);
        // The themes read up to a damaged one are kept, without a word.
        ReadGroup(nullptr, [&] { AppendTexts(themes["ThemeList"], game.themelist.ThemeList); });
    }
    // The draft alone may be lost, whatever is wrong with it, and the game loads without it.
    if (files.contains(SlotFile::draft)) {
        try {
            game.Draftfile = ReadDraft(Open(files, SlotFile::draft));
        } catch (const DamagedSave& damage) {
            slot.draftDamage = damage.what();
        }
    }
    if (files.contains(SlotFile::book))
        game.Updating = ReadBook(JsonText(files, SlotFile::book));
    if (files.contains(SlotFile::finishedBooks))
        game.finishedBooks = ReadFinishedBooks(JsonText(files, SlotFile::finishedBooks));
    // A record cut short would load as one that has lost its books, furniture and items, and be saved as such.
    CheckRecordIsWhole(files);
    if (files.contains(SlotFile::record))
        game.record = files.at(SlotFile::record);
    CheckGame(game);
    return slot;
}

} // namespace ink
