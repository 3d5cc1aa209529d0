/*
 * Exercises the device layer against a real disk, a local HTTP server and processes that really
 * crash. Most tests build a small folder tree under the scratch or data folder, provoke one
 * failure, then read the disk back to see what survived. Failures are injected by subclasses of
 * DiskFiles that override a single operation, by links, or by swapping folders while a FolderLock
 * is held. Crashes run in the child process of a death test, so their only trace for the parent is
 * what they left on disk.
 */
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/BuiltInServer.h"
#include "platform/device/Beneath.h"
#include "platform/device/CrashReporter.h"
#include "platform/device/FolderLock.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

namespace ink {
namespace {

using testing::HasSubstr;
using DeviceTest = GameTest;

/// Polls until the reply is there, and returns how often it had to.
int Await(Http& http, const Http::Pending& reply) {
    // The loop has no limit of its own: it ends when the request succeeds, fails or times out, so
    // each request needs a finite timeout.
    int polls = 0;
    for (; !reply->done; ++polls) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return polls;
}

TEST_F(DeviceTest, PreferencesKeepTheirKindsAcrossARestart) {
    StartEmpty();
    TheDevice().preferences->SetInt("count", -3);
    TheDevice().preferences->SetFloat("volume", 1);
    TheDevice().preferences->SetText("list", "猫\"\n");
    // The second start stands for the restart. The test does not flush by hand, so the values must
    // reach the disk without its help.
    StartEmpty();
    const Preferences& preferences = *TheDevice().preferences;
    EXPECT_EQ(preferences.GetInt("count"), -3);
    EXPECT_EQ(preferences.GetFloat("volume"), 1);
    EXPECT_EQ(preferences.GetText("list"), "猫\"\n");
    // A float of exactly 1 must still be a float after the restart. Asking for it as an int
    // therefore gives the fallback 9, not 1.
    EXPECT_EQ(preferences.GetInt("volume", 9), 9);
}

TEST_F(DeviceTest, EveryDamagedPreferencesFileIsSetAsideUnderANameOfItsOwn) {
    DiskFiles files;
    files.CreateFolders(options.dataFolder);
    // The two numbers below overshoot their kinds: 4294967296 is 2^32 and would wrap to 0 in 32
    // bits, and 1e39 lies above the largest float, about 3.4e38.
    const std::string file = (options.dataFolder / "preferences.json").string();
    // A number that its kind cannot hold is damage too, never wrapped round or overflowed.
    const std::string damages[] = {R"({"count": 3, "cut)", R"({"count": [3]})", "[3]", R"({"count": 4294967296})",
                                   R"({"count": 1e39})"};
    for (const std::string& damage : damages) {
        files.Write(file, damage);
        StartEmpty();
        // Holds for the cut file too, where a complete count stands before the damage: nothing is
        // salvaged from a file that does not parse as a whole.
        EXPECT_FALSE(TheDevice().preferences->Has("count"));
    }
    // The first damaged file gets the bare suffix and later ones count from 2, so no earlier
    // evidence is overwritten.
    EXPECT_EQ(files.Read(file + ".damaged"), damages[0]);
    EXPECT_EQ(files.Read(file + ".damaged.2"), damages[1]);
    EXPECT_EQ(files.Read(file + ".damaged.3"), damages[2]);
    EXPECT_EQ(files.Read(file + ".damaged.4"), damages[3]);
    EXPECT_EQ(files.Read(file + ".damaged.5"), damages[4]);
}

TEST_F(DeviceTest, UnreadablePreferencesAreNotOverwritten) {
    // Only the guarded read fails. Writing and renaming still work, so nothing but the handling in
    // Preferences keeps the old scores from being replaced.
    struct Unreadable : DiskFiles {
        std::string ReadOwnFileUpTo(const Path& file, std::size_t /*limit*/) override {
            throw FileError("cannot read " + file.string());
        }
    } files;
    files.Write(Scratch() / "scores.json", R"({"best": 3})");
    Preferences preferences(files, Scratch() / "scores.json");
    preferences.SetInt("volume", 1);
    preferences.Flush();
    ExpectError("cannot read");
    // The flush was free to write the new volume, but the old bytes must live on under the
    // set-aside name.
    EXPECT_EQ(DiskFiles().Read(Scratch() / "scores.json.damaged"), R"({"best": 3})");
}

TEST_F(DeviceTest, PreferencesThatCouldNotBeWrittenAreWrittenOnceTheDiskTakesThem) {
    DiskFiles files;
    const Path folder = Scratch() / "device";
    const Path file = folder / "preferences.json";
    // Two ways to make the write fail: a plain file where the folder should be, so nothing can be
    // created below it, and a folder at the file's own path, which a file cannot replace.
    const std::function<void()> blocks[] = {
        [&] {
            files.Remove(folder);
            files.Write(folder, "a file where the folder was");
        },
        [&] { files.CreateFolders(file); },
    };
    for (const std::function<void()>& block : blocks) {
        files.Remove(folder);
        files.CreateFolders(folder);
        // Built before the block is put in place, so that loading goes well and only the later
        // write fails.
        Preferences preferences(files, file);
        block();
        preferences.SetInt("best", 7);
        preferences.Flush();
        ExpectError("preferences.json");

        files.Remove(folder);
        files.CreateFolders(folder);
        // Runs one time more than flushesBeforeRetry: that many flushes are sat out after a
        // failure, and the next one tries again.
        for (int frame = 0; frame <= Preferences::flushesBeforeRetry; ++frame)
            preferences.Flush();
        // A fresh object has to load the value from disk, so this cannot pass on what the first
        // one holds in memory.
        EXPECT_EQ(Preferences(files, file).GetInt("best"), 7);
    }
}

TEST_F(DeviceTest, AFullDiskSeesOnePreferencesWriteAWhileNotOneAFrame) {
    struct FullDisk : DiskFiles {
        void Write(const Path& file, std::string_view bytes) override {
            // Counted before the throw, so the number covers attempts and not just successful
            // writes.
            ++writes;
            if (full)
                throw FileError("cannot write " + file.string() + ": No space left on device");
            DiskFiles::Write(file, bytes);
        }
        int writes = 0;
        bool full = true;
    } disk;
    const Path file = Scratch() / "preferences.json";
    Preferences preferences(disk, file);
    preferences.SetInt("best", 7);
    preferences.Flush();
    // The flush above failed as write 1. These flushes are all skipped, and the one after them
    // makes write 2.
    for (int frame = 0; frame < Preferences::flushesBeforeRetry; ++frame)
        preferences.Flush();
    EXPECT_EQ(disk.writes, 1);
    preferences.Flush();
    EXPECT_EQ(disk.writes, 2);
    // A change is tried at once, and the same value again is no change.
    preferences.SetInt("best", 7);
    preferences.Flush();
    EXPECT_EQ(disk.writes, 2);
    // The second failure started a new wait. The changed value 8 cuts it short, so a single flush
    // is enough for write 3.
    disk.full = false;
    preferences.SetInt("best", 8);
    preferences.Flush();
    EXPECT_EQ(disk.writes, 3);
    EXPECT_EQ(Preferences(disk, file).GetInt("best"), 8);
    ExpectError("No space left");
}

TEST_F(DeviceTest, AnOwnFileIsReadOnlyWhereItStandsItselfNeverThroughALink) {
    DiskFiles files;
    const Path folder = options.dataFolder / "own";
    files.CreateFolders(folder);
    files.Write(folder / "file", "bytes");
    // The link points at a file that ReadOwnFile accepts directly, so a refusal can only be due to
    // the link.
    std::filesystem::create_symlink(folder / "file", folder / "link");
    EXPECT_EQ(files.ReadOwnFile(folder / "file"), "bytes");
    EXPECT_EQ(files.Read(folder / "link"), "bytes");
    // The disk's own refusal, not only a look before the open, so that a link swapped in afterwards is refused too.
    EXPECT_THROW(files.ReadOwnFile(folder / "link"), FileError);
}

TEST_F(DeviceTest, AGetGivesTheBodyOrAnErrorAndNeverBlocks) {
    TestServer server;
    const std::unique_ptr<Http> http = MakeNetworkHttp();
    const auto get = [&](const std::string& url, TestServer::Answer answer) {
        // The answer has to be in place before the request goes out. For the closed address and
        // the file address it is never served.
        server.SetAnswer(std::move(answer));
        const Http::Pending reply = http->Get(url, 10);
        Await(*http, reply);
        return *reply;
    };
    EXPECT_EQ(get(server.Url() + "/a", {"你好"}).body, "你好");
    EXPECT_FALSE(get(server.Url(), {"oops", 500}).Succeeded());
    // A redirect status counts as a failure, just like a server error.
    EXPECT_FALSE(get(server.Url(), {"moved", 301}).Succeeded());
    EXPECT_FALSE(get(TestServer::ClosedUrl(), {}).Succeeded());
    // A scheme other than HTTP must fail, or a URL could be used to read local files.
    EXPECT_FALSE(get("file:///etc/hostname", {}).Succeeded());

    server.SetAnswer({.hangs = true});
    const Http::Pending slow = http->Get(server.Url(), 0.5F);
    // A Poll that blocked until the timeout would end the wait after a single call, so more than
    // one poll shows that it returned while the request was still open.
    EXPECT_GT(Await(*http, slow), 1);
    EXPECT_THAT(slow->error, HasSubstr("Timeout"));
}

TEST_F(DeviceTest, AFormArrivesInOrderWithItsBytes) {
    TestServer server;
    const std::unique_ptr<Http> http = MakeNetworkHttp();
    // The length is spelled out because the text starts with a zero byte, at which a C string
    // would end. The line break and dashes resemble the start of a multipart boundary, which must
    // not split the field.
    const std::string bytes("\0\xFF\r\n--", 6);
    const Http::Pending reply = http->Post(server.Url() + "/up", {{"files[]", bytes, "Record"}, {"path", "/猫"}}, 10);
    Await(*http, reply);
    EXPECT_TRUE(reply->Succeeded());
    EXPECT_THAT(server.Requests().at(0).form, testing::ElementsAre(testing::FieldsAre("files[]", bytes, "Record"),
                                                                   testing::FieldsAre("path", "/猫", std::nullopt)));
}

TEST_F(DeviceTest, TheBuiltInServerNeverWritesOutsideItsFolder) {
    StartEmpty();
    // Each ".." becomes "_" instead of being resolved: the path turns into _/_/a and the file name
    // into _/f.
    Server().Post("/mobile.php/file/uploadNoExt", {{"files[]", "x", "../f"}, {"path", "/../../a"}}, 1);
    EXPECT_TRUE(DiskFiles().Exists(options.dataFolder / "uploads/_/_/a/_/f"));
}

TEST_F(DeviceTest, ACrashLeavesAReportWithABacktrace) {
    const Path folder = Scratch() / "crashes";
    // The reporter and the abort belong to the death test's child process. The test process
    // installs no crash handler and goes on to read the report.
    const auto crash = [&] {
        LocalCrashReporter reporter(folder);
        reporter.Start("0123456789");
        reporter.CatchCrashes();
        std::abort();
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
    // The at(0) throws if no report was written. "[0x" is the start of an address in a backtrace
    // entry.
    EXPECT_THAT(DiskFiles().Read(DiskFiles().List(folder).at(0)),
                AllOf(HasSubstr("0123456789"), HasSubstr("Aborted"), HasSubstr("[0x")));
}

TEST_F(DeviceTest, APathBelowAFolderLeadsThroughNoLinkAndNowhereAboveIt) {
    const Path held = Scratch() / "held";
    const Path outside = Scratch() / "outside";
    for (const Path& folder : {held / "a/b", outside / "b"})
        DiskFiles().CreateFolders(folder);
    for (const Path& file : {held / "a/b/file", outside / "file", outside / "b/file"})
        DiskFiles().Write(file, "bytes");
    std::filesystem::create_directory_symlink(outside, held / "a/toOutside");
    std::filesystem::create_symlink(outside / "file", held / "a/fileLink");
    std::filesystem::create_directory_symlink("a", held / "toInside");

    struct Case {
        Path path;
        int flags;
        /// What it opens, or nothing when it must be refused.
        std::optional<Path> opens;
    };
    // O_PATH gives a descriptor that merely names the folder, which is enough for the fstat below.
    const int folder = O_PATH | O_DIRECTORY;
    // Refusal does not depend on where a link leads: toInside stays within the held folder and is
    // refused as well. "a/../../outside/file" starts with a valid name and climbs out only at its
    // second "..".
    const Case cases[] = {
        {"a/b/file", O_RDONLY, held / "a/b/file"},
        {"a/./b/file", O_RDONLY, held / "a/b/file"},
        {"a/b", folder, held / "a/b"},
        {"a/b/", folder, held / "a/b"},
        {".", folder, held},
        {"a/b/missing", O_RDONLY, std::nullopt},
        {"a/toOutside/file", O_RDONLY, std::nullopt},
        {"a/toOutside/b", folder, std::nullopt},
        {"a/toOutside", folder, std::nullopt},
        {"a/fileLink", O_RDONLY, std::nullopt},
        {"toInside/b/file", O_RDONLY, std::nullopt},
        {"../outside/file", O_RDONLY, std::nullopt},
        {"a/../../outside/file", O_RDONLY, std::nullopt},
        {"..", folder, std::nullopt},
        {outside / "file", O_RDONLY, std::nullopt},
        {"/", folder, std::nullopt},
        {"", folder, std::nullopt},
    };
    // Paths are resolved from this descriptor, not from the folder's path.
    const FileDescriptor root(open(held.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_GE(root.Get(), 0);
    // Both ways of resolving run the same table, so they must agree on each path.
    for (const Resolution resolution : {Resolution::System, Resolution::NameByName}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} by {}", each.path.string(), static_cast<int>(resolution)));
            const FileDescriptor opened(OpenBeneath(root.Get(), each.path, each.flags, resolution));
            ASSERT_EQ(opened.Get() >= 0, each.opens.has_value()) << std::strerror(errno);
            if (!each.opens)
                continue;
            struct stat reached {};
            struct stat expected {};
            ASSERT_EQ(fstat(opened.Get(), &reached), 0);
            ASSERT_EQ(stat(each.opens->c_str(), &expected), 0);
            // The files all hold the same bytes, so the contents would not tell them apart; the
            // inode number does.
            EXPECT_EQ(reached.st_ino, expected.st_ino);
        }
    }
}

/// The disk, but the folder is moved away and a copy of it put at its path right before the first rename.
class DiskThatIsCopied : public DiskFiles {
public:
    // The lock goes to the base class, which ties the disk to the folder as it was when locked.
    DiskThatIsCopied(const FolderLock& lock, Path folder, Path moved)
        : DiskFiles(lock), folder_(std::move(folder)), moved_(std::move(moved)) {}

    void Rename(const Path& from, const Path& to) override {
        // The flag is set before the swap, so later renames go straight through. Moving keeps the
        // original directory, now at moved_, while folder_ names a newly made copy.
        if (!std::exchange(copied_, true)) {
            std::filesystem::rename(folder_, moved_);
            std::filesystem::copy(moved_, folder_, std::filesystem::copy_options::recursive);
        }
        DiskFiles::Rename(from, to);
    }

private:
    Path folder_;
    Path moved_;
    bool copied_ = false;
};

TEST_F(DeviceTest, AFileReplacedWhileItsFolderIsSwappedForACopyLandsInNeither) {
    const Path data = Scratch() / "data";
    const Path moved = Scratch() / "data.moved";
    // Both operations that change a file by renaming face the same swap.
    for (const bool settingAside : {false, true}) {
        SCOPED_TRACE(settingAside);
        // The previous round left both folders behind, and a leftover moved folder would get in
        // the way of the swap.
        DiskFiles().Remove(data);
        DiskFiles().Remove(moved);
        DiskFiles().CreateFolders(data);
        DiskFiles().Write(data / "preferences.json", "old");
        const FolderLock lock(data);
        DiskThatIsCopied files(lock, data, moved);
        if (settingAside)
            EXPECT_THROW(files.SetAside(data / "preferences.json", "damaged"), FolderInUse);
        else
            EXPECT_THROW(files.Replace(data / "preferences.json", "new"), FolderInUse);
        // Neither the copy nor the folder held has taken a step of the change that the other has not.
        for (const Path& folder : {data, moved})
            EXPECT_EQ(DiskFiles().Read(folder / "preferences.json"), "old") << folder;
        EXPECT_FALSE(DiskFiles().Exists(data / "preferences.json.damaged"));
    }
}

TEST_F(DeviceTest, ACrashWritesNoReportIntoADataFolderThatAnotherGameHasTaken) {
    // The round without a takeover is the control: it shows that the report is normally written,
    // so its absence in the other round means something.
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken);
        const Path data = Scratch() / "data";
        const Path moved = Scratch() / "data.moved";
        DiskFiles().Remove(data);
        DiskFiles().Remove(moved);
        DiskFiles().CreateFolders(data);
        const auto crash = [&] {
            const FolderLock lock(data);
            LocalCrashReporter reporter(data / "crashes", lock);
            reporter.CatchCrashes();
            // Declared outside the if, so that the other game's lock is still held at the abort.
            std::optional<FolderLock> theirs;
            if (taken) {
                DiskFiles().Rename(data, moved);
                DiskFiles().CreateFolders(data);
                theirs.emplace(data);
            }
            std::abort();
        };
        EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
        // After a takeover the report may land neither in the new folder at the path nor in the
        // original that was moved away.
        EXPECT_EQ(DiskFiles().Exists(data / "crashes"), !taken);
        EXPECT_FALSE(DiskFiles().Exists(moved / "crashes"));
    }
}

TEST_F(DeviceTest, ACrashWritesNoReportThroughALinkAtItsFolder) {
    const Path data = Scratch() / "data";
    const Path outside = Scratch() / "outside";
    DiskFiles().CreateFolders(data);
    DiskFiles().CreateFolders(outside);
    // The data folder itself is real and locked; only its last step, the reports folder, is a
    // link.
    std::filesystem::create_directory_symlink(outside, data / "crashes");
    const auto crash = [&] {
        const FolderLock lock(data);
        LocalCrashReporter reporter(data / "crashes", lock);
        reporter.CatchCrashes();
        std::abort();
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(DiskFiles().List(outside), testing::IsEmpty());
    // The link must also still be there, not replaced by a real folder to make room for the
    // report.
    EXPECT_EQ(DiskFiles().KindOf(data / "crashes"), EntryKind::Link);
}

} // namespace
} // namespace ink
