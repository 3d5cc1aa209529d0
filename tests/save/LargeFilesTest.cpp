#include <nlohmann/json.hpp>

#include "save/files/RecordDigest.h"
#include "tests/support/Process.h"
#include "tests/support/SaveTest.h"

namespace ink {
namespace {

using testing::HasSubstr;

/// Far more than the game needs, and far less than the files below: one that the game read whole would not fit.
constexpr std::size_t addressSpace = std::size_t{3} << 30;
/// Sparse, so that it takes no room on the disk.
constexpr std::uintmax_t hugeSize = std::uintmax_t{6} << 30;
constexpr const char* refused = "存档已损坏，无法载入";

/// What the driver answered, one JSON object for each command.
std::vector<nlohmann::json> Answers(Process& game, std::string_view commands) {
    game.Send(commands);
    game.CloseInput();
    std::vector<nlohmann::json> answers;
    for (std::size_t lines = std::ranges::count(commands, '\n'); answers.size() < lines;)
        answers.push_back(nlohmann::json::parse(game.ReadLine()));
    return answers;
}

/// The text that a look saw at the node whose path ends in these names, or nothing.
std::string TextAt(const nlohmann::json& look, std::string_view names) {
    for (const nlohmann::json& node : look.at("nodes"))
        if (node.contains("text") && node.at("path").get<std::string>().ends_with(names))
            return node.at("text").get<std::string>();
    return "";
}

/// The title of a slot's row, an empty one or a used one.
std::string RowTitle(const nlohmann::json& look, int slot) {
    const std::string empty = TextAt(look, fmt::format("/Slot{}/Title", slot));
    return empty.empty() ? TextAt(look, fmt::format("/Slot{}/Left/Title", slot)) : empty;
}

class LargeFiles : public SaveTest {
protected:
    /// The driver on the data folder, under the limit, answering these commands.
    std::vector<nlohmann::json> Play(std::string_view commands, const std::string& logFile) {
        Process game("inkyears-drive", {"--data-dir", options.dataFolder.string(), "--seed", "1"}, Scratch() / logFile,
                     {.addressSpace = addressSpace});
        std::vector<nlohmann::json> answers = Answers(game, commands);
        EXPECT_EQ(game.ExitCode(60), 0) << game.ErrorOutput();
        for (const nlohmann::json& answer : answers)
            EXPECT_TRUE(answer.at("ok").get<bool>()) << answer.dump() << game.ErrorOutput();
        log_ += game.ErrorOutput();
        return answers;
    }

    /// What the games of one case logged.
    std::string log_;
};

/// Every kind of file that the game reads from its data folder, far larger than any that it writes, with a career in
/// slot 1 and another in slot 2. The game is run whole, in a process of its own under a limit of its address space.
TEST_F(LargeFiles, AHugeFileIsRefusedOrSetAsideAsItsKindIsAndEveryCareerStays) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "the sanitizers reserve terabytes of address space, so no game that they watch starts under a limit "
           "of a few gigabytes";
#endif
    struct Case {
        /// Below the data folder.
        const char* file;
        /// Where the huge file is kept, or nothing where the game replaces it with a copy of its own.
        const char* keptAs;
        /// Whether slot 1 loads, and its row shows a sound summary.
        bool loads;
        bool summaryIsSound;
        /// Whether slot 2 is then saved over slot 1, once the question is answered.
        bool overwrites = false;
    };
    const Case cases[] = {
        {"archives_1/ArchiveMsg.json", "archives_1/ArchiveMsg.json.damaged", true, false},
        {"archives_1/JsonPerson.json", "archives_1/JsonPerson.json", false, true},
        {"archives_1/HouseFile.json", "archives_1/HouseFile.json", false, true},
        {"archives_1/ThemeFile.json", "archives_1/ThemeFile.json", false, true},
        {"archives_1/DraftFile.json", "archives_1/DraftFile.json.damaged", true, true},
        {"archives_1/UpdateFile.json", "archives_1/UpdateFile.json", false, true},
        {"archives_1/FinshLits.json", "archives_1/FinshLits.json", false, true},
        {"archives_1/RoleDataModel", "archives_1/RoleDataModel", false, true},
        {"archives_1/RoleDataModel.digest", "archives_1/RoleDataModel.digest", true, true},
        // Copies set aside earlier, which every save of the slot keeps.
        {"archives_1/ArchiveMsg.json.damaged", "archives_1/ArchiveMsg.json.damaged", true, true, true},
        {"archives_1/DraftFile.json.damaged", "archives_1/DraftFile.json.damaged", true, true, true},
        // What an interrupted save left beside the slot, whose summary is kept with the slot.
        {"archives_1.old/ArchiveMsg.json", "archives_1/ArchiveMsg.json.damaged", true, true},
        {"preferences.json", "preferences.json.damaged", true, true},
        // The single save of the legacy layout.
        {"JsonPerson.json", "JsonPerson.json", true, true},
        // The game's own copies of installed files, which every start replaces where they differ.
        {"theVersion.txt", nullptr, true, true},
        {"res/DataTable/taskSetting.json", nullptr, true, true},
        // A record of the legacy layout, beside the data folder, which stays where it is. Last, as nothing removes it.
        {"../dataarchives_1/RoleDataModel", "../dataarchives_1/RoleDataModel", true, true},
    };
    // Told apart by their money.
    SlotFiles first = DraftSlot();
    Edit(first, SlotFile::person, R"("Money":5000000000)", R"("Money":4000000000)");
    first[SlotFile::recordDigest] = RecordDigest(first.at(SlotFile::record), first.at(SlotFile::person));
    const SlotFiles second = SerialSlot();

    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        DiskFiles().Remove(options.dataFolder);
        Put(SlotFolder(1), first);
        Put(SlotFolder(2), second);
        const Path huge = options.dataFolder / each.file;
        std::filesystem::create_directories(huge.parent_path());
        DiskFiles().Write(huge, "");
        std::filesystem::resize_file(huge, hugeSize);
        log_.clear();

        // Slot 1 first.
        const std::vector<nlohmann::json> entering = Play("frames 30\ntap trans_continueGame\nframes 5\nlook\n"
                                                          "tap Slot1\ntap LoadBtn\nframes 5\nlook\nstate\n",
                                                          "first.log");
        const nlohmann::json& rows = entering.at(3);
        EXPECT_EQ(RowTitle(rows, 1), each.summaryIsSound ? "继续游戏" : "存档信息受损");
        EXPECT_EQ(RowTitle(rows, 2), "继续游戏");
        for (const int empty : {0, 3, 4, 5})
            EXPECT_EQ(RowTitle(rows, empty), "空存档") << empty;
        EXPECT_EQ(entering.at(8).at("money"), each.loads ? 4'000'000'000 : 600);
        EXPECT_EQ(TextAt(entering.at(7), "Toast(Clone)/TongzhiText"), each.loads ? "" : refused);

        // Then slot 2, which is saved into slot 1 only after a question.
        const std::vector<nlohmann::json> saving =
            Play(fmt::format("frames 30\ntap trans_continueGame\ntap Slot2\ntap LoadBtn\nframes 30\nstate\nback\n"
                             "frames 30\ntap Slot1\nframes 10\ntap LoadBtn\nframes 5\nlook\n{}",
                             each.overwrites ? "tap SurBtn\nframes 5\n" : ""),
                 "second.log");
        EXPECT_EQ(saving.at(5).at("money"), 5'000'000'000);
        EXPECT_THAT(TextAt(saving.at(12), "BackImg/Msg"), testing::StartsWith("是否覆盖"));
        EXPECT_EQ(TextAt(saving.at(12), "SurBtn/Text"), "确定");

        if (each.keptAs != nullptr) {
            std::error_code missing;
            EXPECT_EQ(std::filesystem::file_size(options.dataFolder / each.keptAs, missing), hugeSize) << missing;
            // The log says how large it is.
            EXPECT_THAT(log_, HasSubstr(std::to_string(hugeSize)));
        }
        // Every byte of both careers is where it was, but where the player chose to save over one.
        if (each.overwrites) {
            EXPECT_THAT(DiskFiles().Read(SlotFolder(1) / SlotFile::person), HasSubstr(R"("Money":5000000000)"));
        }
        for (const auto& [slot, files] : {std::pair<int, const SlotFiles*>{1, &first}, {2, &second}})
            for (const auto& [name, bytes] : *files) {
                if (slot == 1 && each.overwrites)
                    break;
                if (SlotFolder(slot) / name != huge) {
                    EXPECT_EQ(DiskFiles().Read(SlotFolder(slot) / name), bytes) << slot << ' ' << name;
                }
            }
    }
}

} // namespace
} // namespace ink
