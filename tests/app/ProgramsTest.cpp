/*
 * Tests the finished programs from outside and the start of the game from within. Most cases lay
 * out files in a scratch folder, run a program there through the shell, and judge its exit status,
 * output and log. The test of the Chinese failure texts and the test of the assets start the game
 * in this process instead, since they need its exceptions and its loaded resources. Damage is done
 * to a copy of the assets, never to the shipped ones.
 */
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "platform/device/FolderLock.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

using testing::HasSubstr;

/// Runs the real programs, which lie beside the test program.
class ProgramsTest : public GameTest {
protected:
    struct Result {
        bool succeeded;
        std::string output;
        std::string log;
    };

    // Runs the program inside the scratch folder, so relative paths in the flags are meant from
    // there. The input reaches it through a file, and both output streams are read back
    // afterwards. A later run in the same test overwrites these files but finds the data folder as
    // the earlier run left it.
    Result Execute(const std::string& program, const std::string& flags, const std::string& input = {}) {
        DiskFiles files;
        files.Write(Scratch() / "in", input);
        // The link to the running executable leads to the folder of the programs, whatever the
        // working directory is. It exists on Linux.
        const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // The flags stand unquoted so that the shell splits them into words. INK_EMULATOR is
        // unquoted too, and vanishes from the command when it is unset.
        const std::string command =
            fmt::format("cd '{}' && SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
                        "SDL_AUDIODRIVER=none $INK_EMULATOR '{}' {} <in >out 2>log",
                        Scratch().string(), (folder / program).string(), flags);
        // Zero means that the program ended by itself with status 0; an error status or a crash
        // counts as failure.
        const bool succeeded = std::system(command.c_str()) == 0;
        return {succeeded, files.Read(Scratch() / "out"), files.Read(Scratch() / "log")};
    }

    /// A fresh copy of the shipped assets, named "installed" in the scratch folder, for a test to break.
    Path Install() {
        const Path copy = Scratch() / "installed";
        // Without this the damage done by an earlier case would carry over into the next.
        std::filesystem::remove_all(copy);
        std::filesystem::copy(options.assets, copy, std::filesystem::copy_options::recursive);
        return copy;
    }
};

TEST_F(ProgramsTest, TheGameBootsWithoutAudioOrServerAndKeepsItsKeyOutOfTheLog) {
    const Result result = Execute("inkyears", "--data-dir data --frames 20 --server http://127.0.0.1:1");
    EXPECT_TRUE(result.succeeded) << result.log;
    EXPECT_THAT(result.log, AllOf(HasSubstr("runs silent"), HasSubstr("所有文件加载成功！"), HasSubstr("load scene1")));
    // An empty log would pass this line by itself; the texts required above rule that out.
    EXPECT_THAT(result.log, Not(HasSubstr("0c9e3f7a")));
}

TEST_F(ProgramsTest, BadInputEndsWithOneMessageThatNamesIt) {
    DiskFiles files;
    files.Write(Scratch() / "cut.json", "{");
    // A misspelt key must be refused rather than ignored, and the message has to quote it.
    files.Write(Scratch() / "typo.json", R"({"sever": ""})");
    files.Write(Scratch() / "font.json", R"({"font": "missing.ttf"})");
    // The 1 << 20 = 1048576 spaces are legal between JSON tokens, so the document stays well
    // formed while the file grows beyond a mebibyte.
    files.Write(Scratch() / "vast.json",
                R"({"forumLink": "https://example.org/forum")" + std::string(1 << 20, ' ') + "}");
    // Each pair holds the flags and the text that the log must contain.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"--data-dir data --colour", "--colour"},
        {"--data-dir cut.json/data", "cut.json/data"},
        {"--data-dir data --assets nowhere", "nowhere"},
        {"--data-dir data --settings absent.json", "absent.json"},
        {"--data-dir data --settings cut.json", "cut.json"},
        {"--data-dir data --settings typo.json", "sever"},
        {"--data-dir data --settings font.json", "missing.ttf"},
        {"--data-dir data --settings vast.json", "vast.json"}};
    for (const auto& [flags, named] : cases) {
        // The limit of frames lets a run that wrongly starts end by itself, so the test fails
        // instead of hanging.
        const Result result = Execute("inkyears", flags + " --frames 5");
        EXPECT_FALSE(result.succeeded) << flags;
        EXPECT_THAT(result.log, HasSubstr(named));
    }
}

TEST_F(ProgramsTest, EverySettingIsCheckedForItsTypeAndRangeAndTheMessageNamesIt) {
    // The values are raw JSON, so a string brings its own quotes. 18446744073709551615 is the
    // largest unsigned 64-bit number and would become -1 if forced into a signed one; 6 is one
    // past the last poster; and a list of four links falls short of the five posters.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"posterNumber", "99999999999999999999"},
        {"posterNumber", "18446744073709551615"},
        {"posterNumber", "-1"},
        {"posterNumber", "6"},
        {"posterNumber", "2.5"},
        {"posterNumber", R"("3")"},
        {"server", "7"},
        {"server", R"("game.example.org")"},
        {"font", R"("")"},
        {"gameChannel", R"("vendel")"},
        {"pushChannel", "null"},
        {"chatGroupKey", R"("k7Qm2XwP9dLr4TnB6vYc1HsJ8fGz3Na")"},
        {"chatGroupKey", R"("k7Qm2XwP9dLr4TnB6vYc1HsJ8fGz3Na!")"},
        {"crashReporterId", R"("5B18D0E2A7")"},
        {"posterLinks", R"(["a", "b", "c", "d"])"},
        {"plazorPosterLinks", R"(["a", "b", "c", "d", 5])"},
        {"forumLink", "{}"},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key + ": " + value);
        // Doubled braces stand for single ones in the format, so posterNumber and 6 give
        // {"posterNumber": 6}.
        DiskFiles().Write(Scratch() / "bad.json", fmt::format(R"({{"{}": {}}})", key, value));
        const Result result = Execute("inkyears", "--data-dir data --settings bad.json --frames 5");
        EXPECT_FALSE(result.succeeded);
        EXPECT_THAT(result.log, AllOf(HasSubstr("bad.json"), HasSubstr('"' + key + "\" must be")));
        // The version file must not appear, which shows that the settings are refused before the
        // game writes it.
        EXPECT_FALSE(std::filesystem::exists(Scratch() / "data" / "theVersion.txt"));
    }
}

TEST_F(ProgramsTest, ABrokenInstallationStopsTheStartWithAMessageThatNamesTheFile) {
    DiskFiles files;
    // Returns a step that is run later, on a fresh copy of the assets. The text is captured by
    // value because the parameter is gone by then; the literal it points to lives on.
    const auto writeTemplate = [&](const char* text) {
        return [&files, text](const Path& assets) { files.Write(assets / "templates/Broken.xml", text); };
    };
    const auto removeTemplate = [](const char* path) {
        return [path](const Path& assets) { std::filesystem::remove(assets / "templates" / path); };
    };
    // The table stays valid JSON and the new row merely names a picture that does not exist, so
    // only a check of the table against the pictures can find it.
    const auto addItemNamingNoPicture = [&files](const Path& assets) {
        const Path table = assets / "res/DataTable/itemSetting.json";
        nlohmann::json rows = nlohmann::json::parse(files.Read(table));
        rows.push_back({{"id", "99999"}, {"uiName", "nowhere"}});
        files.Write(table, rows.dump());
    };
    const std::vector<std::pair<std::function<void(const Path&)>, std::vector<std::string>>> cases{
        {writeTemplate("<Node name=\"Broken\">\n  <Image picture=\"Main/bg_chuangzuo\">\n</Node>\n"),
         {"templates/Broken.xml:3"}},
        {writeTemplate("<Node name=\"Broken\">\n  <Image picture=\"Nowhere/none\"/>\n</Node>\n"),
         {"templates/Broken.xml:2", "Nowhere/none"}},
        {writeTemplate("<Node name=\"Broken\">\n  <Component type=\"AudioSource\" clip=\"nowhere\"/>\n</Node>\n"),
         {"templates/Broken.xml:2", "nowhere"}},
        {addItemNamingNoPicture, {"installed/res/DataTable/itemSetting.json", "ICON/item/nowhere"}},
        {[&files](const Path& assets) { files.Write(assets / "texts/Letter.json", R"({"Letter": [{"title": )"); },
         {"installed/texts/Letter.json"}},
        {removeTemplate("UIPanel/CloneItem.xml"), {"installed/templates/UIPanel/CloneItem.xml"}},
        {removeTemplate("UIPanel/OpNoticePanel.xml"), {"installed/templates/UIPanel/OpNoticePanel.xml"}},
        // Code opens these two only once a mini-game is played.
        {removeTemplate("SmallGame/LianLianKan.xml"),
         {R"(the game opens the template "SmallGame/LianLianKan")", "installed/templates/SmallGame/LianLianKan.xml"}},
        {removeTemplate("SmallGame/img_mouse.xml"),
         {R"(the game opens the template "SmallGame/img_mouse")", "installed/templates/SmallGame/img_mouse.xml"}},
        {[&files](const Path& assets) { files.Write(assets / "style.xml", "<Node name=\"Broken\"/>\n"); },
         {"style.xml:1", "<Styles>"}},
        {[&files](const Path& assets) {
             const std::string sheet = files.Read(assets / "style.xml");
             // Puts the foreign element just before the closing tag, so the sheet is still
             // well-formed XML and the complaint must be about the element.
             files.Write(assets / "style.xml", sheet.substr(0, sheet.rfind("</Styles>")) + "<Button/></Styles>");
         },
         {"style.xml:", "not <Button>"}},
    };
    for (const auto& [breakInstallation, named] : cases) {
        SCOPED_TRACE(named.front());
        breakInstallation(Install());
        const Result result = Execute("inkyears", "--data-dir data --assets installed --frames 5");
        EXPECT_FALSE(result.succeeded);
        for (const std::string& name : named)
            EXPECT_THAT(result.log, HasSubstr(name));
        // Failing is not enough: the fault must be found before the files are reported as loaded.
        EXPECT_THAT(result.log, Not(HasSubstr("所有文件加载成功！"))) << "the boot began";
    }
}

TEST_F(ProgramsTest, AStartThatCannotGoOnTellsThePlayerWhyAndWhereInChinese) {
    struct Case {
        const char* what;
        std::function<void()> breakTheStart;
        std::string says;
        /// The file or folder that the text names.
        std::function<Path()> names;
    };
    // Declared outside the cases so that the lock outlives the step that takes it and is still
    // held during the start.
    std::optional<FolderLock> otherGame;
    // The path is given as a function because a step may change the options; it is asked for only
    // after the step has run.
    const Case cases[] = {
        {"a data folder below a file",
         [&] {
             // A plain file stands where a folder is needed, so the data folder below it can't be
             // created.
             DiskFiles().Write(Scratch() / "file", "");
             options.dataFolder = Scratch() / "file/data";
         },
         "存档文件夹无法使用，游戏无法启动。\n原因：这条路径上有一项不是文件夹。", [&] { return options.dataFolder; }},
        {"a link in place of the tables' folder",
         [&] {
             DiskFiles().CreateFolders(options.dataFolder);
             // The link leads to an existing folder, so the start must fail because it is a link
             // and not because its target is absent.
             std::filesystem::create_directory_symlink(Scratch(), options.dataFolder / "res");
         },
         "存档文件夹无法使用，游戏无法启动。\n原因：下面这一项是一个链接，游戏不经由链接读写文件。",
         [&] { return options.dataFolder / "res"; }},
        {"another game on the data folder",
         [&] {
             DiskFiles().CreateFolders(options.dataFolder);
             otherGame.emplace(options.dataFolder);
         },
         "另一个游戏正在使用存档文件夹，请先关闭那个游戏。", [&] { return options.dataFolder; }},
        {"a template missing",
         [&] {
             options.assets = Install();
             std::filesystem::remove(options.assets / "templates/UIPanel/CloneItem.xml");
         },
         "游戏文件缺失或无法读取，请重新安装游戏。",
         [&] { return options.assets / "templates/UIPanel/CloneItem.xml"; }},
    };
    const Options usual = options;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The order matters: the running game is ended first, then the usual options return, so
        // that the folder removed next is the usual data folder and not one set by the case
        // before.
        Quit();
        options = usual;
        DiskFiles().Remove(options.dataFolder);
        each.breakTheStart();
        try {
            StartToTitle();
            // Reached only if the start did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "the game started";
        } catch (const FatalError& failure) {
            // The text shown is the reason, an empty line and then the path.
            EXPECT_EQ(StartFailureText(failure), each.says + "\n\n" + each.names().string());
        }
        // Releases the folder before the next round removes it.
        otherGame.reset();
        ForgiveErrors("");
    }
    options = usual;
}

TEST_F(ProgramsTest, APictureThatCannotBeReadIsLoggedOnceAndLeftOutAndTheGameGoesOn) {
    // The length is given because the text contains a zero byte: 9 bytes up to and including it,
    // plus 7 for the word, make 16. Without the length the string would end after 8.
    DiskFiles().Write(Install() / "pictures/Post/adpost.svg", std::string("\x89PNG\r\n\x1a\n\0garbage", 16));
    const Result result = Execute("inkyears-drive", "--data-dir data --assets installed --seed 1",
                                  "frames 10\ntap trans_startGame\ntap Penname/InputField\ntype 追风的猫\n"
                                  "tap btn_create\nframes 600\nstate\nshot main.png\nframes 600\nstate\n");
    EXPECT_TRUE(result.succeeded) << result.log;
    const std::vector<std::string> answers = Split(result.output, '\n');
    // Ten commands give ten answers, and the newline after the last one adds an empty piece. The
    // assertion also guards the indexing below.
    ASSERT_EQ(answers.size(), 11U) << result.output;
    // Entries 6 and 9 answer the two state commands. Both must report one error, so another 600
    // frames may not log the picture again.
    for (const std::size_t state : {6U, 9U})
        EXPECT_THAT(answers[state], HasSubstr(R"("scene":"Sence_1","errors":1,"year":1)"));
    EXPECT_THAT(result.log, HasSubstr("installed/pictures/Post/adpost.svg: not an SVG picture"));
    EXPECT_THAT(DiskFiles().Read(Scratch() / "main.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineWithOneLineOfJson) {
    const Result result = Execute("inkyears-drive", "--data-dir data --seed 1",
                                  "frames 10\nstate\nlook\ntap Nothing\nframes many\nfly\nshot title.png\n");
    EXPECT_TRUE(result.succeeded) << result.log;
    const auto refused = testing::StartsWith(R"({"ok":false,"error":")");
    // Seven commands give seven answers and a final empty piece. The three refusals belong to a
    // node that does not exist, a count that is no number and an unknown command; the driver goes
    // on after each and still succeeds.
    EXPECT_THAT(Split(result.output, '\n'),
                testing::ElementsAre(R"({"ok":true})", HasSubstr(R"("scene":"Sence_1","errors":0)"),
                                     HasSubstr(R"(Quit/Text","text":"退出","rect":[144,872,252,46],"tappable":true)"),
                                     refused, refused, refused, R"({"ok":true})", ""));
    EXPECT_THAT(DiskFiles().Read(Scratch() / "title.png"), testing::StartsWith("\x89PNG"));
}

/// Where two reports of the bot differ: each line that differs and, where both lines are JSON objects, each figure.
std::string Differences(const std::string& expected, const std::string& got) {
    const std::vector<std::string> wanted = Split(expected, '\n');
    const std::vector<std::string> played = Split(got, '\n');
    std::string differences;
    // Runs to the end of the longer report, so missing and surplus lines count as differences too.
    for (std::size_t line = 0; line < std::max(wanted.size(), played.size()); ++line) {
        const std::string want = line < wanted.size() ? wanted[line] : "(no line)";
        const std::string have = line < played.size() ? played[line] : "(no line)";
        if (want == have)
            continue;
        // Written before the figures are compared, so lines that differ merely in spacing or key
        // order still leave a non-empty result.
        differences += fmt::format("line {}:\n", line + 1);
        // With exceptions turned off, text that is not JSON gives a value that is no object, and
        // the two lines are then printed whole.
        const auto before = nlohmann::json::parse(want, nullptr, false);
        const auto after = nlohmann::json::parse(have, nullptr, false);
        if (!before.is_object() || !after.is_object()) {
            differences += fmt::format("  expected {}\n  got      {}\n", want, have);
            continue;
        }
        // The union of both sets of keys, so a figure found on one side alone is reported against
        // "nothing". For {"a":1,"b":2} and {"a":1,"b":3} only b is listed.
        nlohmann::json keys = before;
        keys.update(after);
        for (const auto& [key, ignored] : keys.items()) {
            const auto figure = [&key](const nlohmann::json& report) {
                // The test for the key is needed, as reading an absent key from a constant object
                // is undefined.
                return report.contains(key) ? report[key].dump() : "nothing";
            };
            if (figure(before) != figure(after))
                differences += fmt::format("  {}: expected {}, got {}\n", key, figure(before), figure(after));
        }
    }
    return differences;
}

using RecordedGameTest = ProgramsTest;

/// One seeded year as the bot played it when the game last changed on purpose, so that a change that was not meant
/// shows. docs/tools.md says how to renew the record.
TEST_F(RecordedGameTest, ASteadyYearFromSeedOnePlaysAsRecorded) {
    const Result result = Execute("inkyears-bot", "--data-dir data --policy steady --seed 1 --years 1");
    EXPECT_TRUE(result.succeeded) << result.log;
    const std::string recorded = DiskFiles().Read(SourceFolder() / "tests/fixtures/records/steady-year-seed-1.json");
    // The whole output is compared, so any changed figure, line or format shows up here.
    const std::string differences = Differences(recorded, result.output);
    EXPECT_TRUE(differences.empty()) << "The year no longer plays as recorded:\n" << differences;
}

using AssetsTest = GameTest;

// Turns files into resource names: Post/adpost.svg below the folder becomes Post/adpost. The order
// is whatever the file system gives.
std::vector<std::string> ResourcesIn(const Path& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            paths.push_back(entry.path().lexically_relative(folder).replace_extension());
    return paths;
}

TEST_F(AssetsTest, EveryTemplateBuildsAndEveryPictureLoads) {
    StartToTitle();
    Node& holder = CreateNode("Holder");
    for (const std::string& path : ResourcesIn(options.assets / "templates"))
        EXPECT_NO_THROW(App().GetRuntime().GetTemplates().Build(TemplateOfTest::Named(path), holder)) << path;
    // Keeps the test from passing on an empty or nearly empty folder, where the loop above would
    // check next to nothing.
    EXPECT_GT(holder.ChildCount(), 10);
    for (const std::string& path : ResourcesIn(options.assets / "pictures"))
        EXPECT_NE(TheAssets().FindPicture(path), nullptr) << path;
}

} // namespace
} // namespace ink
