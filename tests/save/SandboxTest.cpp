#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <nlohmann/json.hpp>

#include "tests/support/Process.h"
#include "tests/support/SaveTest.h"

namespace ink {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Creates an author, reads the welcome, lets the clock run for a while, tells the state and saves into slot 1.
constexpr const char* creatingPlayingAndSaving =
    "frames 10\ntap trans_startGame\ntap Penname/InputField\ntype 甲先生\ntap btn_create\nframes 30\n"
    "tap Sheet/next\nframes 30\ntap Sheet/next\nframes 30\ntap Sheet/next\nframes 30\ntap Sheet/next\nframes 30\n"
    "frames 900\nstate\nback\nframes 30\ntap Slot1\nframes 10\ntap LoadBtn\nframes 5\nlook\n";
constexpr const char* loadingSlot1 = "frames 10\ntap trans_continueGame\ntap Slot1\ntap LoadBtn\nframes 5\nstate\n";
/// Loads the career in slot 2, saves it into slot 1 and looks at the screen.
constexpr const char* savingSlot2IntoSlot1 = "frames 10\ntap trans_continueGame\ntap Slot2\ntap LoadBtn\nframes 30\n"
                                             "back\nframes 30\ntap Slot1\nframes 10\ntap LoadBtn\nframes 5\nlook\n";

/// The whole game, in a process of its own, under a system-call filter that answers openat2 with the error of the
/// parameter, as container and application sandboxes do.
class Sandbox : public SaveTest, public testing::WithParamInterface<int> {
protected:
    struct Run {
        int exitCode;
        /// Its answers, one a line.
        std::vector<std::string> answers;
        std::string log;
    };

    void SetUp() override {
        SaveTest::SetUp();
        // An emulator of another machine makes the calls of its own machine, which the filter is not written for.
        if (const char* emulator = std::getenv("INK_EMULATOR"); emulator != nullptr && *emulator != '\0')
            GTEST_SKIP() << "the system-call filter is written for this machine's calls";
    }

    Run Play(const std::string& commands) const {
        Process game("inkyears-drive", {"--data-dir", options.dataFolder.string()}, Scratch() / "sandboxed.log",
                     {.openat2Error = GetParam()});
        game.Send(commands);
        game.CloseInput();
        Run run{};
        try {
            for (;;)
                run.answers.push_back(game.ReadLine());
        } catch (const std::runtime_error&) {
            // The game has ended its output.
        }
        const std::optional<int> code = game.ExitCode(60);
        run.exitCode = code.value_or(-1);
        run.log = game.ErrorOutput();
        return run;
    }

    /// The last answer to a "state".
    static nlohmann::json State(const Run& run) {
        for (auto answer = run.answers.rbegin(); answer != run.answers.rend(); ++answer)
            if (answer->find(R"("scene")") != std::string::npos)
                return nlohmann::json::parse(*answer);
        ADD_FAILURE() << "no state was told";
        return nlohmann::json::object();
    }
};

TEST_P(Sandbox, TheGameStartsPlaysSavesAndLoads) {
    const Run first = Play(creatingPlayingAndSaving);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_THAT(first.log, AllOf(HasSubstr("opened one name at a time"), HasSubstr(std::strerror(GetParam()))));
    for (const std::string& answer : first.answers)
        EXPECT_THAT(answer, HasSubstr(R"("ok":true)"));
    const nlohmann::json played = State(first);
    EXPECT_EQ(played.value("errors", -1), 0);
    // The clock has run: a new game begins at 20:00 on the first day.
    EXPECT_EQ(played.value("day", 0), 2);
    ASSERT_FALSE(first.answers.empty());
    EXPECT_THAT(first.answers.back(), HasSubstr("存档时间"));
    EXPECT_THAT(FilesIn(SlotFolder(1)).at(SlotFile::person), HasSubstr("甲先生"));

    const Run second = Play(loadingSlot1);
    ASSERT_EQ(second.exitCode, 0) << second.log;
    const nlohmann::json loaded = State(second);
    EXPECT_EQ(loaded.value("scene", ""), "Sence_1");
    EXPECT_EQ(loaded.value("errors", -1), 0);
    for (const char* key : {"year", "month", "day", "hour", "money"})
        EXPECT_EQ(loaded.value(key, -1), played.value(key, -2)) << key;
}

TEST_P(Sandbox, ALinkAtAnyFolderInTheDataFolderIsRefusedAndNamed) {
    struct Case {
        /// Where the link stands, below the data folder.
        const char* link;
        /// Whether the start stops because of it, or else whether the save into slot 1 fails.
        bool stopsTheStart;
        bool failsTheSave;
    };
    const Case cases[] = {
        {"res", true, false},
        {"res/DataTable", true, false},
        {"archives_0", false, false},
        {"archives_1", false, true},
        {"archives_3", false, false},
        {"archives_1.new", false, false},
        // With no slot folder beside it, it is taken for the old folder of a save cut short, and put in its place.
        {"archives_1.old", false, true},
    };
    // Named as the files that the game writes, so that any that it wrote or read through the link would show.
    const Path outside = Scratch() / "outside";
    Put(outside, {{SlotFile::summary, "outside"},
                  {SlotFile::person, "outside"},
                  {"taskSetting.json", "outside"},
                  {"theVersion.txt", "outside"}});
    const auto outsideBefore = EverythingAsItStands(outside);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        DiskFiles().Remove(options.dataFolder);
        Put(SlotFolder(2), SerialSlot());
        const Path link = options.dataFolder / each.link;
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_directory_symlink(outside, link);

        const Run run = Play(savingSlot2IntoSlot1);
        EXPECT_EQ(run.exitCode, each.stopsTheStart ? 1 : 0) << run.log;
        if (each.stopsTheStart) {
            // It names the link and where it stands, the same whichever way the game opens its files.
            EXPECT_THAT(run.log,
                        AllOf(HasSubstr(link.string() + " is a link to " + outside.string()),
                              Not(HasSubstr("Too many levels of symbolic links")), Not(HasSubstr("Not a directory"))));
        } else {
            ASSERT_FALSE(run.answers.empty());
            EXPECT_EQ(run.answers.back().find("存档失败，存档文件夹里有游戏没有写过的文件") != std::string::npos,
                      each.failsTheSave);
        }

        EXPECT_EQ(EverythingAsItStands(outside), outsideBefore);
        const auto after = EverythingAsItStands(options.dataFolder);
        if (after.contains(each.link)) {
            EXPECT_EQ(after.at(each.link), "-> " + outside.string());
        }
        for (const auto& [file, bytes] : after)
            EXPECT_NE(bytes, "outside") << file;
        EXPECT_EQ(FilesIn(SlotFolder(2)), SerialSlot());
    }
}

std::string ErrorName(const testing::TestParamInfo<int>& info) {
    switch (info.param) {
    case ENOSYS:
        return "ENOSYS";
    case EPERM:
        return "EPERM";
    case EACCES:
        return "EACCES";
    default:
        return "EINVAL";
    }
}

INSTANTIATE_TEST_SUITE_P(Openat2Refused, Sandbox, testing::Values(ENOSYS, EPERM, EACCES, EINVAL), ErrorName);

} // namespace
} // namespace ink
