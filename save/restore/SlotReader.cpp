#include "save/restore/SlotReader.h"

#include "platform/device/Log.h"
#include "save/files/RecordDigest.h"
#include "save/files/SavedValue.h"
#include "save/restore/SlotChecks.h"
#include "writing/strategies/Celus.h"

namespace ink {
namespace {

constexpr int hourWhenAbsent = 8;
constexpr const char* fallbackTrendType = "古代";
constexpr const char* fallbackTrendTheme = "黑客";

/// Reads a group of keys up to the first that is damaged, and says whether there was none.
template <class Read> bool ReadGroup(const Read& read) {
    try {
        read();
        return true;
    } catch (const DamagedSave& damage) {
        Log::Warning("{}", damage.what());
        return false;
    }
}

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

/// A key that a file may lack, or hold as an empty text.
void ReadOptional(const SavedValue& file, const std::string& key, int& value) {
    if (file.Has(key) && !file[key].AsText().empty())
        value = file[key].Parsed<int>();
}

/// Gives the text that the hour was read from; empty where the file leaves the hour as it was, or sets the hour of a
/// file that lacks it.
std::string ReadHour(const SavedValue& file, int& hour) {
    if (!file.Has("Houre")) {
        Log::Info("time null");
        hour = hourWhenAbsent;
    }
    std::string text;
    ReadGroup([&] {
        ReadOptional(file, "Houre", hour);
        if (file.Has("Houre"))
            text = file["Houre"].AsText();
    });
    return text;
}

/// The keys whose loss ends the reading of the person file.
void ReadPersonBasics(const SavedValue& file, RoleSaves& person, std::string& hourText) {
    person.Age = file["Age"].AsInt();
    person.Light = file["Light"].AsInt();
    person.Fans = file["Fans"].AsInt();
    person.Sex = file["Sex"].AsInt();
    person.Money = file["Money"].Parsed<std::int64_t>();
    hourText = ReadHour(file, person.Houre);
    for (std::size_t i = 0; i < person.Days.size(); ++i) {
        person.Days[i] = file["Days"].At(i).AsInt();
        person.Moons[i] = file["Moons"].At(i).AsInt();
    }
}

void ReadTrendAndStrategies(const SavedValue& file, RoleSaves& person) {
    const bool hasTrend = ReadGroup([&] {
        person.HotType = file["HotType"].AsText();
        person.HotTheme = file["HotTheme"].AsText();
    });
    if (!hasTrend) {
        person.HotType = fallbackTrendType;
        person.HotTheme = fallbackTrendTheme;
    }
    if (!ReadGroup([&] { person.Type = file["Type"].AsInt(); })) {
        person.Type = static_cast<int>(Strategy::Nothing);
        Log::Info("没有策略");
    }
    const bool hasFlags = ReadGroup([&] {
        for (std::size_t i = 0; i < person.Celus.size(); ++i)
            person.Celus[i] = file["Celus"].At(i).AsBool();
    });
    if (!hasFlags)
        Log::Info("没有策略bool");
}

/// Whether the file could be read to its end.
bool ReadPerson(const SavedValue& file, RoleSaves& person, std::string& hourText) {
    person.Name = file["Name"].AsText();
    if (!ReadGroup([&] { ReadPersonBasics(file, person, hourText); }))
        return false;
    if (!ReadGroup([&] { ReadInts(file["Guides"], person.Guides); }))
        person.Guides.fill(1);
    ReadGroup([&] { ReadInts(file["Skills"], person.Skills); });
    ReadGroup([&] { person.Speed = file["Speed"].AsInt(); });
    ReadGroup([&] {
        person.Day = file["Day"].AsInt();
        person.Moon = file["Moon"].AsInt();
        person.Enegy = file["Enegy"].AsInt();
    });
    ReadGroup([&] {
        person.Higest = file["Higest"].AsInt();
        person.Level = file["Level"].AsInt();
    });
    ReadTrendAndStrategies(file, person);
    return true;
}

void ReadHouse(const SavedValue& file, HouseSaves& house) {
    house.HouseLevel = file["HouseLevel"].AsInt();
    house.DeskLevel = file["DeskLevel"].AsInt();
    house.BedLevel = file["BedLevel"].AsInt();
    house.BookcaseLevel = file["BookcaseLevel"].AsInt();
    house.AircontrolLevel = file["AircontrolLevel"].AsInt();
    house.TVLevel = file["TVLevel"].AsInt();
    ReadOptional(file, "WorkTimeNoticeControl", house.WorkTimeNoticeControl);
    ReadGroup([&] { ReadOptional(file, "FansLetterBoxControl", house.FansLetterBoxControl); });
    ReadGroup([&] { ReadOptional(file, "PatControl", house.PatControl); });
    ReadGroup([&] { ReadOptional(file, "RewardShowBoxControl", house.RewardShowBoxControl); });
    house.HouseJindu = file["HouseJindu"].AsInt();
    house.JiajuJindu = file["JiajuJindu"].AsInt();
    house.LetterList.clear();
    AppendTexts(file["LetterList"], house.LetterList);
    house.Up.clear();
    AppendTexts(file["Up"], house.Up);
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

    slot.personIsIncomplete = !ReadPerson(Open(files, SlotFile::person), game.rolesaves, slot.hourText);
    ReadHouse(Open(files, SlotFile::house), game.housesaves);
    // A file that is there but does not parse refuses the slot, where only its keys have fallbacks: the next save
    // would otherwise write the fallback over what the file still holds.
    if (files.contains(SlotFile::themes)) {
        const SavedValue themes = Open(files, SlotFile::themes);
        ReadGroup([&] { AppendTexts(themes["ThemeList"], game.themelist.ThemeList); });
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
