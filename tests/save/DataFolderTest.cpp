/*
 * Checks that a data folder belongs to one running game at a time, and that saves, uploads and
 * starts stay within it when something else stands or happens there. Some tests run the game as
 * separate processes that read commands from their input. Others exchange the device's files for a
 * disk that interferes or fails at a chosen moment. Slots are laid out with Put, played through
 * StartToTitle and EnterSlot, and compared afterwards byte by byte. A loop that removes a folder
 * in which this process has played calls Quit first.
 */
#include <cerrno>
#include <chrono>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "app/BuiltInServer.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "platform/device/FolderLock.h"
#include "platform/device/LargestFiles.h"
#include "platform/device/Log.h"
#include "save/slots/ArchiveMgr.h"
#include "tests/support/OrdinaryRights.h"
#include "tests/support/Process.h"
#include "tests/support/SaveTest.h"

namespace ink {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using Perms = std::filesystem::perms;

// Meant for folders: without the execute right the files inside could not even be opened for
// reading. With the write right missing, no entry can be created, renamed or removed in it.
constexpr Perms readOnly = Perms::owner_read | Perms::owner_exec | Perms::group_read | Perms::group_exec;
constexpr Perms writable = readOnly | Perms::owner_write;

/// Every folder and file below the folder, by relative path; a folder's bytes are "/".
std::map<std::string, std::string> Everything(const Path& folder) {
    // Being a map, it compares by name whatever order the folder is listed in, so two states of a
    // folder can be compared with one check.
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        found[entry.path().lexically_relative(folder)] = entry.is_directory() ? "/" : DiskFiles().Read(entry.path());
    return found;
}

/// A pen name, and how a slot's summary writes it.
struct PenName {
    std::string text;
    std::string escaped;
};

class DataFolder : public SaveTest {
protected:
    std::unique_ptr<Process> Drive(const std::string& log) const {
        // Returns as soon as the process is started, whether or not that game gets the folder.
        // Each driver needs its own log name within a test.
        return std::make_unique<Process>(
            "inkyears-drive", std::vector<std::string>{"--data-dir", options.dataFolder.string()}, Scratch() / log);
    }

    /// Starts the driver on the data folder and waits until it plays.
    std::unique_ptr<Process> Holder() const {
        std::unique_ptr<Process> holder = Drive("holder.log");
        // The answer to this command can only come from a game that got through its start, so
        // reading it is what waits.
        holder->Send("state\n");
        EXPECT_THAT(holder->ReadLine(), HasSubstr(R"("ok":true)"));
        return holder;
    }

    void ExpectRefusal(Process& game) {
        // If the process is still running when the limit is over there is no exit code, and that
        // fails the comparison as well.
        EXPECT_EQ(game.ExitCode(120), 1);
        EXPECT_THAT(game.ErrorOutput(),
                    AllOf(HasSubstr("another game is using the data folder"), HasSubstr(options.dataFolder.string())));
    }
};

TEST_F(DataFolder, ASecondGameRefusesTheFolderAndWritesNothingIntoIt) {
    Put(SlotFolder(2), SerialSlot());
    StartToTitle();
    // Taken after this game has started, since its own start may write into the folder. From here
    // on, any difference comes from the second game.
    const auto before = Everything(options.dataFolder);
    for (const char* program : {"inkyears", "inkyears-drive"}) {
        SCOPED_TRACE(program);
        // The frame limit and the closed input make sure that the program would end by itself even
        // if it did get the folder.
        Process second(program, {"--data-dir", options.dataFolder.string(), "--frames", "5"}, Scratch() / "log");
        second.CloseInput();
        ExpectRefusal(second);
    }
    EXPECT_EQ(Everything(options.dataFolder), before);

    // The first game must not have been disturbed either: it can still load and save.
    EnterSlot(2);
    EXPECT_TRUE(ArchiveMgr::Instance->SaveArchive(2));
}

/// For the driver: creates an author by the pen name, reads the welcome, saves into slot 1 and tells the state.
constexpr const char* creatingAndSaving =
    "frames 10\ntap trans_startGame\ntap Penname/InputField\ntype {}\ntap btn_create\nframes 30\n"
    "tap Sheet/next\nframes 30\ntap Sheet/next\nframes 30\ntap Sheet/next\nframes 30\ntap Sheet/next\nframes 30\n"
    "back\nframes 30\ntap Slot1\nframes 10\ntap LoadBtn\nframes 5\nstate\n";
// The number of lines in the script above. Each is answered by one line, the first twenty with a
// plain ok and the last with the state. It has to follow every change to the script, since reading
// one answer too many would wait for a line that never comes.
constexpr int commandCount = 21;

TEST_F(DataFolder, OfTwoGamesStartedAtOnceOnOneFolderOnePlaysAndTheOtherRefuses) {
    const std::array<PenName, 2> names{PenName{"甲先生", R"(\u7532\u5148\u751f)"},
                                       PenName{"乙女士", R"(\u4e59\u5973\u58eb)"}};
    // Which of the two gets the folder is a matter of timing, so the race is run several times.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Quit();
        // Both games start without a folder, so creating it is part of the race.
        DiskFiles().Remove(options.dataFolder);
        std::array<std::unique_ptr<Process>, 2> games{Drive("first.log"), Drive("second.log")};
        // Both get the whole script before it is known which one will play. The one that refuses
        // never acts on it.
        for (std::size_t i = 0; i < games.size(); ++i)
            games.at(i)->Send(fmt::format(creatingAndSaving, names.at(i).text));

        // The one that refuses ends by itself, and the other waits for more commands.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        std::optional<std::size_t> refused;
        while (!refused && std::chrono::steady_clock::now() < deadline) {
            // The processes are asked in turn without waiting for either, as it is open which one
            // will end.
            for (std::size_t i = 0; i < games.size(); ++i)
                if (games.at(i)->ExitCode())
                    refused = i;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(refused) << "both games play";
        ExpectRefusal(*games.at(*refused));
        // Turns index 0 into 1 and 1 into 0.
        const std::size_t played = 1 - *refused;
        Process& winner = *games.at(played);
        // Reads the answers to all commands but the last, which is answered with more than an ok.
        for (int answer = 1; answer < commandCount; ++answer)
            EXPECT_EQ(winner.ReadLine(), "{\"ok\":true}\n") << answer;
        EXPECT_THAT(winner.ReadLine(), HasSubstr(R"("errors":0)"));
        winner.CloseInput();
        EXPECT_EQ(winner.ExitCode(120), 0) << winner.ErrorOutput();

        const SlotFiles slot = FilesIn(SlotFolder(1));
        EXPECT_THAT(slot.at(SlotFile::summary), HasSubstr(names.at(played).escaped));
        EXPECT_THAT(slot.at(SlotFile::person), HasSubstr(names.at(played).text));
        // The refused pen name is searched for in both forms, as the summary writes it escaped and
        // the person file as it is. One form alone would miss it in the other file.
        for (const auto& [file, bytes] : Everything(options.dataFolder))
            EXPECT_THAT(bytes,
                        AllOf(Not(HasSubstr(names.at(*refused).text)), Not(HasSubstr(names.at(*refused).escaped))))
                << file;
        // The slot must not only hold the right bytes but also load in a game of this process.
        StartToTitle();
        EnterSlot(1);
        EXPECT_EQ(Role::Name, names.at(played).text);
    }
}

TEST_F(DataFolder, AGameThatWasKilledHoldsTheFolderNoLonger) {
    // No game has run in this test yet, so the folder is created here.
    DiskFiles().CreateFolders(options.dataFolder);
    const std::unique_ptr<Process> holder = Holder();
    // While the other process lives, starting a game in this one fails too, with an error that
    // names the folder.
    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<FatalError>(HasSubstr(options.dataFolder.string())));
    // A killed process gets no chance to tidy up, so its end alone has to free the folder.
    holder->Kill();

    StartNewGame();
    EXPECT_TRUE(ArchiveMgr::Instance->SaveArchive(1));
}

/// The disk, but something else happens once, right before the first rename: for a save, the moment before the new
/// files are put in place.
class InterruptedDisk : public Files {
public:
    // Takes over the disk that it wraps and hands every call on to it. Only Rename does something
    // more.
    InterruptedDisk(std::unique_ptr<Files> disk, std::function<void()> interruption)
        : disk_(std::move(disk)), interruption_(std::move(interruption)) {}

    EntryKind KindOf(const Path& path) override { return disk_->KindOf(path); }
    std::vector<Path> List(const Path& folder) override { return disk_->List(folder); }
    std::string Read(const Path& file) override { return disk_->Read(file); }
    void Write(const Path& file, std::string_view bytes) override { disk_->Write(file, bytes); }
    void Flush(const Path& path) override { disk_->Flush(path); }
    void CreateFolders(const Path& folder) override { disk_->CreateFolders(folder); }
    void Remove(const Path& path) override { disk_->Remove(path); }
    void Rename(const Path& from, const Path& to) override {
        // The function is taken out of the member before it runs. Later renames, and any that the
        // interruption itself might cause, then find it empty and go straight through.
        if (interruption_)
            std::exchange(interruption_, {})();
        disk_->Rename(from, to);
    }

private:
    std::unique_ptr<Files> disk_;
    std::function<void()> interruption_;
};

TEST_F(DataFolder, NoSlotEverHoldsFilesOfTwoCareersWhenASecondGameStartsDuringASave) {
    struct Case {
        const char* what;
        /// Done to the data folder while the save is under way.
        std::function<void(const Path& folder)> disturb;
        /// Whether the second game can then take the folder at the data folder's path.
        bool secondPlays;
    };
    // Taking away or replacing the lock file must not let a second game in. Moving the whole
    // folder away does, because the second game then creates a new one at the old path.
    const Case cases[] = {
        {"a file named game.lock removed", [](const Path& folder) { DiskFiles().Remove(folder / "game.lock"); }, false},
        {"a pipe in the lock file's place",
         [](const Path& folder) {
             DiskFiles().Remove(folder / "game.lock");
             ASSERT_EQ(mkfifo((folder / "game.lock").c_str(), 0644), 0);
         },
         false},
        {"the whole folder moved away",
         [](const Path& folder) { DiskFiles().Rename(folder, folder.string() + ".moved"); }, true},
    };
    const Path moved = options.dataFolder.string() + ".moved";
    const PenName first{"墨客", R"(\u58a8\u5ba2)"};
    const PenName second{"乙女士", R"(\u4e59\u5973\u58eb)"};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Quit();
        DiskFiles().Remove(options.dataFolder);
        DiskFiles().Remove(moved);
        Put(SlotFolder(1), SerialSlot());
        // Makes sure that there is a file by this name for the first two cases to remove.
        DiskFiles().Write(options.dataFolder / "game.lock", "");
        StartToTitle();
        EnterSlot(1);
        // A sum by which the new save can be told from the one that was laid out.
        Main::SetMoney(777);

        std::unique_ptr<Process> other;
        // A reference to the device's own pointer, so the assignment below both takes the old disk
        // out and puts the wrapper in its place.
        std::unique_ptr<Files>& files = TheDevice().files;
        // Everything in here happens inside one rename of the first game's save: the folder is
        // disturbed and the second game runs its whole script before that save goes on.
        files = std::make_unique<InterruptedDisk>(std::move(files), [&] {
            each.disturb(options.dataFolder);
            other = Drive("second.log");
            other->Send(fmt::format(creatingAndSaving, second.text));
            // A game that refuses has ended by now, so there are no answers to read.
            if (!each.secondPlays)
                return ExpectRefusal(*other);
            for (int answer = 1; answer < commandCount; ++answer)
                ASSERT_EQ(other->ReadLine(), "{\"ok\":true}\n") << answer;
            ASSERT_THAT(other->ReadLine(), HasSubstr(R"("errors":0)"));
        });
        const bool saved = ArchiveMgr::Instance->SaveArchive(1);
        // Set only if the save got as far as a rename. Without this check a save that ended
        // earlier would leave the case untested.
        ASSERT_TRUE(other);
        // The save succeeds where the folder is still the one that it began in, and fails where it
        // was moved.
        EXPECT_EQ(saved, !each.secondPlays);
        if (each.secondPlays) {
            // The folder was exchanged under the save, and the other game took the one put in its place.
            EXPECT_TRUE(Sees("存档失败，存档文件夹在游戏运行时被换掉了"));
            // Nor do the preferences go into the other game's folder.
            TheDevice().preferences->SetText("mark", "first");
            TheDevice().preferences->FlushNow();
            const Path theirs = options.dataFolder / "preferences.json";
            // The second game may or may not have written preferences of its own. Either way, the
            // mark of this game must not be among them.
            EXPECT_TRUE(!DiskFiles().Exists(theirs) || DiskFiles().Read(theirs).find("mark") == std::string::npos);
            // The save under way was refused in the folder that it began in, and the next change finds the one at the
            // path taken.
            ExpectError("was replaced while this game was changing it");
            ExpectError("another game has taken");
            other->CloseInput();
            EXPECT_EQ(other->ExitCode(120), 0);
        }

        // The career that was saved before is whole, where it went: in the slot, saved anew, or as it was before.
        const Path ours = each.secondPlays ? moved / "archives_1" : SlotFolder(1);
        const SlotFiles slot = FilesIn(ours);
        if (saved)
            EXPECT_THAT(slot.at(SlotFile::person), HasSubstr(R"("Money":777)"));
        else
            EXPECT_EQ(slot, SerialSlot());
        // Every slot is one career's: the pen name in its summary is the one in its person file.
        for (const Path& folder : {options.dataFolder, moved}) {
            if (!DiskFiles().Exists(folder))
                continue;
            for (int number = 0; number < ArchiveMgr::slotCount; ++number) {
                const SlotFiles files = FilesIn(folder / fmt::format("archives_{}", number));
                if (files.empty())
                    continue;
                // The summary decides whose slot this is. Every file in it is then checked for the
                // other pen name in both of its forms.
                const bool isSecond = files.at(SlotFile::summary).find(second.escaped) != std::string::npos;
                const PenName& other = isSecond ? first : second;
                for (const auto& [name, bytes] : files)
                    EXPECT_THAT(bytes, AllOf(Not(HasSubstr(other.text)), Not(HasSubstr(other.escaped))))
                        << folder << name;
                EXPECT_THAT(files.at(SlotFile::person), HasSubstr(isSecond ? second.text : first.text));
            }
        }
    }
    // The first game is ended before the last look, so that nothing it does on leaving can go
    // unnoticed. The last case moved the folder, so its slot 1 must still be as it was laid out.
    Quit();
    EXPECT_EQ(FilesIn(moved / "archives_1"), SerialSlot());
}

/// The disk, with something done in Write between the removal of what stood at the name and the creation of the file.
class DiskWithAGap : public DiskFiles {
public:
    // Works with the lock that the running game already holds, so it treats the folder just as the
    // disk that it replaces.
    DiskWithAGap(const FolderLock& lock, std::function<void(const Path& file)> inTheGap)
        : DiskFiles(lock), inTheGap_(std::move(inTheGap)) {}

protected:
    // Gets the full path of the file that is about to be created, which lets a test pick the one
    // it wants to interfere with.
    void BeforeCreating(const Path& file) override { inTheGap_(file); }

private:
    std::function<void(const Path& file)> inTheGap_;
};

TEST_F(DataFolder, ALinkPlantedRightBeforeAFileIsCreatedIsNotWrittenThrough) {
    const Path outside = Scratch() / "outside";
    // The file outside has the same name as the one that the game writes, and a content that would
    // show any change.
    Put(outside, {{SlotFile::person, "outside"}});
    Put(SlotFolder(2), SerialSlot());
    StartToTitle();
    EnterSlot(2);
    Main::SetMoney(777);
    int planted = 0;
    TheDevice().files = std::make_unique<DiskWithAGap>(TheDevice().folderLock, [&](const Path& file) {
        // The other files of the slot are written undisturbed, so the save is under way when it
        // meets the link.
        if (file.filename() == SlotFile::person) {
            std::filesystem::create_symlink(outside / SlotFile::person, file);
            ++planted;
        }
    });
    EXPECT_FALSE(ArchiveMgr::Instance->SaveArchive(2));
    EXPECT_TRUE(Sees("存档失败，存档文件夹里有游戏没有写过的文件"));
    // The link is met in the folder with .new at its end, where a save prepares its files, and the
    // error names both the link and what it points to.
    ExpectError(
        (SlotFolder(2).string() + ".new/JsonPerson.json is a link to " + (outside / SlotFile::person).string()));
    // Shows that the link was really planted, and that the save gave up at it instead of trying
    // the file again.
    EXPECT_EQ(planted, 1);
    EXPECT_EQ(FilesIn(outside), (SlotFiles{{SlotFile::person, "outside"}}));
    EXPECT_EQ(FilesIn(SlotFolder(2)), SerialSlot());
}

/// For the driver: creates an author by the pen name, reads the welcome and saves over slot 1.
constexpr const char* creatingAndOverwriting =
    "frames 10\ntap trans_startGame\ntap Penname/InputField\ntype {}\ntap btn_create\nframes 30\n"
    "tap Sheet/next\nframes 30\ntap Sheet/next\nframes 30\ntap Sheet/next\nframes 30\ntap Sheet/next\nframes 30\n"
    "back\nframes 30\ntap Slot1\nframes 10\ntap LoadBtn\nframes 5\ntap SurBtn\nframes 5\nstate\n";
// Two more than for the other script, because saving over a filled slot asks for a confirmation
// and another wait.
constexpr int overwritingCommandCount = 23;

TEST_F(DataFolder, AFolderReplacedDuringASaveGetsNoFileOfThatSave) {
    const Path moved = options.dataFolder.string() + ".moved";
    const PenName first{"墨客", R"(\u58a8\u5ba2)"};
    const PenName second{"乙女士", R"(\u4e59\u5973\u58eb)"};
    // How far the second game's save has come when the first one's stalled file is created: the first of its files
    // that it has written, and the moments after that.
    const std::vector<std::pair<const char*, int>> tries{{SlotFile::summary, 0}, {SlotFile::summary, 1},
                                                         {SlotFile::summary, 3}, {SlotFile::person, 0},
                                                         {SlotFile::themes, 0},  {SlotFile::themes, 1}};
    // Several points in time are tried, since the first game's file could get into the second
    // one's slot while it is being prepared, while it is put in place, or afterwards.
    for (const auto& [reached, milliseconds] : tries) {
        SCOPED_TRACE(fmt::format("{} and {} ms", reached, milliseconds));
        Quit();
        DiskFiles().Remove(options.dataFolder);
        DiskFiles().Remove(moved);
        // This career has a draft and the second one does not, so a draft in the second one's slot
        // could only come from the first.
        Put(SlotFolder(1), DraftSlot());
        StartToTitle();
        EnterSlot(1);
        Main::SetMoney(777);

        std::unique_ptr<Process> other;
        bool stalled = false;
        TheDevice().files = std::make_unique<DiskWithAGap>(TheDevice().folderLock, [&](const Path& file) {
            // The save is held up once, at its draft file. The flag is set before the long part,
            // so that this part cannot be entered a second time.
            if (stalled || file.filename() != SlotFile::draft)
                return;
            stalled = true;
            // As a tool that restores or syncs the folder does, and a game started on the copy.
            std::filesystem::rename(options.dataFolder, moved);
            // The copy brings along whatever the unfinished save has written so far, and it stands
            // at the path that the first game believes to be its own.
            std::filesystem::copy(moved, options.dataFolder, std::filesystem::copy_options::recursive);
            other = Drive("second.log");
            other->Send(fmt::format(creatingAndOverwriting, second.text));
            // The name of a file is not enough, as the copied folder holds files of the same
            // names. Only a summary with the second pen name shows that the second game wrote it.
            const auto isSecondsOwn = [&](const Path& folder, const char* name) {
                try {
                    return DiskFiles().Exists(folder / name) &&
                           DiskFiles().Read(folder / SlotFile::summary).find(second.escaped) != std::string::npos;
                } catch (const FileError&) {
                    // The other process may move or remove a file between the two looks at it.
                    // That counts as not there yet, and the next round asks again.
                    return false;
                }
            };
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            // Looks at the prepared folder as well as the finished slot, since the second game may
            // have put the one in place of the other between two rounds.
            while (std::chrono::steady_clock::now() < deadline &&
                   !isSecondsOwn(options.dataFolder / "archives_1.new", reached) &&
                   !isSecondsOwn(SlotFolder(1), reached))
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        });
        const bool saved = ArchiveMgr::Instance->SaveArchive(1);
        // Still empty if the draft was never written, in which case nothing was tested.
        ASSERT_TRUE(other);
        // The second game's answers are read only now. It went on by itself while the first save
        // was failing.
        for (int answer = 1; answer < overwritingCommandCount; ++answer)
            ASSERT_EQ(other->ReadLine(), "{\"ok\":true}\n") << answer;
        ASSERT_THAT(other->ReadLine(), HasSubstr(R"("errors":0)"));
        other->CloseInput();
        EXPECT_EQ(other->ExitCode(120), 0);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(Sees("存档失败，存档文件夹在游戏运行时被换掉了"));
        ExpectError("was replaced while this game was changing it");

        // The career that was saved before keeps every byte where it was, and the second one's slot is its own.
        EXPECT_EQ(FilesIn(moved / "archives_1"), DraftSlot());
        // Slot 1 at the old path is the second game's, which it saved over the copy of the first
        // career.
        const SlotFiles theirs = FilesIn(SlotFolder(1));
        EXPECT_THAT(theirs.at(SlotFile::person), HasSubstr(second.text));
        EXPECT_FALSE(theirs.contains(SlotFile::draft));
        for (const auto& [name, bytes] : theirs)
            EXPECT_THAT(bytes, AllOf(Not(HasSubstr(first.text)), Not(HasSubstr(first.escaped)))) << name;
    }
}

/// What may stand at a name that the game opens, in place of the file that it expects.
/// What is put at a name. A huge file is sparse, and larger than any file that the game writes.
enum class Planted { Pipe, Folder, Socket, LinkToZeros, LinkToNothing, LinkToACareer, Huge };

/// Puts the thing at the name, whose folder is created first.
void Plant(const Path& name, Planted what, const Path& career) {
    // Whatever stood at the name has to go first, as none of the calls below replaces an existing
    // entry of another kind.
    DiskFiles().Remove(name);
    std::filesystem::create_directories(name.parent_path());
    switch (what) {
    case Planted::Pipe:
        // Opening a pipe for reading waits for a writer unless asked not to, and here no writer
        // ever comes.
        ASSERT_EQ(mkfifo(name.c_str(), 0644), 0);
        break;
    case Planted::Folder:
        std::filesystem::create_directories(name / "inside");
        break;
    case Planted::Socket: {
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // At most one byte less than the field holds is copied. The address was set to zeros, so
        // the path always ends in a zero.
        name.string().copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The entry in the folder stays after this, a socket that nobody listens to.
        close(listener);
        break;
    }
    case Planted::LinkToZeros:
        // Reading this to its end would never finish.
        std::filesystem::create_symlink("/dev/zero", name);
        break;
    case Planted::LinkToNothing:
        // Reads as an empty file, and swallows what is written to it without an error.
        std::filesystem::create_symlink("/dev/null", name);
        break;
    case Planted::LinkToACareer:
        std::filesystem::create_symlink(career, name);
        break;
    case Planted::Huge:
        DiskFiles().Write(name, "");
        // One byte over the limit. The file only gets the length and no content, so it takes up
        // hardly any room.
        std::filesystem::resize_file(name, largestSlotFile + 1);
        break;
    }
}

// Every name is tried with every kind of entry. The game may play on or refuse to start, but it
// must end by itself and leave the other career alone.
TEST_F(DataFolder, NoNameThatTheGameOpensCanMakeItWaitOrWriteThroughALink) {
    // Below the data folder, but for a record of the legacy layout beside it, and the font, which the settings name.
    const char* const names[] = {"preferences.json",
                                 "preferences.json.new",
                                 "game.lock",
                                 "theVersion.txt",
                                 "theVersion.txt.new",
                                 "res/DataTable/taskSetting.json",
                                 "res/DataTable/taskSetting.json.new",
                                 "archives_1/JsonPerson.json",
                                 "archives_1/ArchiveMsg.json",
                                 "archives_2/ArchiveMsg.json.damaged",
                                 "../plantedarchives_1/RoleDataModel",
                                 "font"};
    const Planted kinds[] = {Planted::Pipe,        Planted::Folder,        Planted::Socket,
                             Planted::LinkToZeros, Planted::LinkToNothing, Planted::LinkToACareer};
    // Loads the career in slot 2 and saves it into slot 1, over what is there if need be.
    const char* const playing = "frames 30\ntap trans_continueGame\ntap Slot2\ntap LoadBtn\nframes 30\nback\n"
                                "frames 30\ntap Slot1\nframes 10\ntap LoadBtn\nframes 5\ntap SurBtn\nframes 5\nstate\n";
    // These games use a folder of their own, apart from the one in which this process would play.
    const Path folder = Scratch() / "planted";
    const Path settings = Scratch() / "settings.json";
    for (const char* name : names) {
        for (const Planted kind : kinds) {
            SCOPED_TRACE(fmt::format("{} as {}", name, static_cast<int>(kind)));
            DiskFiles().Remove(folder);
            const SlotFiles career = SerialSlot();
            Put(folder / "archives_2", career);
            const bool isFont = std::string_view(name) == "font";
            const Path planted = isFont ? Scratch() / "font.ttf" : folder / name;
            // For the last kind, the link leads to the person file of the very career that the
            // script loads, so writing through it would damage that career.
            Plant(planted, kind, folder / "archives_2" / SlotFile::person);
            // The doubled braces are how the format string writes single ones. Only the font case
            // needs a setting; the others get an empty object.
            DiskFiles().Write(settings, isFont ? fmt::format(R"({{"font": "{}"}})", planted.string()) : "{}");

            Process game("inkyears-drive", {"--data-dir", folder.string(), "--settings", settings.string()},
                         Scratch() / "planted.log");
            game.Send(playing);
            game.CloseInput();
            // The game runs as its own process for the sake of this limit: one that waits on a
            // pipe shows up as a missing exit code and does not hold up the test.
            const std::optional<int> code = game.ExitCode(10);
            // Ended before the check below, which leaves the test when it fails.
            if (!code)
                game.Kill();
            ASSERT_TRUE(code) << "the game hangs";
            EXPECT_TRUE(*code == 0 || *code == 1) << *code;
            if (*code == 1) {
                // A game that refuses has to name the file that stopped it.
                EXPECT_THAT(game.ErrorOutput(), HasSubstr(planted.filename().string()));
            } else {
                // A game that went on must also have done its work, which is to save the career of
                // slot 2 into slot 1.
                EXPECT_THAT(DiskFiles().Read(folder / "archives_1" / SlotFile::person), HasSubstr("墨客"));
            }
            // The other career's files, what the link pointed to among them, keep every byte.
            for (const auto& [file, bytes] : career)
                EXPECT_EQ(DiskFiles().Read(folder / "archives_2" / file), bytes) << file;
            // A game with the rights to do so might have put a plain file there by replacing what
            // the link leads to.
            EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
        }
    }
}

TEST_F(DataFolder, AnUploadIsWrittenThroughNothingThatStandsAtItsName) {
    StartEmpty();
    const Path career = Scratch() / "career" / SlotFile::person;
    // The place at which the upload below has to arrive: its path, below the uploads folder.
    const Path target = options.dataFolder / "uploads/Archives/a/archives_1" / SlotFile::person;
    for (const Planted kind : {Planted::Pipe, Planted::Folder, Planted::Socket, Planted::LinkToZeros,
                               Planted::LinkToNothing, Planted::LinkToACareer}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Put(career.parent_path(), {{SlotFile::person, "another career"}});
        Plant(target, kind, career);
        const Http::Pending reply =
            Server().Post("/mobile.php/file/uploadNoExt",
                          {{"files[]", "new", SlotFile::person}, {"path", "/Archives/a/archives_1"}}, 1);
        // One frame is enough for the built-in server to answer.
        Frames(1);
        ASSERT_TRUE(reply->done);
        // A folder with something in it is not replaced, and the upload fails with the path in its
        // error. Anything else at the name gives way to a new file.
        if (kind == Planted::Folder)
            EXPECT_THAT(reply->error, HasSubstr(target.string()));
        else
            EXPECT_EQ(DiskFiles().Read(target), "new");
        // Holds for the link above all: it was replaced by the new file and not written through.
        EXPECT_EQ(DiskFiles().Read(career), "another career");
    }
}

TEST_F(DataFolder, ASlotWhoseDigestCannotBeUsedIsDeletedAndTheOtherCareerKeepsEveryByte) {
    const SlotFiles whole = SerialSlot();
    for (const Planted kind : {Planted::Pipe, Planted::Folder, Planted::LinkToACareer, Planted::Huge}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Quit();
        DiskFiles().Remove(options.dataFolder);
        Put(SlotFolder(2), DraftSlot());
        Put(SlotFolder(3), whole);
        // For the link, the target is the digest of slot 2, so deleting through it would damage
        // the other career.
        Plant(SlotFolder(3) / SlotFile::recordDigest, kind, SlotFolder(2) / SlotFile::recordDigest);
        StartToTitle();
        // The slot must be listed although its digest is of no use, as it could not be deleted
        // otherwise.
        ASSERT_TRUE(ArchiveMgr::Instance->allArchiveMsgs[3].has_value());

        ArchiveMgr::Instance->DeletArchiveEvent(3);
        EXPECT_EQ(Log::ErrorCount(), 0);
        EXPECT_FALSE(ArchiveMgr::Instance->allArchiveMsgs[3].has_value());
        // The record stays, as a deletion leaves it, and what stood at the digest's name is gone with the old folder.
        EXPECT_EQ(FilesIn(SlotFolder(3)), (SlotFiles{{SlotFile::record, whole.at(SlotFile::record)}}));
        EXPECT_EQ(FilesIn(SlotFolder(2)), DraftSlot());
        // After another start, the record that was left behind must not bring the slot back.
        StartToTitle();
        EXPECT_FALSE(ArchiveMgr::Instance->allArchiveMsgs[3].has_value());
    }
}

TEST_F(DataFolder, NoLinkOnTheWayToAFileLeadsTheGameOutsideItsFolder) {
    enum class Act { Start, Save, Upload };
    struct Case {
        /// Where the link stands, below the data folder.
        const char* link;
        /// The file outside that it points to, or the folder outside itself.
        const char* target;
        Act act;
        /// Whether the link stands in the way of the act, which then fails; else it is a leftover that is cleared away.
        bool isInTheWay = true;
    };
    const Case cases[] = {
        {"uploads", "", Act::Upload},
        {"uploads/Archives", "", Act::Upload},
        {"uploads/Archives/墨客", "", Act::Upload},
        {"uploads/Archives/墨客/archives_2", "", Act::Upload},
        {"res", "", Act::Start},
        {"res/DataTable", "", Act::Start},
        {"archives_3", "", Act::Start},
        {"archives_1", "", Act::Save},
        {"archives_1.new", "", Act::Save, false},
        {"archives_1.old", "", Act::Save, false},
        {"archives_1/ArchiveMsg.json.damaged", "ArchiveMsg.json", Act::Save, false},
        {"archives_1/DraftFile.json.damaged", "DraftFile.json", Act::Save, false},
    };
    // Every failure names the link, where it stands and where it points, whichever way the game opens its files, in
    // place of the system's reason; the count of the tables is a summary.
    const auto expectOnlyTheLink = [&](const std::vector<std::string>& failures, const Path& link, const Path& target) {
        // Leaves out the line that only counts the failed tables, as it names no link.
        for (const std::string& failure : failures)
            if (!failure.ends_with("个文件加载失败！")) {
                EXPECT_THAT(failure, AllOf(HasSubstr(link.string() + " is a link to " + target.string()),
                                           Not(HasSubstr("Too many levels of symbolic links")),
                                           Not(HasSubstr("Not a directory"))));
            }
    };
    // Named as the files that the game writes, so that any that it wrote or replaced here would show.
    const Path outside = Scratch() / "outside";
    const SlotFiles outsideFiles{{SlotFile::summary, "outside"},
                                 {SlotFile::person, "outside"},
                                 {SlotFile::draft, "outside"},
                                 {"taskSetting.json", "outside"},
                                 {"theVersion.txt", "outside"}};
    // Each act is also done without the link. It has to succeed then, which shows that a failure
    // with the link comes from the link alone.
    for (const Case& each : cases)
        for (const bool linked : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", each.link, linked ? "" : ", without the link"));
            Quit();
            DiskFiles().Remove(options.dataFolder);
            Put(outside, outsideFiles);
            // Taken again for each round, since the folder outside has just been laid out anew.
            const auto outsideBefore = EverythingAsItStands(outside);
            Put(SlotFolder(2), SerialSlot());
            const Path link = options.dataFolder / each.link;
            // In the case where slot 1 itself is the link, the name has to stay free for it.
            if (std::string_view(each.link) != "archives_1")
                Put(SlotFolder(1), DraftSlot());
            std::filesystem::create_directories(link.parent_path());
            if (linked)
                std::filesystem::create_symlink(outside / each.target, link);
            const auto before = EverythingAsItStands(options.dataFolder);

            // Whether the act did all that it does without the link.
            bool succeeded = false;
            std::vector<std::string> failures;
            switch (each.act) {
            case Act::Start:
                // A start can fail in two ways, by an exception or by errors in the log. Both end
                // up in the list of failures.
                try {
                    StartToTitle();
                    succeeded = Errors().empty();
                } catch (const FatalError& failure) {
                    failures.emplace_back(failure.what());
                }
                break;
            case Act::Save:
                StartToTitle();
                EnterSlot(2);
                Main::SetMoney(777);
                // A save that reports success but logs an error does not count as a success here.
                succeeded = ArchiveMgr::Instance->SaveArchive(1) && Errors().empty();
                EXPECT_EQ(Sees("存档失败，存档文件夹里有游戏没有写过的文件"), linked && each.isInTheWay);
                break;
            case Act::Upload: {
                StartEmpty();
                std::vector<FormPart> form;
                for (const auto& [name, bytes] : SerialSlot()) {
                    // The form gives each file first and then the folder that it belongs in.
                    form.push_back({"files[]", bytes, name});
                    form.push_back({"path", "/Archives/墨客/archives_2"});
                }
                const Http::Pending reply = Server().Post("/mobile.php/file/uploadNoExt", form, 1);
                Frames(1);
                ASSERT_TRUE(reply->done);
                succeeded = reply->Succeeded();
                if (!reply->error.empty())
                    failures.push_back(reply->error);
                break;
            }
            }
            // The logged errors are copied before they are forgiven, because the checks below
            // judge them here.
            failures.insert(failures.end(), Errors().begin(), Errors().end());
            ForgiveErrors("");
            // The act fails only where a link is really in its way. A leftover that is a link
            // makes no difference.
            EXPECT_EQ(succeeded, !linked || !each.isInTheWay);
            if (linked && each.isInTheWay) {
                EXPECT_THAT(failures, testing::Not(testing::IsEmpty()));
                expectOnlyTheLink(failures, link, outside / each.target);
            } else {
                EXPECT_THAT(failures, testing::IsEmpty());
            }

            EXPECT_EQ(EverythingAsItStands(outside), outsideBefore);
            // The link itself may have been cleared away with a leftover, but it points nowhere else.
            if (const auto after = EverythingAsItStands(options.dataFolder); linked && after.contains(each.link)) {
                EXPECT_EQ(after.at(each.link), before.at(each.link));
            }
            // Nothing that the link leads to has been read into the folder, and the careers keep every byte.
            for (const auto& [file, bytes] : EverythingAsItStands(options.dataFolder))
                EXPECT_NE(bytes, "outside") << file;
            EXPECT_EQ(FilesIn(SlotFolder(2)), SerialSlot());
            // After a save that succeeded, slot 1 holds the new career. In the other cases it
            // keeps its draft career, except where slot 1 itself was to be the link and nothing
            // was laid out there.
            if (each.act == Act::Save && succeeded) {
                EXPECT_THAT(FilesIn(SlotFolder(1)).at(SlotFile::person), HasSubstr(R"("Money":777)"));
            } else if (std::string_view(each.link) != "archives_1") {
                const SlotFiles slot = FilesIn(SlotFolder(1));
                // Only the files that were laid out are compared, as the slot may also hold the
                // link of the case.
                for (const auto& [file, bytes] : DraftSlot())
                    EXPECT_EQ(slot.at(file), bytes) << file;
            }
        }
}

/// The disk, but every write fails with the same reason.
class RefusingDisk : public DiskFiles {
public:
    // Takes one of the system's errno values, which is read in the generic category.
    explicit RefusingDisk(int error) : error_(error) {}

    void Write(const Path& file, std::string_view /*bytes*/) override {
        // Throws before anything is touched, so a save meets the failure at its first write.
        throw FileError("cannot write " + file.string(), {error_, std::generic_category()});
    }

private:
    int error_;
};

TEST_F(DataFolder, AFailedSaveSaysWhy) {
    const std::string noSpace = "存档失败，请检查存储空间";
    const std::string noRight = "存档失败，请检查存档文件夹的权限";
    // A full disk and a used-up quota lead to the advice about space, and the three kinds of
    // missing rights to the one about permissions. Any other reason, here an input or output
    // error, gets the advice about space as well.
    const std::vector<std::pair<int, std::string>> cases{{ENOSPC, noSpace}, {EDQUOT, noSpace}, {EACCES, noRight},
                                                         {EPERM, noRight},  {EROFS, noRight},  {EIO, noSpace}};
    Put(SlotFolder(2), SerialSlot());
    for (const auto& [error, text] : cases) {
        SCOPED_TRACE(error);
        StartToTitle();
        EnterSlot(2);
        // The real disk is kept aside and put back below, so that the next round can start with
        // one that works.
        std::unique_ptr<Files> disk = std::exchange(TheDevice().files, std::make_unique<RefusingDisk>(error));
        EXPECT_FALSE(ArchiveMgr::Instance->SaveArchive(2));
        EXPECT_TRUE(Sees(text));
        if (error == EACCES)
            CheckScreen("save-refused");
        ExpectError("cannot write");
        TheDevice().files = std::move(disk);
        EXPECT_EQ(FilesIn(SlotFolder(2)), SerialSlot());
    }
}

TEST_F(DataFolder, AFolderThatMayNotBeWrittenKeepsItsSlotsAndSaysSo) {
    Put(SlotFolder(2), SerialSlot());
    StartToTitle();
    EnterSlot(2);
    Main::SetMoney(777);
    // Permissions do not stop root, so the test means nothing while that power is held. It is set
    // aside for as long as this object lives.
    const OrdinaryRights rights;
    if (!rights.Hold())
        GTEST_SKIP() << "root's power to override permissions cannot be set aside here";
    std::filesystem::permissions(options.dataFolder, readOnly);
    const bool saved = ArchiveMgr::Instance->SaveArchive(2);
    // Given back right after the save and before the checks, so the rights are restored whatever
    // these find.
    std::filesystem::permissions(options.dataFolder, writable);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Sees("存档失败，请检查存档文件夹的权限"));
    ExpectError("Permission denied");
    EXPECT_EQ(FilesIn(SlotFolder(2)), SerialSlot());

    // The same game can save again as soon as the right is back, without a new start.
    EXPECT_TRUE(ArchiveMgr::Instance->SaveArchive(2));
    StartToTitle();
    EnterSlot(2);
    EXPECT_EQ(Main::Money(), 777);
}

TEST_F(DataFolder, ALeftoverThatCannotBeRemovedStandsInTheWayOfNoSave) {
    const OrdinaryRights rights;
    if (!rights.Hold())
        GTEST_SKIP() << "root's power to override permissions cannot be set aside here";
    for (const char* kind : {".old", ".new"}) {
        SCOPED_TRACE(kind);
        Quit();
        DiskFiles().Remove(options.dataFolder);
        Put(SlotFolder(2), SerialSlot());
        const Path leftover = SlotFolder(2).string() + kind;
        Put(leftover, DraftSlot());
        // The files inside cannot be removed now. The leftover folder itself can still be renamed,
        // because that takes rights on the folder around it.
        std::filesystem::permissions(leftover, readOnly);

        StartToTitle();
        // With the slot itself in place, a start must not take the leftover for it, whichever of
        // the two endings it has.
        EXPECT_EQ(FilesIn(SlotFolder(2)), SerialSlot());
        EnterSlot(2);
        // Two saves in a row, since the second one meets whatever the first had to leave behind.
        for (const int money : {777, 888}) {
            Main::SetMoney(money);
            EXPECT_TRUE(ArchiveMgr::Instance->SaveArchive(2)) << money;
        }
        // What could not be removed was moved to a name with discarded in it. These folders,
        // marked by a slash as their content, get the write right back so that the next start can
        // remove them.
        for (const auto& [file, bytes] : Everything(options.dataFolder))
            if (file.find("discarded") != std::string::npos && bytes == "/")
                std::filesystem::permissions(options.dataFolder / file, writable);

        StartToTitle();
        for (const auto& [file, bytes] : Everything(options.dataFolder))
            EXPECT_THAT(file, AllOf(Not(HasSubstr("discarded")), Not(HasSubstr(".old")), Not(HasSubstr(".new"))));
        EnterSlot(2);
        // The second of the two saves is the one that counts.
        EXPECT_EQ(Main::Money(), 888);
    }
}

} // namespace
} // namespace ink
