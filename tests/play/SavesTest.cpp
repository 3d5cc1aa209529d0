/*
 * Plays the game by taps and compares the slot files, the texts on screen and the live state. The
 * fixture offers two paths: one puts ready files into slot 2 and enters it, the other saves,
 * quits, restarts, enters the same slot and saves again. Slot 0 is the automatic slot, and a
 * checkpoint in a game that has another slot open is expected in both. State is read from the
 * game's singletons, so a check has to follow the load or action that sets it.
 */
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/LevelUp.h"
#include "framework/tables/DataTable.h"
#include "publishing/events/EventMake.h"
#include "save/files/SaveList.h"
#include "save/files/SavesManage.h"
#include "save/slots/ArchiveMgr.h"
#include "tests/support/SaveTest.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

class Saves : public SaveTest {
protected:
    // The files are put in place before the restart, so the game starts with slot 2 already
    // filled.
    void Continue(const SlotFiles& files) {
        Put(SlotFolder(2), files);
        StartToTitle();
        EnterSlot(2);
    }

    /// Saves and quits, comes back after a restart, and expects a second save to equal the first.
    void QuitAndComeBack() {
        // Taken before quitting, because the round trip must return to the slot that was open
        // then.
        const int slot = ArchiveMgr::Instance->normalArhiveNum;
        Tap("btn_save");
        Tap("btn_saveAndQuit");
        ASSERT_TRUE(IsShown("MainMenu"));
        const SlotFiles first = GameIn(slot);
        StartToTitle();
        EnterSlot(slot);
        // Nothing is played between entering and this save, so a value that loading drops or
        // changes shows up as a difference between the files.
        SaveInto(slot);
        EXPECT_EQ(GameIn(slot), first);
        Tap("btn_backGame");
    }
};

TEST_F(Saves, SaveOverwriteQuitAndDeleteByTaps) {
    StartNewGame("七个字的长笔名");
    EXPECT_THAT(GameIn(0), IsEmpty());
    Tap("btn_save");
    EXPECT_TRUE(Logged("UpdateArchive被调用了"));
    Frames(300);
    // The hour is still 20 after 300 frames: the clock stands still while the save window is open.
    EXPECT_EQ(Main::S->time(), 20);
    Tap("Slot3");
    EXPECT_TRUE(Logged("保存新档到空档"));
    EXPECT_EQ(TextOf("LoadBtn"), "保存");
    CheckScreen("slot-save");
    Tap("LoadBtn");
    EXPECT_EQ(TextOf("Slot3/Left/Title"), "继续游戏");
    EXPECT_EQ(TextOf("Slot3/Left/RoleMoney"), "资产:600.00");
    EXPECT_EQ(TextOf("Slot3/Left/SaveTime"), "存档时间:2025年1月1日 8:00");

    // The largest 64-bit amount shows whether a step goes through a double, which would round it
    // up to 9,223,372,036,854,775,808. The same amount must come back when slot 0 is loaded at the
    // end.
    Main::SetMoney(std::numeric_limits<std::int64_t>::max());
    SaveInto(0);
    EXPECT_EQ(TextOf("Slot0/Left/Title"), "继续游戏(自动存档)");
    EXPECT_EQ(TextOf("Slot0/Left/RoleMoney"), "资产:9,223,372,036,854,775,807.00");
    CheckScreen("slots-in-game");

    Main::SetMoney(1'234'567);
    Tap("Slot3");
    EXPECT_TRUE(Logged("覆盖存档"));
    Tap("LoadBtn");
    EXPECT_TRUE(Logged("覆盖保存3"));
    EXPECT_TRUE(Sees("是否覆盖存档:七个字的长笔名?"));
    CheckScreen("slot-overwrite");
    Tap("SurBtn");
    EXPECT_EQ(TextOf("Slot3/Left/RoleMoney"), "资产:1,234,567.00");

    Tap("btn_saveAndQuit");
    Tap("trans_continueGame");
    EXPECT_FALSE(IsShown("btn_saveAndQuit") || IsShown("btn_backGame"));
    // In the game, only the words of the save window were logged.
    EXPECT_FALSE(Logged("创建新的角色存档") || Logged("打开存档操作面板"));
    Tap("Slot1");
    EXPECT_TRUE(Logged("创建新的角色存档"));
    EXPECT_FALSE(IsShown("ArchiveOpPanel"));
    CheckScreen("slots-on-title");
    Tap("Slot3");
    EXPECT_TRUE(Logged("打开存档操作面板"));
    CheckScreen("slot-load");
    // Backing out of the question must keep the game; the second round confirms and deletes it.
    Tap("DelBtn");
    Tap("BackBtn");
    EXPECT_TRUE(GameIn(3).contains(SlotFile::person));
    Tap("DelBtn");
    Tap("SurBtn");
    EXPECT_EQ(TextOf("Slot3/Title"), "空存档");
    // Deleting removes the game from the folder but leaves the record and its digest.
    EXPECT_THAT(FilesIn(SlotFolder(3)), ElementsAre(Key(SlotFile::record), Key(SlotFile::recordDigest)));

    Tap("Slot0");
    Tap("LoadBtn");
    EXPECT_EQ(Main::Money(), std::numeric_limits<std::int64_t>::max());
    RunUntil([] { return Main::S->time() == 21; }, 200);
}

TEST_F(Saves, APenNameComesBackExactlyAsItWasTyped) {
    // The first name is six typed characters, a backslash and u0041, and must not turn into the
    // letter A. The second has an unpaired quote, a backslash and a character that needs two
    // UTF-16 units.
    for (const std::string name : {R"(\u0041)", R"("猫\😀)"}) {
        StartNewGame(name);
        QuitAndComeBack();
        EXPECT_EQ(Role::Name, name);
        EXPECT_EQ(ArchiveMgr::Instance->allArchiveMsgs[0]->roleName, name);
    }
}

TEST_F(Saves, ADraftAndTheBuildsGoOnWhereTheyStopped) {
    Continue(DraftSlot());
    Tap("Dragt");
    PlayUntil([] { return TheCreating::S->PPS == 12; });
    const int houseHours = LevelUp::S->HouseJindu;
    QuitAndComeBack();
    EXPECT_TRUE(Sees("75%"));
    EXPECT_EQ(LevelUp::S->HouseJindu, houseHours);
    EXPECT_THAT(LevelUp::S->JiajuCurUpIdList, ElementsAre(10003, 10025));

    // Two builds are under way after the return. When one is left, the other has finished, and
    // both slots must hold its result without a tap on the save button.
    PlayUntil([] { return LevelUp::S->JiajuUPlist.size() == 1; });
    for (const int slot : {0, 2})
        EXPECT_THAT(GameIn(slot)[SlotFile::house], HasSubstr(R"("DeskLevel":2)"));
}

TEST_F(Saves, AChapterGoesOnWhereItStoppedAtAnyHour) {
    SlotFiles files = SerialSlot();
    Edit(files, SlotFile::book, "6400", "400");
    Continue(files);
    PlayUntil([] { return TheUpdatingBook::CurrentBook().NowZiShu > 1000; });
    QuitAndComeBack();
    // The hours follow each other across midnight, with a full round trip at each one.
    for (const int hour : {21, 23, 0, 8}) {
        PlayUntil([hour] { return Main::S->time() == hour; });
        QuitAndComeBack();
    }
    // The count is copied after the last return; it must still grow within the limit of 300, or
    // the chapter came back stopped.
    const int words = TheUpdatingBook::CurrentBook().NowZiShu;
    PlayUntil([words] { return TheUpdatingBook::CurrentBook().NowZiShu > words; }, 300);
}

TEST_F(Saves, TheMorningSavesTheAutomaticSlotOnce) {
    StartNewGame();
    PlayUntil([] { return Main::S->time() == 8; });
    Frames(1);
    EXPECT_THAT(GameIn(0)[SlotFile::person], HasSubstr(R"("Houre":8})"));
    EXPECT_TRUE(Sees("早上好！"));
    EXPECT_THAT(TheDevice().preferences->GetText("ScoreL"), HasSubstr("追风的猫!0@"));

    // An emptied slot makes the next write visible. The clock runs from 8 round to 7, 23 hours,
    // without a save, and by 9 the slot holds day 3.
    Put(SlotFolder(0), {});
    PlayUntil([] { return Main::S->time() == 7; });
    EXPECT_THAT(GameIn(0), IsEmpty());
    PlayUntil([] { return Main::S->time() == 9; });
    EXPECT_THAT(GameIn(0)[SlotFile::person], HasSubstr(R"("Day":3,)"));
}

TEST_F(Saves, EveryKeyActionSavesItsResultInTheOpenSlotAndTheAutomaticOne) {
    // A null tab skips the tap but not the wait. The lambda returns with the result shown and not
    // yet confirmed, so the save must have happened by then.
    const auto work = [this](const char* window, const char* tab, const char* button) {
        for (const char* each : {window, tab}) {
            if (each != nullptr)
                Tap(each);
            Frames(30);
        }
        Tap(button);
        RunUntil([this] { return IsShown("Confirm"); }, 100);
    };
    const auto buyBed = [this] {
        for (const std::string& button : std::vector<std::string>{
                 "BottomBar/btn_buy", "Furniture" + DataTable::FindFurnitureByNameAndLevel("Bed", 2)->id,
                 "Choice/btn_buy", "CloseAdd"}) {
            Tap(button);
            Frames(30);
        }
    };
    const auto finishDesk = [this] {
        // Jumps to the full building time instead of playing through it; the game itself still has
        // to finish the desk and take it off the list.
        LevelUp::S->JiajuJindu = LevelUp::furnitureHours;
        RunUntil([] { return LevelUp::S->JiajuUPlist.size() == 1; }, 200);
    };
    const auto chooseStrategy = [this] {
        TheUpdatingBook::S->Celue();
        Run("frames 30\n tap btn_comedy\n tap btn_passion\n tap btn_adopt");
    };
    const auto seePremiere = [this] {
        EventMake::S->CreatEvent(BookEventIndex::Premiere);
        Run("frames 900\n tap btn_continue");
    };
    const struct {
        const char* name;
        const char* changedFile;
        std::function<void()> act;
    } actions[] = {
        {"furniture bought", SlotFile::house, buyBed},
        {"furniture built", SlotFile::house, finishDesk},
        {"job", SlotFile::person, [&] { work("btn_active", nullptr, "btn_start"); }},
        {"outing", SlotFile::person, [&] { work("btn_active", "CC_Light", "btn_start"); }},
        {"study", SlotFile::person, [&] { work("btn_active", "CC_Study", "btn_start"); }},
        {"leisure game", SlotFile::person, [&] { work("btn_openPlayGamePanel", nullptr, "btn_play"); }},
        {"strategy", SlotFile::person, chooseStrategy},
        {"premiere", SlotFile::person, seePremiere},
    };
    SlotFiles files = SerialSlot();
    Edit(files, SlotFile::house, R"("HouseLevel":3)", R"("HouseLevel":5)");
    for (const auto& [name, changedFile, act] : actions) {
        SCOPED_TRACE(name);
        // Emptied for every action, so that the automatic slot cannot pass with what the previous
        // one left there.
        Put(SlotFolder(0), {});
        Continue(files);
        act();
        // The live state right after the action is the reference: it must differ from the loaded
        // file, or the action did nothing, and must equal what slot 2 holds, or the save came
        // before the result.
        const std::string result = SavesManage::SceneState().ToFiles()[changedFile];
        EXPECT_NE(result, files[changedFile]);
        EXPECT_EQ(GameIn(2)[changedFile], result);
        EXPECT_EQ(GameIn(0), GameIn(2));
    }
}

TEST_F(Saves, CheckpointsKeepToTheOpenSlotAndQuittingToTheChosenOne) {
    Continue(SerialSlot());
    // Saving into slot 3 makes it the chosen slot while slot 2 stays the open one. The checkpoint
    // with money 1 goes to slots 2 and 0, and quitting with money 2 writes slot 3. Slots without a
    // summary count as 0, which gives 1, 0, 1, 2, 0, 0.
    SaveInto(3);
    Main::SetMoney(1);
    ArchiveMgr::Instance->CheckpointSave(CheckpointOrder::OpenFirst);
    Main::SetMoney(2);
    Tap("btn_saveAndQuit");
    std::vector<std::int64_t> money;
    for (const std::optional<ArchiveMsg>& summary : ArchiveMgr::Instance->allArchiveMsgs)
        money.push_back(summary ? summary->roleMoney : 0);
    EXPECT_THAT(money, ElementsAre(1, 0, 1, 2, 0, 0));
}

} // namespace
} // namespace ink
