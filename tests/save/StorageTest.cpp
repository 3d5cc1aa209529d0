/*
 * Breaks the disk at one file operation after another while the game saves, loads, migrates,
 * deletes or writes a single file, and checks that the data on disk is whole afterwards.
 * FaultyDisk wraps the device's disk, counts the operations that go through it and throws at a
 * chosen one. The FailingDisk tests share a loop: put the files in place, start the game, install
 * the faulty disk, act, read the disk's verdict, then look at the files again, usually after
 * another start. A loop ends with the first pass whose action finishes before the fault is
 * reached. The Storage tests instead set up one particular state of the folders and check what the
 * game makes of it.
 */
#include <set>

#include "RoleInfo.pb.h"
#include "app/BuiltInServer.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "framework/common/PathConstant.h"
#include "platform/device/Log.h"
#include "save/slots/ArchiveMgr.h"
#include "tests/support/SaveTest.h"

namespace ink {
namespace {

using testing::IsEmpty;

enum class Fault {
    /// One operation fails, and the following ones work.
    Error,
    /// Nothing more reaches the disk, as when the program is killed.
    Stop
};

/// The disk, but for its Nth operation. It also insists that nothing is put in place before it has been flushed.
class FaultyDisk : public Files {
public:
    // The device's current disk moves into the wrapper, which then takes its place, so the game
    // goes on using the same disk underneath. The reference is good only while the device keeps
    // this object, so the tests read the verdict before they start the game again.
    static FaultyDisk& Install(Fault fault, int failingOperation) {
        std::unique_ptr<Files>& files = TheDevice().files;
        files = std::make_unique<FaultyDisk>(std::move(files), fault, failingOperation);
        return static_cast<FaultyDisk&>(*files);
    }

    FaultyDisk(std::unique_ptr<Files> disk, Fault fault, int failingOperation)
        : disk_(std::move(disk)), fault_(fault), untilFault_(failingOperation) {}

    // True from the failing operation on. With failingOperation 5, four operations leave
    // untilFault_ at 1 and the fifth brings it to 0. If the action needs only four, this stays
    // false and the loop around it ends.
    bool HasFailed() const { return untilFault_ <= 0; }
    bool IsAllFlushed() const { return unflushed_.empty(); }

    // Asking for the kind of an entry is not counted as an operation and works even after
    // Fault::Stop.
    EntryKind KindOf(const Path& path) override { return disk_->KindOf(path); }
    std::vector<Path> List(const Path& folder) override { return Next().List(folder); }
    std::string Read(const Path& file) override { return Next().Read(file); }
    void CreateFolders(const Path& folder) override { Next().CreateFolders(folder); }

    void Write(const Path& file, std::string_view bytes) override {
        // The count is at 1 just before the operation that fails, so this write is the one to
        // break. It leaves half of the bytes behind, 5 of 10 for example, as a write that is cut
        // short can.
        if (untilFault_ == 1)
            disk_->Write(file, bytes.substr(0, bytes.size() / 2));
        Next().Write(file, bytes);
        // Both the bytes and the folder's entry for the file need a flush before they count as
        // lasting.
        unflushed_.insert({file, file.parent_path()});
    }

    void Flush(const Path& path) override {
        // Called only for its count and its throw. When it throws, the path stays in unflushed_,
        // so a failed flush does not pass for a finished one.
        Next();
        unflushed_.erase(path);
    }

    void Remove(const Path& path) override {
        // A removal that fails in a folder with entries has already taken the first of them, so
        // the game meets a folder that is only partly removed.
        if (untilFault_ == 1 && disk_->IsFolder(path) && !disk_->List(path).empty())
            disk_->Remove(disk_->List(path).front());
        Next().Remove(path);
        // What is gone needs no flush. Only the path itself and its direct children are forgotten.
        std::erase_if(unflushed_, [&](const Path& each) { return each == path || each.parent_path() == path; });
    }

    void Rename(const Path& from, const Path& to) override {
        Next().Rename(from, to);
        // Neither the moved entry nor anything directly inside it may still await a flush. After a
        // file is written into archives_3.new, both that file and archives_3.new must be flushed
        // before the folder is renamed to archives_3.
        for (const Path& path : unflushed_)
            EXPECT_TRUE(path != from && path.parent_path() != from) << path << " was not flushed";
        // The new name is itself a change to the folder that holds it, so IsAllFlushed stays false
        // until that folder is flushed.
        unflushed_.insert(to.parent_path());
    }

private:
    // Each counted operation passes through here before it reaches the disk. With a count of 2,
    // the first call leaves 1 and works, the second leaves 0 and throws. The third leaves -1: it
    // works under Fault::Error and throws under Fault::Stop, as do those after it.
    Files& Next() {
        --untilFault_;
        if (untilFault_ == 0 || (untilFault_ < 0 && fault_ == Fault::Stop))
            throw FileError("the disk has failed");
        return *disk_;
    }

    std::unique_ptr<Files> disk_;
    Fault fault_;
    int untilFault_;
    // Paths changed since their last flush: written files, their folders, and the folders that
    // renamed entries moved into.
    std::set<Path> unflushed_;
};

class Storage : public SaveTest {
protected:
    // An error is expected only if one was logged, since the last pass of a loop meets no fault.
    // Tests that judge by Log::ErrorCount must read it before this call.
    void ForgiveDiskErrors() {
        if (Log::ErrorCount() > 0)
            ExpectError("the disk has failed");
    }

    // Looks at the direct entries of the data folder, where a slot such as archives_3 would have
    // archives_3.new and archives_3.old beside it.
    void ExpectNoLeftovers() {
        for (const Path& entry : DiskFiles().List(options.dataFolder))
            EXPECT_TRUE(entry.extension() != ".new" && entry.extension() != ".old") << entry;
    }

    /// An early version's data folder: one save without a summary, and its record beside the folder.
    void PutLegacySave() {
        // The record is copied into its own folder first, because it is erased from this map
        // before the rest goes straight into the data folder.
        SlotFiles files = SerialSlot();
        Put(LegacyFolder(), {{SlotFile::record, files[SlotFile::record]}});
        files.erase(SlotFile::summary);
        files.erase(SlotFile::record);
        files[SlotFile::legacyScores] = "[]";
        Put(options.dataFolder, files);
    }

    // The name is joined as text, without a separator, so the result is a sibling of the data
    // folder: /tmp/data gives /tmp/dataarchives_1, not /tmp/data/archives_1.
    Path LegacyFolder() const { return options.dataFolder.string() + "archives_1"; }

    /// What a deletion leaves of a slot: the record with its digest, and the summaries set aside.
    static SlotFiles KeptByDelete(SlotFiles slot) {
        std::erase_if(slot, [](const auto& file) {
            return file.first != SlotFile::record && file.first != SlotFile::recordDigest &&
                   !file.first.starts_with(SlotFile::setAsideSummary);
        });
        return slot;
    }

    // Slot 1 must hold the legacy game and nothing of an earlier one, and the places it came from
    // must be empty. The summary is left out of the expected files because the legacy save has
    // none to compare with.
    void ExpectMigrated() {
        SlotFiles expected = SerialSlot();
        expected.erase(SlotFile::summary);
        // Early versions wrote no digest.
        expected.erase(SlotFile::recordDigest);
        expected[SlotFile::legacyScores] = "[]";
        EXPECT_EQ(GameIn(1), expected);
        EXPECT_FALSE(DiskFiles().Exists(options.dataFolder / SlotFile::person));
        EXPECT_THAT(FilesIn(LegacyFolder()), IsEmpty());
    }
};

// Each test of this fixture runs twice, once with a disk that recovers after the fault and once
// with one that stays dead.
class FailingDisk : public Storage, public testing::WithParamInterface<Fault> {};

INSTANTIATE_TEST_SUITE_P(Faults, FailingDisk, testing::Values(Fault::Error, Fault::Stop));

TEST_P(FailingDisk, LeavesTheOldSlotOrTheNewOneWhereverASaveFails) {
    const SlotFiles oldSlot = DraftSlot();
    // Run anew for each pass, so that every save starts from the same files and the same state.
    // The money tells the two games apart: 777 in the one being saved, 5,000,000,000 in the old
    // slot 3.
    const auto prepare = [&] {
        Put(SlotFolder(2), SerialSlot());
        Put(SlotFolder(3), oldSlot);
        StartToTitle();
        EnterSlot(2);
        Main::SetMoney(777);
    };
    // A save on a sound disk gives the bytes that every completed save below is compared with.
    prepare();
    ASSERT_TRUE(ArchiveMgr::Instance->SaveArchive(3));
    const SlotFiles newSlot = FilesIn(SlotFolder(3));

    std::set<bool> outcomes;
    bool failed = true;
    // If a save takes 12 operations, passes 1 to 12 each break one of them, and pass 13 meets no
    // fault and ends the loop.
    for (int operation = 1; failed; ++operation) {
        SCOPED_TRACE(operation);
        prepare();
        const FaultyDisk& disk = FaultyDisk::Install(GetParam(), operation);
        const bool saved = ArchiveMgr::Instance->SaveArchive(3);
        failed = disk.HasFailed();
        // A save reported as done must have flushed everything, and one reported as failed must
        // have met the fault. A save may also succeed despite a fault, so failed is not simply the
        // opposite of saved.
        EXPECT_TRUE(saved ? disk.IsAllFlushed() : failed);
        EXPECT_EQ(Sees("存档失败，请检查存储空间"), !saved);
        ForgiveDiskErrors();

        StartToTitle();
        const bool isNew = FilesIn(SlotFolder(3)) == newSlot;
        // After a reported success only the new slot will do. After a reported failure either
        // whole slot is accepted, because the fault can come once the new one is already in place.
        ASSERT_TRUE(isNew || (!saved && FilesIn(SlotFolder(3)) == oldSlot));
        outcomes.insert(isNew);
        ExpectNoLeftovers();
        EnterSlot(3);
        EXPECT_EQ(Main::Money(), isNew ? 777 : 5'000'000'000);
    }
    // The passes must have seen both the old slot and the new one. Otherwise the faults all fell
    // on one side of the replacement and the loop proved less than it seems to.
    EXPECT_EQ(outcomes.size(), 2U);
}

TEST_P(FailingDisk, LosesNothingWhereverAMigrationFails) {
    bool failed = true;
    for (int operation = 1; failed; ++operation) {
        SCOPED_TRACE(operation);
        // The game is ended before the legacy files are laid out, so that the migration runs only
        // where the test calls it, with the faulty disk in place.
        Quit();
        PutLegacySave();
        StartEmpty();
        const FaultyDisk& disk = FaultyDisk::Install(GetParam(), operation);
        ArchiveMgr::CheckOldArchive();
        failed = disk.HasFailed();
        ForgiveDiskErrors();

        // This start has to finish the migration from whatever the fault left behind, so the
        // result is the same in every pass, including those that broke off halfway.
        StartToTitle();
        ExpectMigrated();
        ExpectNoLeftovers();
    }
}

TEST_P(FailingDisk, EntersAWholeGameOrNoneWhereverALoadFails) {
    bool failed = true;
    for (int operation = 1; failed; ++operation) {
        SCOPED_TRACE(operation);
        Put(SlotFolder(2), DraftSlot());
        StartToTitle();
        const FaultyDisk& disk = FaultyDisk::Install(GetParam(), operation);
        const bool entered = ArchiveMgr::Instance->EnterArchive(2);
        failed = disk.HasFailed();
        Frames(5);
        // A failed load must leave the player at the main menu with no author's name set, so that
        // no half-read game stays in memory. In both cases the slot's files are unchanged.
        EXPECT_EQ(IsShown("MainMenu"), !entered);
        EXPECT_EQ(Role::Name, entered ? "墨客" : "");
        EXPECT_EQ(FilesIn(SlotFolder(2)), DraftSlot());
        ForgiveDiskErrors();
    }
}

TEST_P(FailingDisk, LeavesTheWholeSlotOrTheDeletedOneWhereverADeleteFails) {
    // A slot without a record has nothing that a deletion keeps, so its deleted state is no files
    // at all, while the whole slot leaves its record and digest.
    SlotFiles withoutRecord = SerialSlot();
    withoutRecord.erase(SlotFile::record);
    withoutRecord.erase(SlotFile::recordDigest);
    for (const SlotFiles& whole : {SerialSlot(), withoutRecord}) {
        const SlotFiles deleted = KeptByDelete(whole);
        std::set<bool> outcomes;
        bool failed = true;
        for (int operation = 1; failed; ++operation) {
            SCOPED_TRACE(fmt::format("operation {} of a slot with {} files", operation, whole.size()));
            Put(SlotFolder(2), DraftSlot());
            Put(SlotFolder(3), whole);
            StartToTitle();
            const FaultyDisk& disk = FaultyDisk::Install(GetParam(), operation);
            ArchiveMgr::Instance->DeletArchiveEvent(3);
            // The test takes the deletion's outcome from the log: no logged error means that it
            // was done. This has to be read before ForgiveDiskErrors.
            const bool isDone = Log::ErrorCount() == 0;
            failed = disk.HasFailed();
            EXPECT_TRUE(isDone ? disk.IsAllFlushed() : failed);
            ForgiveDiskErrors();

            StartToTitle();
            const SlotFiles after = FilesIn(SlotFolder(3));
            // A deletion that reported an error may still have taken effect, but one that reported
            // none must have. A slot with only some of its files removed is never accepted.
            ASSERT_TRUE(after == deleted || (!isDone && after == whole));
            outcomes.insert(after == deleted);
            ExpectNoLeftovers();
            EXPECT_EQ(FilesIn(SlotFolder(2)), DraftSlot());
            // The row agrees with the files: a game that loads, or an empty slot.
            ASSERT_EQ(ArchiveMgr::Instance->allArchiveMsgs[3].has_value(), after == whole);
            if (after == whole) {
                EnterSlot(3);
                EXPECT_EQ(Role::Name, "墨客");
            }
        }
        EXPECT_EQ(outcomes.size(), 2U);
    }
}

TEST_F(Storage, ADeleteKeepsTheSummariesSetAsideInTheSlot) {
    SlotFiles slot = SerialSlot();
    slot["ArchiveMsg.json.damaged"] = "a summary that did not parse";
    slot["ArchiveMsg.json.damaged-2"] = "another one";
    Put(SlotFolder(3), slot);
    StartToTitle();
    ArchiveMgr::Instance->DeletArchiveEvent(3);
    EXPECT_EQ(FilesIn(SlotFolder(3)), KeptByDelete(slot));
    // The record, its digest and the two summaries set aside make four. The count keeps the
    // comparison above from passing because KeptByDelete dropped too much.
    EXPECT_EQ(KeptByDelete(slot).size(), 4U);
}

/// The bytes kept in the slot under a summary's names and those of the drafts set aside: each that is a folder holds
/// one file.
std::multiset<std::string> KeptCopiesIn(const Path& slot) {
    // A multiset, so that a copy lost or doubled shows even if two copies hold the same bytes.
    std::multiset<std::string> kept;
    for (const Path& entry : DiskFiles().List(slot))
        if (const std::string name = entry.filename();
            name.starts_with(SlotFile::summary) || SlotFile::IsSetAside(name))
            kept.insert(DiskFiles().Read(DiskFiles().IsFolder(entry) ? entry / "inside" : entry));
    return kept;
}

TEST_P(FailingDisk, KeepsCopiesSetAsideThatCannotBeReadWhereverTheSaveOverASlotFails) {
    // Builds a slot in which the summary, one copy of it and one dropped draft are folders where
    // files belong. The names .damaged and .damaged.2 are both taken, so the next summary set
    // aside has to become .damaged.3.
    const auto prepare = [&] {
        SlotFiles slot = SerialSlot();
        slot.erase(SlotFile::summary);
        slot["ArchiveMsg.json.damaged.2"] = "hello";
        slot["DraftFile.json.damaged.2"] = "a draft dropped later";
        Put(SlotFolder(2), slot);
        for (const auto& [name, bytes] :
             {std::pair{"ArchiveMsg.json", "the summary"}, std::pair{"ArchiveMsg.json.damaged", "an earlier copy"},
              std::pair{"DraftFile.json.damaged", "a dropped draft"}}) {
            DiskFiles().CreateFolders(SlotFolder(2) / name);
            DiskFiles().Write(SlotFolder(2) / name / "inside", bytes);
        }
        StartToTitle();
        EnterSlot(2);
    };
    const std::multiset<std::string> unreadable{"the summary", "an earlier copy", "hello", "a dropped draft",
                                                "a draft dropped later"};
    bool failed = true;
    for (int operation = 1; failed; ++operation) {
        SCOPED_TRACE(operation);
        prepare();
        const FaultyDisk& disk = FaultyDisk::Install(GetParam(), operation);
        const bool saved = ArchiveMgr::Instance->SaveArchive(2);
        failed = disk.HasFailed();
        ForgiveErrors("the disk has failed");
        StartToTitle();
        std::multiset<std::string> kept = KeptCopiesIn(SlotFolder(2));
        // A plain file under the summary's name is the one that the save wrote, not one of the
        // five old copies, so its bytes are taken out. Erasing by iterator removes a single entry.
        // If the name still belongs to the folder, its content is one of the five and stays
        // counted.
        if (DiskFiles().KindOf(SlotFolder(2) / SlotFile::summary) == EntryKind::File)
            kept.erase(kept.find(DiskFiles().Read(SlotFolder(2) / SlotFile::summary)));
        EXPECT_EQ(kept, unreadable) << saved;
        EXPECT_TRUE(!saved || DiskFiles().IsFolder(SlotFolder(2) / "ArchiveMsg.json.damaged.3"));
    }
    // The next save keeps them too.
    EnterSlot(2);
    // The last pass met no fault, so the slot already has a readable summary here. Saving over it
    // once more must not drop or repeat any of the five copies.
    EXPECT_TRUE(ArchiveMgr::Instance->SaveArchive(2));
    std::multiset<std::string> kept = KeptCopiesIn(SlotFolder(2));
    kept.erase(kept.find(DiskFiles().Read(SlotFolder(2) / SlotFile::summary)));
    EXPECT_EQ(kept, unreadable);
}

/// Files of the data folder that the game writes whole, one at a time, and what writes them.
struct WholeFiles {
    const char* what;
    /// Whether they are written as the game starts.
    bool atStart;
    std::vector<std::string> files;
    /// Runs the game that writes them; the disk may fail under it.
    std::function<void()> write;
};

TEST_P(FailingDisk, LeavesEveryFileThatIsWrittenWholeWithAllItsOldBytesOrAllItsNew) {
    StartEmpty();
    // Made relative to the data folder, since the loop below joins each name to that folder.
    const std::string versions = PathConstant::GetVersionPersistentPath().lexically_relative(options.dataFolder);
    const std::string table = std::string(PathConstant::tableFolder) + "/themeSetting.json";
    const std::string upload = "uploads/Archives/a/archives_1/JsonPerson.json";
    const WholeFiles writers[] = {
        {"the version list and the tables",
         true,
         {versions, table},
         [this] {
             // A disk that fails for good may stop the start; the files must be whole all the same.
             try {
                 Frames(60);
             } catch (const std::exception&) {
             }
         }},
        {"the preferences",
         false,
         {"preferences.json"},
         [] {
             TheDevice().preferences->SetInt("best", 7);
             TheDevice().preferences->FlushNow();
         }},
        {"an upload to the built-in server",
         false,
         {upload},
         [] {
             Server().Post("/mobile.php/file/uploadNoExt",
                           {{"files[]", "new", "JsonPerson.json"}, {"path", "/Archives/a/archives_1"}}, 1);
         }},
    };
    for (const WholeFiles& writer : writers) {
        SCOPED_TRACE(writer.what);
        Launch();
        // One run on a sound disk records what each file should hold when its write completes.
        std::map<std::string, std::string> newBytes;
        writer.write();
        for (const std::string& file : writer.files)
            newBytes[file] = DiskFiles().Read(options.dataFolder / file);

        bool failed = true;
        for (int operation = 1; failed; ++operation) {
            SCOPED_TRACE(operation);
            // The old bytes are put down while no game is running, so that nothing writes over
            // them before the faulty disk is in.
            Quit();
            for (const std::string& file : writer.files)
                DiskFiles().Write(options.dataFolder / file, "old");
            Launch();
            // Writers that act later get 60 frames first, which keeps the operations of the start
            // out of the count. The one that acts at the start gets the faulty disk before its
            // first frame.
            if (!writer.atStart)
                Frames(60);
            const FaultyDisk& disk = FaultyDisk::Install(GetParam(), operation);
            writer.write();
            failed = disk.HasFailed();
            EXPECT_TRUE(failed || disk.IsAllFlushed());
            for (const char* error : {"the disk has failed", "加载失败", "cannot be used"})
                ForgiveErrors(error);
            Quit();
            for (const std::string& file : writer.files) {
                const std::string bytes = DiskFiles().Read(options.dataFolder / file);
                // Writing straight over the file would leave the first half of the new bytes when
                // the fault comes, which equals neither the old content nor the new.
                EXPECT_TRUE(bytes == "old" || bytes == newBytes[file]) << file << ": " << bytes.substr(0, 40);
            }
        }
    }
}

TEST_F(Storage, PutsBackASlotWhoseFolderWasCreatedAnewBetweenTheTwoRenames) {
    Put(SlotFolder(2).string() + ".old", SerialSlot());
    Put(SlotFolder(2).string() + ".new", DraftSlot());
    // An empty folder under the slot's own name must not be taken for the slot. The .old folder
    // wins over the .new one here, since the expected files are those put into .old.
    Put(SlotFolder(2), {});
    StartToTitle();
    EXPECT_EQ(FilesIn(SlotFolder(2)), SerialSlot());
}

TEST_F(Storage, LoadsASoundSlotBesideLeftoversThatCannotBeRemoved) {
    struct ReadOnlyDisk : DiskFiles {
        void Remove(const Path&) override { throw FileError("the disk is read-only"); }
    };
    // The game starts before the leftovers are put down, so it is the load, not the start, that
    // meets them on a disk that refuses every removal.
    StartToTitle();
    Put(SlotFolder(2), SerialSlot());
    Put(SlotFolder(2).string() + ".old", DraftSlot());
    Put(SlotFolder(2).string() + ".new", {});
    const std::unique_ptr<Files> disk = std::exchange(TheDevice().files, std::make_unique<ReadOnlyDisk>());
    EXPECT_TRUE(ArchiveMgr::Instance->EnterArchive(2));
    EXPECT_TRUE(Sees("山河旧梦"));
    Quit();
}

TEST_F(Storage, SaveAndQuitStaysInTheGameWhenTheSaveFails) {
    StartNewGame();
    Player().Back();
    // The fourth operation throws and the count then goes below 0, where Fault::Error lets
    // everything through. The second tap therefore saves on this same disk and reaches the main
    // menu.
    FaultyDisk::Install(Fault::Error, 4);
    Tap("btn_saveAndQuit");
    EXPECT_TRUE(Sees("存档失败，请检查存储空间"));
    EXPECT_FALSE(IsShown("MainMenu"));
    CheckScreen("save-failed");
    ExpectError("the disk has failed");

    Tap("btn_saveAndQuit");
    EXPECT_TRUE(IsShown("MainMenu"));
}

TEST_F(Storage, NeverReplacesASlotByOneThatWouldNotLoad) {
    Put(SlotFolder(2), SerialSlot());
    StartToTitle();
    // At the title no game has been entered, so there is nothing to save and the slot must not be
    // touched.
    EXPECT_FALSE(ArchiveMgr::Instance->SaveArchive(2));
    EnterSlot(2);
    // A desk level that loading would reject. The save has to notice this before it replaces the
    // slot, which is compared byte for byte at the end.
    HouseManage::S->DeskLevel = 99;
    SaveInto(2);
    EXPECT_TRUE(Sees("存档失败，当前进度无法存为可载入的存档，原存档未改动"));
    CheckScreen("save-refused");
    ExpectError("DeskLevel is 99");
    EXPECT_EQ(FilesIn(SlotFolder(2)), SerialSlot());
}

TEST_F(Storage, MovesALegacySaveIntoSlotOneWithoutMixingItWithWhatWasThere) {
    PutLegacySave();
    // As an early version left the slot, without a digest.
    SlotFiles there = DraftSlot();
    there.erase(SlotFile::recordDigest);
    Put(SlotFolder(1), there);
    StartToTitle();
    ExpectMigrated();
    // The house file is checked as well, to show that the state files were moved and not merely
    // copied.
    EXPECT_FALSE(DiskFiles().Exists(options.dataFolder / SlotFile::house));
    const SlotFiles migrated = FilesIn(SlotFolder(1));
    EXPECT_EQ(migrated.at(SlotFile::summary),
              R"({"roleName":"\u58a8\u5ba2","saveTime":"2025\u5e741\u67081\u65e5 8:00","isAutomatic":1,"archiveNum":1,)"
              R"("roleMoney":5000000000})");

    // A second start finds nothing left to migrate and must leave the slot exactly as it is.
    StartToTitle();
    EXPECT_EQ(FilesIn(SlotFolder(1)), migrated);
    EnterSlot(1);
    EXPECT_EQ(Role::Name, "墨客");
}

TEST_F(Storage, KeepsTheSummariesSetAsideInASlotThatARecordMovesInto) {
    // The slot of an early version, which wrote no digest.
    SlotFiles slot = SerialSlot();
    slot.erase(SlotFile::recordDigest);
    slot["ArchiveMsg.json.damaged"] = "a summary that did not parse";
    Put(SlotFolder(1), slot);
    // Only the record stands outside, with no state files in the data folder, so it joins the slot
    // and the slot's other files stay.
    Put(LegacyFolder(), {{SlotFile::record, slot[SlotFile::record]}});
    StartToTitle();
    EXPECT_THAT(FilesIn(LegacyFolder()), IsEmpty());
    EXPECT_EQ(FilesIn(SlotFolder(1)), slot);
}

TEST_F(Storage, KeepsTheRecordThatASaveWroteOverOneThatAnEarlyVersionLeft) {
    SlotFiles slot = SerialSlot();
    const std::string digest = slot.at(SlotFile::recordDigest);
    // The digest is tried both in its present form and as EarlierDigest gives it. Either must mark
    // the slot's record as the one to keep, and the record left outside is then removed.
    for (const std::string& written : {digest, EarlierDigest(digest)}) {
        slot[SlotFile::recordDigest] = written;
        // Left by an early version at the start that moved it, because it could not be removed then.
        Put(LegacyFolder(), {{SlotFile::record, "\x12\x00"}});
        Put(SlotFolder(1), slot);
        StartToTitle();
        EXPECT_THAT(FilesIn(LegacyFolder()), IsEmpty());
        EXPECT_EQ(FilesIn(SlotFolder(1)), slot);
    }
}

TEST_F(Storage, TakesTheRecordThatAnEarlyVersionSavedAfterTheGameDid) {
    // The game saved the slot; an early version then saved it again, its state files into the slot and its record
    // beside the data folder, and left the digest as it found it, beside the record that it names.
    SlotFiles slot = SerialSlot();
    // The person file now differs from what the game saved, which sets this case apart from the
    // test above, where the slot still stands as the save left it.
    Edit(slot, SlotFile::person, R"("Money":5000000000)", R"("Money":123)");
    RoleData::RoleInfo early;
    AddEveryPart(early);
    early.mutable_bookdata()->set_remaincelvechapter(4);
    Put(SlotFolder(1), slot);
    Put(LegacyFolder(), {{SlotFile::record, early.SerializeAsString()}});
    StartToTitle();
    EXPECT_THAT(FilesIn(LegacyFolder()), IsEmpty());
    slot[SlotFile::record] = early.SerializeAsString();
    // The digest belonged to the replaced record, so it has to go together with it.
    slot.erase(SlotFile::recordDigest);
    EXPECT_EQ(FilesIn(SlotFolder(1)), slot);
}

TEST_F(Storage, LeavesAnUnreadableLegacySaveWhereItIs) {
    // A lone brace does not parse, so the migration has to stop before it moves anything: the file
    // stays in place, slot 1 keeps its own game and the error is logged.
    Put(options.dataFolder, {{SlotFile::person, "{"}});
    Put(SlotFolder(1), SerialSlot());
    StartToTitle();
    ExpectError("is not JSON");
    EXPECT_TRUE(DiskFiles().Exists(options.dataFolder / SlotFile::person));
    EXPECT_EQ(FilesIn(SlotFolder(1)), SerialSlot());
}

} // namespace
} // namespace ink
