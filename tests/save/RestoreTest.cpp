/*
 * Drives the running game through loading save slots that are sound, altered or full of odd files,
 * and checks what comes back. A slot is built as a map from file names to bytes, put into its
 * folder and entered from the title screen; then the screen, the live state, the log and the
 * folder are compared with what is expected. Three outcomes are told apart: a refusal that leaves
 * scene and slot as they were, a fallback for a single key or file, and an unusable file set aside
 * under another name. The last tests cover the digest that recognises a record cut short.
 */
#include <sys/stat.h>

#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "publishing/events/EventMake.h"
#include "publishing/letters/LetterManerge.h"
#include "save/files/RecordDigest.h"
#include "save/files/SaveList.h"
#include "save/files/SavedValue.h"
#include "save/files/SavesManage.h"
#include "save/record/RoleDataModel.h"
#include "save/slots/ArchiveMgr.h"
#include "tests/support/SaveTest.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

using namespace SlotFile;
using testing::HasSubstr;

// The notice shown when a slot is refused as a whole. The tests look for this exact text to tell a
// refusal from an empty slot, which answers 没有存档.
constexpr const char* refusal = "存档已损坏，无法载入";

/// One change to a sound slot.
struct Damage {
    // One of the slot's file name constants. It is both the key into the map of files and, in
    // Damaged, compared with the record's name.
    const char* file;
    /// Empty for the whole file.
    std::string from;
    /// Nothing removes the file.
    std::optional<std::string> to;
};

// Starts from a record that has every part, so the change is the only thing that sets it apart
// from a complete one. A callback that does nothing gives a complete record; one that calls Clear
// first builds a record from nothing.
std::string RecordWith(const std::function<void(RoleData::RoleInfo&)>& change) {
    RoleData::RoleInfo info;
    SaveTest::AddEveryPart(info);
    change(info);
    return info.SerializeAsString();
}

// Adds to the shared save fixture the steps that nearly every test here repeats: altering a slot,
// loading it from slot 2, and reading back a file as the loaded game would write it.
class Restore : public SaveTest {
protected:
    /// A record that is changed or removed takes its digest with it, as in a slot of another writer, so that what
    /// is wrong with the record itself is what counts.
    static SlotFiles Damaged(SlotFiles files, const Damage& damage) {
        // The string_view makes this a comparison of text; two const char* would be compared by
        // address.
        if (damage.file == std::string_view(record))
            files.erase(recordDigest);
        // A missing replacement is tested first because it removes the file whatever the from text
        // says. Otherwise an empty from replaces the whole file, so {person, "", ""} leaves an
        // empty person file while {person, "", nullopt} leaves none.
        if (!damage.to)
            files.erase(damage.file);
        else if (damage.from.empty())
            files[damage.file] = *damage.to;
        else
            Edit(files, damage.file, damage.from, *damage.to);
        // The map came in by value, so the caller's slot is unchanged and one sound slot can serve
        // many damages.
        return files;
    }

    // Leaves the running game before the files are replaced, and puts them in place before the
    // title starts, because the title screen already reads the summaries of the slots. Nothing
    // here checks that the slot was accepted: a caller that needs a loaded game asserts that
    // MainMenu is no longer shown.
    void Load(const SlotFiles& files) {
        Quit();
        Put(SlotFolder(2), files);
        StartToTitle();
        EnterSlot(2);
    }

    /// The file as the running game would write it.
    static std::string Live(const char* file) { return SavesManage::MakeSaves().ToFiles()[file]; }
};

// Takes both kinds of slot through a full round trip: loaded from slot 2, saved into slot 4, and
// compared file by file, so a key that is dropped, reordered or formatted differently fails the
// test.
TEST_F(Restore, EveryKeyOfAHandWrittenSlotIsReadAndWrittenBackToTheLetter) {
    for (const SlotFiles& files : {SerialSlot(), DraftSlot()}) {
        Load(files);
        SaveInto(4);
        SlotFiles saved = GameIn(4);
        // The record has gained the tasks of the table, and its digest has changed with it.
        saved[record] = files.at(record);
        // Digest and summary are copied from the source like the record, which takes them out of
        // the comparison; all other files must match byte for byte.
        saved[recordDigest] = files.at(recordDigest);
        saved[summary] = files.at(summary);
        EXPECT_EQ(saved, files);
    }
}

// The damage helper is used here for a valid change: Sign5 goes from 0 to 2. The load must then
// rebuild what is not on the screen too, namely the letter, the event flag at index 3 and the book
// on sale.
TEST_F(Restore, ShowsTheSerialAndArmsASignedFilm) {
    Load(Damaged(SerialSlot(), {book, R"("Sign5":0)", R"("Sign5":2)"}));
    EXPECT_EQ(TextOf("DayShow"), "2年3月7日");
    EXPECT_TRUE(Sees("山河旧梦") && Sees("86.0°") && Sees("完结"));
    ASSERT_EQ(LetterManerge::S->LetterList.size(), 1U);
    EXPECT_EQ(LetterManerge::S->LetterList[0].Jia, "18K");
    EXPECT_TRUE(EventMake::S->Bevent[3]);
    EXPECT_EQ(TheUpdatingBook::S->SaleBook, "山河旧梦");
    CheckScreen("restored-serial");
}

// The draft's progress has to come back as a share of its length, here 50%, and loading alone must
// not set Working.
TEST_F(Restore, ShowsADraftAgainstTheDraftingLength) {
    Load(DraftSlot());
    EXPECT_TRUE(Player().FindText("50%"));
    EXPECT_FALSE(TheCreating::Working);
    CheckScreen("restored-draft");
}

TEST_F(Restore, LogsALoadInTheOrderOfItsFilesAndKeys) {
    // The lines that a load writes, in the order in which it reads the files and their keys. Of the hour and the slot
    // the whole line counts, of the others the start.
    const auto story = [&](std::size_t from) {
        // Collects from the given index on, so a caller that noted the size of the log beforehand
        // gets only the lines written since.
        std::vector<std::string> lines;
        for (std::size_t i = from; i < LogLines().size(); ++i)
            for (const std::string_view start :
                 {"time is :", "time null", "没有策略bool", "没有策略", "家具列表", "存档出错", "没有信件", "载入存档"})
                if (const std::string& line = LogLines()[i]; line.starts_with(start)) {
                    // The first matching start wins, so 没有策略bool has to stand before 没有策略 in the
                    // list: the shorter text is a start of the longer one and would swallow it.
                    lines.emplace_back(start == "time is :" || start == "载入存档" ? std::string_view(line) : start);
                    break;
                }
        return lines;
    };
    // One slot that brings out the optional lines in a single load: a missing Type, a number among
    // the truth values of Celus, an unknown letter XX and a draft that cannot be used. They
    // account for the four lines that the other cases do not expect.
    SlotFiles everything = SerialSlot();
    Edit(everything, person, R"("Type":3,)", "");
    Edit(everything, person, R"("Celus":[true,false,)", R"("Celus":[true,0,)");
    Edit(everything, house, R"(["GS5123"])", R"(["XX","GS5123"])");
    everything[draft] = R"({"TTt":"烹饪","TTa":"古代","EndNum":[1,1,1,1],"NowNum":[1,1,1,1],"Process":1})";
    struct Case {
        SlotFiles files;
        std::vector<std::string> lines;
    };
    // The hour shows the difference between absent and unreadable. Without the key the log says
    // time null, the text "9" is logged as 9, and an empty or non-numeric text leaves no line at
    // all. The furniture line comes twice in each load.
    const Case cases[] = {
        {everything,
         {"time is :14", "没有策略", "没有策略bool", "家具列表", "家具列表", "存档出错", "没有信件", "载入存档2"}},
        {Damaged(SerialSlot(), {person, R"(,"Houre":14)", ""}), {"time null", "家具列表", "家具列表", "载入存档2"}},
        {Damaged(SerialSlot(), {person, R"("Houre":14)", R"("Houre":"9")"}),
         {"time is :9", "家具列表", "家具列表", "载入存档2"}},
        // Only a text that was read as the hour is logged.
        {Damaged(SerialSlot(), {person, R"("Houre":14)", R"("Houre":"")"}), {"家具列表", "家具列表", "载入存档2"}},
        {Damaged(SerialSlot(), {person, R"("Houre":14)", R"("Houre":"abc")"}), {"家具列表", "家具列表", "载入存档2"}},
    };
    for (const auto& [files, lines] : cases) {
        SCOPED_TRACE(testing::PrintToString(lines));
        // The log keeps the lines of the earlier cases, so the start of this one is noted before
        // the load.
        const std::size_t before = LogLines().size();
        Load(files);
        ASSERT_FALSE(IsShown("MainMenu"));
        // The comparison covers order and number as well as content, so an extra line or two
        // swapped files fail.
        EXPECT_EQ(story(before), lines);
        // A save reads the slot that it writes, to check it, and has nothing of this to say.
        const std::size_t loaded = LogLines().size();
        ASSERT_TRUE(ArchiveMgr::Instance->SaveArchive(2));
        EXPECT_THAT(story(loaded), testing::IsEmpty());
    }
    // Of the cases above only the first, with its unusable draft, logs this error.
    ExpectError("存档出错");
}

// Refusal has to be complete: each damage is tried on an otherwise sound slot, and afterwards the
// title scene, the open slot number and the bytes in the folder must be what they were before.
TEST_F(Restore, RefusesWhatTheGameCannotUseAndChangesNothing) {
    // Well-formed JSON with 200,000 arrays inside one another. A reader that calls itself for each
    // level without a limit would run out of stack here instead of refusing the file.
    const std::string deep = R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"b":1})";
    // Covers unreadable files, missing keys, values out of range and values that contradict each
    // other. Several sit just past a limit or at the end of a type: hour 25 is refused while 24
    // rolls over into the next day, 2147483647 and -2147483648 are the ends of a 32-bit int, and
    // 1e999 does not fit a double while 1e308 does, yet both are refused. A damage to the record
    // drops the digest as well, so the refusal comes from the record's own content.
    const std::vector<Damage> damages{
        {person, "", ""},
        {person, "", "[]"},
        {person, "", deep},
        {person, "墨客", "\xff\xfe"},
        {person, R"("墨客")", "null"},
        {person, "墨客", ""},
        {person, R"("Day":7)", R"("Day":11)"},
        {person, R"("Moon":3)", R"("Moon":0)"},
        {person, R"("Houre":14)", R"("Houre":25)"},
        {person, R"("Age":21)", R"("Age":2147483647)"},
        {person, R"("Moons":[-1,5)", R"("Moons":[-1,-2147483648)"},
        {person, R"("Sex":1)", R"("Sex":7)"},
        {person, R"("Level":5)", R"("Level":99)"},
        {person, R"("Type":3)", R"("Type":15)"},
        {person, "[46,", "[2147483647,"},
        {house, "", std::nullopt},
        {house, "", R"({"HouseLevel":3,"Desk)"},
        {house, R"("BedLevel":2,)", ""},
        {house, R"("HouseLevel":3)", R"("HouseLevel":4)"},
        {house, R"("BedLevel":2)", R"("BedLevel":5)"},
        {house, R"("BookcaseLevel":3)", R"("BookcaseLevel":1)"},
        {house, R"("DeskLevel":1)", R"("DeskLevel":4)"},
        {house, R"("WorkTimeNoticeControl":0)", R"("WorkTimeNoticeControl":"abc")"},
        {house, R"(["Pad","Pat"])", R"(["Piano"])"},
        {house, R"(["Pad","Pat"])", "[]"},
        {book, "", ""},
        {book, "", deep},
        {book, R"(,"Keng":2)", ""},
        {book, "18K", "无名网"},
        {book, "古代", "武侠"},
        {book, "武侠", "烹饪"},
        {book, "[55,62,68,51]", "[55,62,68]"},
        {book, "[100,20,3,0,0,123]", "[100]"},
        {book, R"("Hot":86.0)", R"("Hot":1e999)"},
        {book, R"("HotNow":90.5)", R"("HotNow":1e308)"},
        {book, R"("LightScoer":20.0)", R"("LightScoer":-1e9)"},
        {book, R"("Zishu":10000)", R"("Zishu":0)"},
        {book, R"("Sign1":2)", R"("Sign1":9)"},
        {themes, "", "?"},
        {themes, "", R"(["武侠"])"},
        {finishedBooks, "", "{}"},
        {finishedBooks, R"(,"Shangjia":0)", ""},
        {record, "", "\x12\x7f"},
        {record, "", RecordWith([](auto& info) { info.mutable_propertydata()->add_fakeskill(20); })},
        {record, "", RecordWith([](auto& info) { info.mutable_alltaskdata()->add_taskidlist(10001); })},
        {record, "", RecordWith([](auto& info) { info.mutable_itemmodel()->add_itemidlist(10002); })},
        {record, "", RecordWith([](auto& info) { info.mutable_jiajudata()->add_curupdatingjiajulist("7"); })},
        {record, "", RecordWith([](auto& info) { info.mutable_bookdata()->add_finishbookdatalist(); })},
    };
    Put(SlotFolder(2), SerialSlot());
    StartToTitle();
    // The state of the untouched title screen, taken before any slot is tried, is the measure for
    // each refusal below. A value that leaked out of a half-read slot would show as a difference.
    const SlotFiles titleScene = SavesManage::SceneState().ToFiles();
    Tap("trans_continueGame");
    for (const Damage& damage : damages) {
        // Cuts the replacement to 40 characters, since the deeply nested text is over 400,000
        // characters long.
        SCOPED_TRACE(fmt::format("{}: {} to {:.40}", damage.file, damage.from, damage.to.value_or("nothing")));
        SlotFiles files = Damaged(SerialSlot(), damage);
        // Not even this draft, which would be set aside in a slot that loads, may be moved in one that is refused.
        files[draft] = R"({"TTt":"烹饪","TTa":"古代","EndNum":[1,1,1,1],"NowNum":[1,1,1,1],"Process":1})";
        // The slot is rewritten while the title screen stays open, so pressing LoadBtn has to read
        // the files anew each time.
        Put(SlotFolder(2), files);
        Tap("Slot2");
        Tap("LoadBtn");
        ASSERT_TRUE(Sees(refusal));
        // Compares the whole scene state, not single values, so a change to any part that the game
        // would save is noticed.
        EXPECT_EQ(SavesManage::SceneState().ToFiles(), titleScene);
        EXPECT_EQ(ArchiveMgr::Instance->openArchiveNum(), 0);
        // A bare truth value keeps a failure from printing both maps, which may hold the 400,000
        // characters.
        EXPECT_TRUE(FilesIn(SlotFolder(2)) == files);
        // Waits until the notice is gone. If it were still up, the next damage would find the
        // refusal text of this one and pass without having been refused.
        RunUntil([&] { return !IsShown("TongzhiText"); });
    }

    // A slot without a person file counts as empty, not as damaged, so the answer is another one
    // than for the emptied person file at the head of the list above.
    Put(SlotFolder(2), Damaged(SerialSlot(), {person, "", std::nullopt}));
    Tap("Slot2");
    Tap("LoadBtn");
    EXPECT_TRUE(Sees("没有存档"));
    EXPECT_TRUE(IsShown("MainMenu") && IsShown("ArchivePanel"));
    CheckScreen("load-refused");
}

// The counterpart of the refusals: these damages are mild enough for the slot to load, and the
// value that stands in is checked by writing the file again from the live game.
TEST_F(Restore, GivesSingleKeysAndFilesTheirFallbacks) {
    struct Case {
        Damage damage;
        /// A part of the same file as the loaded game would write it.
        std::string restored;
    };
    // Fallbacks differ by key. A missing hour becomes 8, an empty one 20, and 24 moves Day from 7
    // to 8. Guides one entry short is replaced as a whole by fourteen ones, even where it held a
    // 0, while Skills keeps 46 and 51 and is filled up after them. In Celus the true at index 3,
    // behind the wrong entry, comes back false as well. Higest at 4294967296 exceeds 32 bits and
    // becomes 100, and Level goes from 5 to 3 with it. A null theme is dropped, but an unknown and
    // a repeated one are replaced.
    const std::vector<Case> cases{
        {{person, R"(,"Houre":14)", ""}, R"("Houre":8})"},
        {{person, R"("Houre":14)", R"("Houre":"")"}, R"("Houre":20})"},
        {{person, R"("Houre":14)", R"("Houre":"9")"}, R"("Houre":9})"},
        {{person, R"("Houre":14)", R"("Houre":24)"}, R"("Day":8,)"},
        {{person, R"("Enegy":72)", R"("Enegy":172)"}, R"("Enegy":172,)"},
        {{person, "{", "\xEF\xBB\xBF { \r\n"}, R"({"Name":"墨客",)"},
        {{person, R"("墨客")", "1984"}, R"({"Name":"1984",)"},
        {{person, "5000000000", R"("12")"}, R"("Money":12,)"},
        {{person, "1,0,1]", "0,1]"}, R"("Guides":[1,1,1,1,1,1,1,1,1,1,1,1,1,1])"},
        {{person, "[46,51,58,43]", "[46,51]"}, R"("Skills":[46,51,1)"},
        {{person, R"("Speed":320)", R"("Speed":3.5)"}, R"("Speed":150,"Day":7,)"},
        {{person, R"("Moon":3)", R"("Moon":"3")"}, R"("Day":7,"Moon":1,)"},
        {{person, R"("Higest":5000)", R"("Higest":4294967296)"}, R"("Higest":100,"Level":3,"Enegy":72,)"},
        {{person, R"("太空")", "null"}, R"("HotType":"古代","HotTheme":"黑客")"},
        {{person, R"("Type":3,)", ""}, R"("Type":11,)"},
        {{person, "[true,false,false,true", "[true,0,false,true"}, R"("Celus":[true,false,false,false,)"},
        {{house, R"("WorkTimeNoticeControl":0,"FansLetterBoxControl":2,)", ""},
         R"("FansLetterBoxControl":0,"PatControl":1,)"},
        {{house, R"("PatControl":1)", R"("PatControl":"abc")"}, R"("PatControl":0,"RewardShowBoxControl":3,)"},
        {{house, R"(["GS5123"])", R"(["XX","GS5123"])"}, R"("LetterList":["XX","GS5123"])"},
        {{themes, "", std::nullopt}, R"({"ThemeList":[]})"},
        {{themes, R"("ThemeList")", R"("Themes")"}, R"({"ThemeList":[]})"},
        {{themes, R"("太空")", "null"}, R"(["武侠","黑客"])"},
        {{themes, R"("黑客","太空")", R"("烹饪","武侠")"}, R"(["武侠","宫廷","SCP"])"},
        {{finishedBooks, "", std::nullopt}, "[]\n"},
        {{record, "", std::nullopt}, "\x0a\x04\x2e\x33\x3a\x2b"},
    };
    for (const auto& [damage, restored] : cases) {
        SCOPED_TRACE(fmt::format("{}: {} to {}", damage.file, damage.from, damage.to.value_or("nothing")));
        Load(Damaged(SerialSlot(), damage));
        ASSERT_FALSE(IsShown("MainMenu"));
        // This notice belongs to a person file whose reading breaks off; a fallback must not raise
        // it.
        EXPECT_FALSE(Sees("存档错误0"));
        EXPECT_THAT(Live(damage.file), HasSubstr(restored));
        // Lets the game run on with the restored values, so that one which loads but upsets the
        // running game still comes to light.
        Frames(300);
    }
}

// A Days list one entry short neither refuses the slot nor gets a fallback. Money and the entries
// that were there are kept, Day is 1 although the file says 7, and the house and the serial are
// restored from their own files.
TEST_F(Restore, GoesOnWithTheOtherFilesWhenThePersonFileBreaksOff) {
    Load(Damaged(SerialSlot(), {person, "[-1,4,7]", "[-1,4]"}));
    EXPECT_TRUE(Sees("存档错误0"));
    EXPECT_EQ(Main::Money(), 5'000'000'000);
    EXPECT_EQ(EventMake::S->Days[1], 4);
    EXPECT_EQ(Main::Day, 1);
    EXPECT_EQ(Live(house), SerialSlot()[house]);
    EXPECT_TRUE(TheUpdatingBook::Uploading);
}

// A draft is the one part of a career that may be lost without losing the slot: the game loads,
// tells the player that the manuscript is gone, and keeps the bytes under a new name.
TEST_F(Restore, DropsADraftThatCannotBeUsedAndKeepsItsBytesInTheSlot) {
    // In turn a text that breaks off, bytes that are no text, the wrong outer type, an unknown
    // theme and a list that is too short.
    const std::vector<Damage> damages{
        {draft, "", R"({"TTt":"武侠")"}, {draft, "", "\xff\xfe"},          {draft, "", "[1,2]"},
        {draft, "武侠", "烹饪"},         {draft, "[17,21,25,19]", "[17]"},
    };
    std::string lastDropped;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(fmt::format("{} to {}", damage.from, *damage.to));
        const SlotFiles slot = Damaged(DraftSlot(), damage);
        // Overwritten on each pass, so after the loop it holds the bytes of the last damage, which
        // the checks on the second dropped draft rely on.
        lastDropped = slot.at(draft);
        Load(slot);
        ExpectError("存档出错");
        ASSERT_FALSE(IsShown("MainMenu"));
        EXPECT_EQ(Role::Name, "墨客");
        EXPECT_EQ(Main::Money(), 5'000'000'000);
        EXPECT_FALSE(TheCreating::Drafting);
        EXPECT_FALSE(IsShown("TheCreating") || IsShown("TheUploading"));
        EXPECT_TRUE(Sees("因为一些不知名的原因，你在创的书稿被两个黑衣人带走销毁了。"));
        // The expected folder has the draft moved, not copied, and no other file touched.
        SlotFiles setAside = Damaged(slot, {draft, "", std::nullopt});
        setAside["DraftFile.json.damaged"] = slot.at(draft);
        EXPECT_EQ(FilesIn(SlotFolder(2)), setAside);

        // The next save carries the bytes on, and a draft dropped later is kept beside them.
        ASSERT_TRUE(ArchiveMgr::Instance->SaveArchive(2));
        EXPECT_EQ(FilesIn(SlotFolder(2)).at("DraftFile.json.damaged"), slot.at(draft));
    }
    // Starts from the saved slot, which already holds one set-aside copy, and adds a second broken
    // draft. The first copy must keep its name and bytes, so the new one gets the suffix .2.
    SlotFiles twice = FilesIn(SlotFolder(2));
    twice[draft] = "{";
    Load(twice);
    ExpectError("存档出错");
    ASSERT_FALSE(IsShown("MainMenu"));
    const SlotFiles kept = FilesIn(SlotFolder(2));
    EXPECT_FALSE(kept.contains(draft));
    EXPECT_EQ(kept.at("DraftFile.json.damaged"), lastDropped);
    EXPECT_EQ(kept.at("DraftFile.json.damaged.2"), "{");

    // Deleting the slot deletes the career, but not the drafts that were set aside.
    Quit();
    StartToTitle();
    ArchiveMgr::Instance->DeletArchiveEvent(2);
    const SlotFiles deleted = FilesIn(SlotFolder(2));
    EXPECT_FALSE(deleted.contains(person));
    EXPECT_EQ(deleted.at("DraftFile.json.damaged"), lastDropped);
    EXPECT_EQ(deleted.at("DraftFile.json.damaged.2"), "{");
}

/// What a folder holds, by name: the bytes of a regular file, or the kind of anything else, which is never opened.
std::map<std::string, std::string> Snapshot(const Path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        // Asked before the other kinds because those queries follow links. A link to /dev/zero
        // would otherwise end up in the last branch, where reading it would never finish.
        if (entry.is_symlink())
            entries[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
        else if (entry.is_fifo())
            entries[name] = "pipe";
        else if (entry.is_directory())
            entries[name] = "folder";
        else
            entries[name] = DiskFiles().Read(entry.path());
    }
    return entries;
}

/// Puts something that is no regular file where a file of the slot would be.
enum class Oddity { Pipe, Folder, Device };

// Usable only on a slot that is already in place, since it swaps a single entry. The ASSERT inside
// returns from this function alone; the calling test goes on.
void PutOddity(const Path& file, Oddity oddity) {
    // The name has to be free first: mkfifo and create_symlink both fail on an existing entry.
    // Removing a file that is not there is no error.
    std::filesystem::remove(file);
    switch (oddity) {
    case Oddity::Pipe:
        ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
        break;
    case Oddity::Folder:
        std::filesystem::create_directory(file);
        // Something inside makes the folder non-empty, so a plain remove or a file renamed over it
        // cannot make it vanish unnoticed.
        DiskFiles().Write(file / "inside", "x");
        break;
    case Oddity::Device:
        // Reading this device never reaches an end, so code that reads until the end of the file
        // would hang.
        std::filesystem::create_symlink("/dev/zero", file);
        break;
    }
}

// Five slots show the five ways a summary can go wrong: not JSON with an earlier copy beside it, a
// wrong value, missing, a pipe, and broken in a slot without a person file. The first four stay
// listed as damaged, and the fifth counts as empty.
TEST_F(Restore, SetsADamagedSummaryAsideAndShowsTheSlotAsDamaged) {
    const std::string earlierCopy = "an earlier damaged summary";
    Put(SlotFolder(1), Damaged(SerialSlot(), {summary, "", "hello"}));
    DiskFiles().Write(SlotFolder(1) / "ArchiveMsg.json.damaged", earlierCopy);
    Put(SlotFolder(2), Damaged(SerialSlot(), {summary, "5000000000", "1.5"}));
    Put(SlotFolder(3), Damaged(SerialSlot(), {summary, "", std::nullopt}));
    Put(SlotFolder(4), SerialSlot());
    PutOddity(SlotFolder(4) / summary, Oddity::Pipe);
    // No game is left to lose in this one.
    Put(SlotFolder(5), {{summary, "{"}, {record, "x"}});
    // Taken before the title starts, because it is the title screen that moves the damaged
    // summaries.
    std::map<int, std::map<std::string, std::string>> before;
    for (const int slot : {1, 2, 3, 4, 5})
        before[slot] = Snapshot(SlotFolder(slot));
    StartToTitle();

    // A reference, so the checks after deleting slot 3 and overwriting slot 1 see the current
    // list.
    const auto& summaries = ArchiveMgr::Instance->allArchiveMsgs;
    for (const int slot : {1, 2, 3, 4}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(summaries.at(slot));
        EXPECT_TRUE(summaries.at(slot)->damaged);
    }
    EXPECT_FALSE(summaries[5]);
    EXPECT_FALSE(summaries[0]);
    // Every byte is still there; the summary has only moved beside itself, next to the copy set aside before.
    const auto setAside = [&](int slot, const char* name) {
        // Builds the folder as it should look now: the snapshot from before with the summary under
        // its new name. Slot 3 never had a summary, so its snapshot is expected unchanged.
        std::map<std::string, std::string> expected = before[slot];
        if (expected.contains(summary))
            expected[name] = expected.extract(summary).mapped();
        return expected;
    };
    // The plain .damaged name is taken in this slot, so the summary moves to .damaged.2 and the
    // earlier copy keeps its bytes.
    EXPECT_EQ(Snapshot(SlotFolder(1)), setAside(1, "ArchiveMsg.json.damaged.2"));
    EXPECT_EQ(Snapshot(SlotFolder(1))["ArchiveMsg.json.damaged"], earlierCopy);
    for (const int slot : {2, 3, 5})
        EXPECT_EQ(Snapshot(SlotFolder(slot)), setAside(slot, "ArchiveMsg.json.damaged")) << slot;
    // What cannot be read at all is left in its place, and never waited on.
    EXPECT_EQ(Snapshot(SlotFolder(4)), before[4]);

    Tap("trans_continueGame");
    EXPECT_EQ(TextOf("Slot2/Left/Title"), "存档信息受损");
    // The title screen's list enters and deletes, and the save window's overwrites; each row offers only that.
    EXPECT_EQ(TextOf("Slot2/Left/SaveTime"), "可尝试进入，或删除此存档");
    EXPECT_EQ(TextOf("Slot5/Title"), "空存档");
    CheckScreen("damaged-summary-rows");
    // A damaged slot can be deleted, with the question that every used slot gets.
    Tap("Slot3");
    Tap("DelBtn");
    EXPECT_TRUE(Sees("是否删除受损的存档?"));
    Tap("SurBtn");
    EXPECT_FALSE(summaries[3]);
    // The summary only describes the slot. With the game files sound, the slot still loads, and
    // entering it does not write a new summary.
    Tap("Slot2");
    Tap("LoadBtn");
    ASSERT_FALSE(IsShown("MainMenu"));
    EXPECT_EQ(Role::Name, "墨客");
    EXPECT_EQ(Snapshot(SlotFolder(2)), setAside(2, "ArchiveMsg.json.damaged"));

    // A used slot is never written without a question, and the copies set aside stay with it.
    Player().Back();
    EXPECT_EQ(TextOf("Slot1/Left/SaveTime"), "可覆盖为新存档");
    CheckScreen("damaged-summary-save-rows");
    Tap("Slot1");
    Tap("LoadBtn");
    EXPECT_TRUE(Sees("是否覆盖受损的存档?"));
    EXPECT_TRUE(FilesIn(SlotFolder(1)).contains(person));
    Tap("SurBtn");
    // Overwriting writes a fresh summary, so the slot is an ordinary one again, while both
    // set-aside copies outlive the save.
    EXPECT_FALSE(summaries[1]->damaged);
    const SlotFiles saved = FilesIn(SlotFolder(1));
    EXPECT_EQ(saved.at("ArchiveMsg.json.damaged"), earlierCopy);
    EXPECT_EQ(saved.at("ArchiveMsg.json.damaged.2"), "hello");
}

TEST_F(Restore, RefusesASlotWithADamagedSummaryAndDamagedFilesUntouched) {
    Put(SlotFolder(2), Damaged(Damaged(SerialSlot(), {summary, "", "\xff"}), {themes, "", "{"}));
    StartToTitle();
    // Taken after the title has started, when the summary has already been moved, so the
    // comparison below shows what the refused entry itself does to the folder.
    const auto before = Snapshot(SlotFolder(2));
    EnterSlot(2);
    EXPECT_TRUE(Sees(refusal));
    EXPECT_TRUE(IsShown("MainMenu"));
    EXPECT_EQ(Snapshot(SlotFolder(2)), before);
    CheckScreen("damaged-summary-refused");
}

// Here the snapshot is taken before the title starts: neither listing the slot nor entering it may
// move or replace a summary that is a pipe or a folder.
TEST_F(Restore, EntersASlotWhoseSummaryCannotBeReadAtAll) {
    for (const Oddity oddity : {Oddity::Pipe, Oddity::Folder}) {
        SCOPED_TRACE(static_cast<int>(oddity));
        Quit();
        Put(SlotFolder(2), SerialSlot());
        PutOddity(SlotFolder(2) / summary, oddity);
        const auto before = Snapshot(SlotFolder(2));
        StartToTitle();
        ASSERT_TRUE(ArchiveMgr::Instance->allArchiveMsgs[2]->damaged);
        EnterSlot(2);
        ASSERT_FALSE(IsShown("MainMenu"));
        EXPECT_EQ(Role::Name, "墨客");
        EXPECT_EQ(Snapshot(SlotFolder(2)), before);
    }
}

// Opening a pipe that nobody writes to blocks, and a device such as /dev/zero never ends, so the
// kind of a file has to be known before it is read. Each of these files leads to a refusal when it
// is odd, even those whose absence has a fallback. The digest is not among them, as an odd one is
// ignored.
TEST_F(Restore, NeverWaitsOnAFileThatIsNoRegularFile) {
    Put(SlotFolder(2), SerialSlot());
    StartToTitle();
    Tap("trans_continueGame");
    for (const char* file : {person, house, themes, draft, book, finishedBooks, record})
        for (const Oddity oddity : {Oddity::Pipe, Oddity::Folder, Oddity::Device}) {
            SCOPED_TRACE(fmt::format("{} as {}", file, static_cast<int>(oddity)));
            Put(SlotFolder(2), SerialSlot());
            PutOddity(SlotFolder(2) / file, oddity);
            const auto before = Snapshot(SlotFolder(2));
            Tap("Slot2");
            Tap("LoadBtn");
            ASSERT_TRUE(Sees(refusal));
            EXPECT_EQ(ArchiveMgr::Instance->openArchiveNum(), 0);
            EXPECT_EQ(Snapshot(SlotFolder(2)), before);
            RunUntil([&] { return !IsShown("TongzhiText"); });
        }
}

/// The lengths at which the record, cut there, still parses.
std::vector<std::size_t> CutsThatParse(const std::string& record) {
    // A serialized protobuf message carries neither its length nor an end mark, so a cut that
    // falls between two top-level fields parses as a smaller message. Length 0 counts too. These
    // are the cuts that parsing alone cannot notice, and the reason for a digest.
    std::vector<std::size_t> cuts;
    for (std::size_t length = 0; length < record.size(); ++length)
        if (RoleData::RoleInfo().ParseFromString(record.substr(0, length)))
            cuts.push_back(length);
    return cuts;
}

bool HasEveryPart(const RoleData::RoleInfo& record) {
    // Eight parts in all. Cuts between them fall at the start and after each of the first seven,
    // which gives the minimum of 8 that the test of the cut records asserts.
    return record.has_alltaskdata() && record.has_achievementdata() && record.has_timedata() &&
           record.has_itemmodel() && record.has_curactivitydata() && record.has_bookdata() && record.has_jiajudata() &&
           record.has_propertydata();
}

// A digest speaks only for the save it was written with. Beside its own person file it refuses a
// cut record, but beside the person file of another save it has no say, since the record may have
// been replaced along with that file.
TEST_F(Restore, TheDigestOfASaveRefusesWhatIsLeftOfItsOwnRecordAndNothingOfAnotherSave) {
    Load(SerialSlot());
    SaveInto(3);
    // Makes the person files of the two saves differ, which ties each digest to its own save; the
    // ASSERT_NE below guards this precondition.
    Main::SetMoney(777);
    SaveInto(4);
    const SlotFiles other = FilesIn(SlotFolder(3));
    const SlotFiles saved = FilesIn(SlotFolder(4));
    ASSERT_NE(saved.at(person), other.at(person));
    const std::string& whole = saved.at(record);
    for (const std::size_t length : CutsThatParse(whole)) {
        SCOPED_TRACE(fmt::format("{} of {} bytes", length, whole.size()));
        SlotFiles cut = saved;
        cut[record].resize(length);
        EXPECT_THROW(CheckRecordIsWhole(cut), DamagedSave);
        // As another writer of the format leaves it: the record and the person file saved anew, the digest kept.
        cut[recordDigest] = other.at(recordDigest);
        EXPECT_NO_THROW(CheckRecordIsWhole(cut));
    }

    // The harshest of these cuts, taken through a real load: zero bytes of record, and a digest of
    // another save. The money of 777 comes from the person file, and the record's parts are all
    // created anew.
    SlotFiles elsewhere = saved;
    elsewhere[record].clear();
    elsewhere[recordDigest] = other.at(recordDigest);
    Put(SlotFolder(2), elsewhere);
    Quit();
    StartToTitle();
    ASSERT_TRUE(ArchiveMgr::Instance->EnterArchive(2));
    EXPECT_EQ(Main::Money(), 777);
    EXPECT_TRUE(HasEveryPart(RoleDataModel::Instance().Record()));
}

TEST_F(Restore, RefusesTheGamesOwnRecordCutAtAnyByteAndLeavesTheSlotAsItIs) {
    Load(SerialSlot());
    SaveInto(4);
    const SlotFiles saved = FilesIn(SlotFolder(4));
    const std::string whole = saved.at(record);
    const std::vector<std::size_t> parsing = CutsThatParse(whole);
    // The start of the record, and one more for each part but the last.
    ASSERT_GE(parsing.size(), 8U);
    Quit();
    StartToTitle();
    // Both forms of the digest have to refuse, the one written now and the earlier one that slots
    // may still hold.
    for (const std::string& digest : {saved.at(recordDigest), EarlierDigest(saved.at(recordDigest))}) {
        SlotFiles slot = saved;
        slot[recordDigest] = digest;
        for (std::size_t length = 0; length < whole.size(); ++length) {
            SlotFiles cut = slot;
            cut[record].resize(length);
            EXPECT_THROW(CheckRecordIsWhole(cut), DamagedSave)
                << length << " of " << whole.size() << " bytes beside " << digest;
        }
        // With its digest still there, a record that is gone counts as cut. Only when both are
        // missing does the slot load, as among the fallbacks above.
        slot.erase(record);
        EXPECT_THROW(CheckRecordIsWhole(slot), DamagedSave);
    }

    // Full loads take far more work than the bare check, so they are kept to the telling cases:
    // each cut that parses, the record one byte short, and no record at all.
    std::vector<SlotFiles> slots;
    for (const std::size_t length : parsing) {
        slots.push_back(saved);
        slots.back()[record].resize(length);
    }
    slots.push_back(saved);
    slots.back()[record].resize(whole.size() - 1);
    slots.push_back(saved);
    slots.back().erase(record);
    for (const SlotFiles& slot : slots) {
        SCOPED_TRACE(fmt::format("a record of {} bytes", slot.contains(record) ? slot.at(record).size() : 0));
        Put(SlotFolder(2), slot);
        ASSERT_FALSE(ArchiveMgr::Instance->EnterArchive(2));
        EXPECT_TRUE(Sees(refusal));
        // The name stays empty, so nothing of the person file reached the game before the record
        // was refused.
        EXPECT_EQ(Role::Name, "");
        ASSERT_EQ(FilesIn(SlotFolder(2)), slot);
    }
}

TEST_F(Restore, LoadsEverySoundRecordWhateverStandsBesideIt) {
    const SlotFiles slot = SerialSlot();
    const std::string& whole = slot.at(record);
    // All but the last part, which the slot's own digest would refuse.
    const std::string start = whole.substr(0, 30);
    // Each case starts from a fresh copy of the sound slot. An empty text leaves an empty file,
    // while nullopt removes it.
    const auto with = [&](std::initializer_list<std::pair<const char*, std::optional<std::string>>> changes) {
        SlotFiles files = slot;
        for (const auto& [name, bytes] : changes)
            if (bytes)
                files[name] = *bytes;
            else
                files.erase(name);
        return files;
    };
    // The table below rests on this: beside the intact digest this start is refused, so where a
    // case loads it, that is due to what was done to the digest or the person file.
    ASSERT_THROW(CheckRecordIsWhole(with({{record, start}})), DamagedSave);
    std::string otherPerson = slot.at(person);
    otherPerson.replace(otherPerson.find("5000000000"), 10, "123");
    const std::string withoutTime = RecordWith([](auto& info) { info.clear_timedata(); });
    // Clear removes the parts that RecordWith put in. The bare mutable_propertydata call is enough
    // to make that part present, though empty.
    const std::string twoParts = RecordWith([](auto& info) {
        info.Clear();
        info.mutable_bookdata()->set_remaincelvechapter(2);
        info.mutable_propertydata();
    });
    // It would refuse that start, were it read.
    std::string large = slot.at(recordDigest);
    // Copies the digest's line that begins with "0 "; the + 1 steps over the newline in front of
    // it. Repeating a line that is already there makes the digest larger without changing its
    // verdict, as the assertion after the loop confirms.
    const std::string cutToNothing = large.substr(large.find("\n0 ") + 1, 67);
    while (large.size() <= largestRecordDigest)
        large += cutToNothing;
    ASSERT_THROW(CheckRecordIsWhole(with({{record, start}, {recordDigest, large}})), DamagedSave);
    // A valid digest outside the slot, for the case in which the slot holds a link to it.
    const Path outside = Scratch() / "digest";
    DiskFiles().Write(outside, slot.at(recordDigest));

    struct Case {
        const char* what;
        SlotFiles files;
        /// Put in place of the digest; the digest of the files stays otherwise.
        std::optional<Oddity> digest{};
        // Followed, this link would lead to a digest that refuses the cut record. The case must
        // load, so a link is ignored even when its target is a regular file.
        bool isLinkToTheDigest = false;
    };
    // The digest refuses cuts of the record it was made for and nothing else: a record saved anew
    // passes, even with a part missing. A digest that is empty, broken, too large or no regular
    // file counts as none. The link has to stay the last case, because the save after the loop
    // starts from the slot it leaves behind.
    const Case cases[] = {
        {"a record without a digest", with({{recordDigest, std::nullopt}})},
        {"a record with two of its parts", with({{record, twoParts}, {recordDigest, std::nullopt}})},
        {"a record of zero bytes", with({{record, ""}, {recordDigest, std::nullopt}})},
        {"a record saved anew with the same person file", with({{record, RecordWith([](auto&) {})}})},
        {"a record saved anew with the same person file, without a part", with({{record, withoutTime}})},
        {"the same beside the digest of an earlier version",
         with({{record, withoutTime}, {recordDigest, EarlierDigest(slot.at(recordDigest))}})},
        {"a record saved anew with another person file", with({{person, otherPerson}, {record, start}})},
        {"zero bytes saved with another person file", with({{person, otherPerson}, {record, ""}})},
        {"a digest emptied", with({{record, start}, {recordDigest, ""}})},
        {"a digest cut in its first line", with({{record, start}, {recordDigest, slot.at(recordDigest).substr(0, 9)}})},
        {"a digest of random bytes", with({{record, start}, {recordDigest, "\x9c\x01\xff\n 3"}})},
        {"a digest larger than any that the game writes", with({{record, start}, {recordDigest, large}})},
        {"a digest that is a folder", with({{record, start}}), Oddity::Folder},
        {"a digest that is a pipe", with({{record, start}}), Oddity::Pipe},
        {"a digest that is a link to a device", with({{record, start}}), Oddity::Device},
        {"a digest that is a link to the digest", with({{record, start}}), std::nullopt, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Quit();
        Put(SlotFolder(2), each.files);
        if (each.digest)
            PutOddity(SlotFolder(2) / recordDigest, *each.digest);
        if (each.isLinkToTheDigest) {
            std::filesystem::remove(SlotFolder(2) / recordDigest);
            std::filesystem::create_symlink(outside, SlotFolder(2) / recordDigest);
        }
        // Loading must not tidy up either: odd digests stay in place, and parts created for the
        // record are not written until the next save.
        const auto before = Snapshot(SlotFolder(2));
        StartToTitle();
        ASSERT_TRUE(ArchiveMgr::Instance->EnterArchive(2));
        EXPECT_EQ(Role::Name, "墨客");
        EXPECT_TRUE(HasEveryPart(RoleDataModel::Instance().Record()));
        EXPECT_EQ(Snapshot(SlotFolder(2)), before);
    }
    // The parts that were there are kept, and the others are created: the targets from the shown skills.
    ASSERT_TRUE(ArchiveMgr::Instance->SaveArchive(2));
    // Reads back what the save wrote after the last case, whose record was the 30-byte start
    // without property data.
    RoleData::RoleInfo saved;
    ASSERT_TRUE(saved.ParseFromString(FilesIn(SlotFolder(2)).at(record)));
    EXPECT_TRUE(HasEveryPart(saved));
    EXPECT_EQ(saved.bookdata().remaincelvechapter(), 2);
    EXPECT_THAT(saved.jiajudata().curupdatingjiajulist(), testing::ElementsAre("10003", "10025"));
    EXPECT_THAT(saved.propertydata().fakeskill(), testing::ElementsAre(46, 51, 58, 43));
    // The link was still in the slot when it was saved, so this shows that saving did not write
    // through it into the file outside.
    EXPECT_EQ(DiskFiles().Read(outside), slot.at(recordDigest));

    // Whatever a digest is cut to, a whole record beside it loads.
    for (std::size_t length = 0; length < slot.at(recordDigest).size(); ++length)
        EXPECT_NO_THROW(CheckRecordIsWhole(with({{recordDigest, slot.at(recordDigest).substr(0, length)}}))) << length;
}

} // namespace
} // namespace ink
