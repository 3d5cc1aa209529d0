#include <chrono>
#include <random>
#include <regex>
#include <thread>

#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "platform/device/LargestFiles.h"
#include "save/files/RecordDigest.h"
#include "save/record/RoleDataModel.h"
#include "save/slots/ArchiveMgr.h"
#include "save/slots/SlotStore.h"
#include "tests/support/Process.h"
#include "tests/support/SaveTest.h"

namespace ink {
namespace {

using testing::HasSubstr;
using testing::IsSubsetOf;

/// The name of a slot folder of the legacy layout, in the folder that holds the data folder.
Path LegacyName(int slot) { return fmt::format("dataarchives_{}", slot); }

/// Renames every file to the name that the move of the legacy layout sets it aside under.
SlotFiles SetAside(const SlotFiles& files, const char* reason) {
    SlotFiles renamed;
    for (const auto& [name, bytes] : files)
        renamed[fmt::format("{}.{}", name, reason)] = bytes;
    return renamed;
}

SlotFiles Without(SlotFiles files, std::initializer_list<const char*> names) {
    for (const char* name : names)
        files.erase(name);
    return files;
}

SlotFiles With(SlotFiles files, const SlotFiles& more) {
    for (const auto& [name, bytes] : more)
        files[name] = bytes;
    return files;
}

class LegacyLayout : public SaveTest {
protected:
    /// A career whose every file holds bytes that no other career's file holds, saved by the game with its digest.
    static SlotFiles Career(int number) {
        SlotFiles files = SerialSlot();
        const std::string name = PenName(number);
        Edit(files, SlotFile::person, "墨客", name);
        Edit(files, SlotFile::summary, R"(\u58a8\u5ba2)", name);
        Edit(files, SlotFile::house, R"("HouseJindu":100)", fmt::format(R"("HouseJindu":{})", 100 + number));
        Edit(files, SlotFile::themes, R"("SCP")", fmt::format(R"("SCP","{}")", name));
        Edit(files, SlotFile::book, "山河旧梦", "山河旧梦" + name);
        Edit(files, SlotFile::finishedBooks, "第1本小说", name + "的书");
        RoleData::RoleInfo record;
        record.ParseFromString(files.at(SlotFile::record));
        record.set_id(static_cast<std::uint64_t>(number));
        files[SlotFile::record] = record.SerializeAsString();
        files[SlotFile::recordDigest] = RecordDigest(files[SlotFile::record], files[SlotFile::person]);
        return files;
    }
    static std::string PenName(int number) { return fmt::format("Career{}", number); }

    /// A slot of the legacy layout: the game's files, but the record, which lies beside the data folder, and a digest.
    static SlotFiles JsonOf(int number) { return Without(Career(number), {SlotFile::record, SlotFile::recordDigest}); }
    /// The single save of the legacy layout, at the top of the data folder: no summary, and a file of scores.
    static SlotFiles SingleSave(int number) {
        SlotFiles files = Without(JsonOf(number), {SlotFile::summary});
        files[SlotFile::legacyScores] = fmt::format(R"([{{"Name":"{}"}}])", PenName(number));
        return files;
    }
    static std::string RecordOf(int number) { return Career(number).at(SlotFile::record); }
    /// Another record of the same career, as an earlier save of it held.
    static std::string OlderRecordOf(int number) {
        RoleData::RoleInfo record;
        record.ParseFromString(RecordOf(number));
        record.set_identified(true);
        return record.SerializeAsString();
    }

    void PutSingleSave(int number) const {
        for (const auto& [name, bytes] : SingleSave(number))
            DiskFiles().Write(options.dataFolder / name, bytes);
    }
    Path Legacy(int slot) const { return Scratch() / LegacyName(slot); }
    void PutLegacyRecord(int slot, const std::string& bytes) const { Put(Legacy(slot), {{SlotFile::record, bytes}}); }
    /// A career outside the data folder, to which links point.
    Path Outside() const { return Scratch() / "outside"; }

    /// The bytes of every regular file beside and below the data folder, none read through a link.
    std::multiset<std::string> AllBytes() const {
        std::multiset<std::string> bytes;
        for (const auto& [name, content] : EverythingAsItStands(Scratch()))
            if (content != "/" && !content.starts_with("-> "))
                bytes.insert(content);
        return bytes;
    }

    /// What stands beside the data folder, as it stands.
    std::map<std::string, std::string> LegacyEntries() const {
        std::map<std::string, std::string> entries = EverythingAsItStands(Scratch());
        std::erase_if(entries, [](const auto& entry) { return !entry.first.starts_with("dataarchives_"); });
        return entries;
    }

    /// Whether the file is of that career: by its bytes, but a summary by the pen name in it, a record by its id, and a
    /// digest by its first lines.
    static bool IsOf(int number, const std::string& name, const std::string& bytes) {
        static const std::vector<SlotFiles> careers = [] {
            std::vector<SlotFiles> all;
            for (int each = 1; each <= careerCount; ++each)
                all.push_back(With(Career(each), SingleSave(each)));
            return all;
        }();
        const SlotFiles& career = careers.at(static_cast<std::size_t>(number - 1));
        if (name == SlotFile::summary)
            return bytes.find(fmt::format(R"("roleName":"{}")", PenName(number))) != std::string::npos;
        if (RoleData::RoleInfo record; name == SlotFile::record)
            return record.ParseFromString(bytes) && record.id() == static_cast<std::uint64_t>(number);
        if (name == SlotFile::recordDigest)
            return career.at(name).starts_with(bytes);
        return career.contains(name) && career.at(name) == bytes;
    }

    static std::string OwnerOf(const std::string& name, const std::string& bytes) {
        for (int number = 1; number <= careerCount; ++number)
            if (IsOf(number, name, bytes))
                return PenName(number);
        return "nobody";
    }

    /// The files of a slot that the game loads, each of which is of one and the same career.
    void ExpectOneCareerIn(const Path& folder) const {
        std::set<std::string> owners;
        for (const auto& [name, bytes] : FilesIn(folder))
            if (!SlotFile::IsSetAside(name))
                owners.insert(OwnerOf(name, bytes));
        EXPECT_LE(owners.size(), 1U) << folder << testing::PrintToString(owners);
        EXPECT_FALSE(owners.contains("nobody")) << folder;
    }

    static constexpr int careerCount = 6;
};

TEST_F(LegacyLayout, MovesOnlyWhatIsACareersOwnAndLosesNoByteOfAny) {
    // Career 1 is in slot 1; career 2 lies outside; career 3 was deleted from slot 1; career 4 is the single save.
    const SlotFiles inSlot = Career(1);
    const SlotFiles withoutDigest = Without(inSlot, {SlotFile::recordDigest});
    const SlotFiles twoLines = With(Without(inSlot, {SlotFile::recordDigest}),
                                    {{SlotFile::recordDigest, DigestOfTwoLines(inSlot.at(SlotFile::recordDigest))}});
    const SlotFiles legacyEra = JsonOf(1);
    const SlotFiles deleted = {{SlotFile::record, RecordOf(3)},
                               {SlotFile::recordDigest, Career(3).at(SlotFile::recordDigest)}};
    const SlotFiles single = SingleSave(4);
    const std::string record = RecordOf(4);
    const std::string own = RecordOf(1);
    const std::string older = OlderRecordOf(1);
    const auto cut = [&](std::size_t length) { return own.substr(0, length); };
    const Path outsideSlot = Outside() / "archives_1";
    struct Case {
        std::string what;
        /// What slot 1 holds, and what lies beside the data folder: a record there, a link, or the single save.
        SlotFiles slot;
        std::optional<std::string> legacy;
        std::pair<Path, Path> link;
        bool single;
        /// What slot 1 then holds but its summary, and which of its files are set aside.
        SlotFiles game;
        SlotFiles setAside;
        /// Whether what lies beside the data folder stays as it stands, or its record goes.
        bool stays;
        /// The career that loads from slot 1, and its record's id; 0 for a new record.
        int loads;
        std::uint64_t recordId;
    };
    // Nothing moves past a link, whatever it points to, nor what is no whole record: slot 1 stays as it is.
    const std::pair<Path, Path> links[] = {
        {Legacy(1), outsideSlot},
        {Legacy(1), "outside/archives_1"},
        {Legacy(1), outsideSlot / SlotFile::record},
        {Legacy(1), Outside() / "nothing"},
        {Legacy(1) / SlotFile::record, outsideSlot / SlotFile::record},
        {Legacy(1) / SlotFile::record, "../outside/archives_1/RoleDataModel"},
        {Legacy(1) / SlotFile::record, outsideSlot},
        {Legacy(1) / SlotFile::record, Outside() / "nothing"},
    };
    std::vector<Case> cases;
    const auto add = [&](std::string what, const SlotFiles& slot, std::optional<std::string> legacy,
                         std::pair<Path, Path> link, bool single, const SlotFiles& game, const SlotFiles& setAside,
                         bool stays, int loads, std::uint64_t recordId) {
        cases.push_back({std::move(what), slot, std::move(legacy), std::move(link), single, game, setAside, stays,
                         loads, recordId});
    };
    const SlotFiles legacyGame = Without(legacyEra, {SlotFile::summary});
    for (const auto& link : links)
        add(fmt::format("a link at {} to {}", link.first.filename().string(), link.second.string()), legacyEra, {},
            link, false, legacyGame, {}, true, 1, 0);
    const std::pair<const char*, std::string> unsound[] = {
        {"garbage", "\xff\xfe garbage \x01\x02"},
        {"a record cut inside a field", cut(own.size() - 1)},
        {"a record cut between two of its parts", cut(4)},
    };
    const SlotFiles withoutDigestGame = Without(withoutDigest, {SlotFile::summary});
    for (const auto& [what, bytes] : unsound)
        add(what, withoutDigest, bytes, {}, false, withoutDigestGame, {}, true, 1, 1);
    const SlotFiles superseded{{"RoleDataModel.superseded", older}};
    add("a record beside the slot of the legacy layout that it belongs to", legacyEra, own, {}, false,
        With(legacyGame, {{SlotFile::record, own}}), {}, false, 1, 1);
    add("a record beside a slot that the game has saved since", inSlot, older, {}, false,
        Without(inSlot, {SlotFile::summary}), superseded, false, 1, 1);
    add("the same beside a digest of two lines", twoLines, older, {}, false, Without(twoLines, {SlotFile::summary}),
        superseded, false, 1, 1);
    add("a record beside a slot whose own has no digest", withoutDigest, older, {}, false,
        With(withoutDigestGame, {{SlotFile::record, older}}), {{"RoleDataModel.replaced", own}}, false, 1, 1);
    add("a single save and its record beside a deleted slot", deleted, record, {}, true,
        With(single, {{SlotFile::record, record}}), SetAside(deleted, SlotFile::replaced), false, 4, 4);
    add("a single save without a record beside a deleted slot", deleted, {}, {}, true, single,
        SetAside(deleted, SlotFile::replaced), true, 4, 0);
    add("a single save and its record beside a used slot", inSlot, record, {}, true,
        With(single, {{SlotFile::record, record}}), SetAside(inSlot, SlotFile::replaced), false, 4, 4);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Quit();
        for (const Path& folder : {Scratch() / "data", Legacy(1), Outside()})
            DiskFiles().Remove(folder);
        Put(outsideSlot, Career(2));
        Put(SlotFolder(1), each.slot);
        if (each.legacy)
            PutLegacyRecord(1, *each.legacy);
        if (const auto& [at, to] = each.link; !at.empty()) {
            std::filesystem::create_directories(at.parent_path());
            std::filesystem::create_symlink(to, at);
        }
        if (each.single)
            PutSingleSave(4);
        const auto outsideBefore = EverythingAsItStands(Outside());
        const auto legacyBefore = LegacyEntries();
        const std::multiset<std::string> bytesBefore = AllBytes();

        StartToTitle();
        const auto after = EverythingAsItStands(options.dataFolder);
        EXPECT_EQ(EverythingAsItStands(Outside()), outsideBefore);
        EXPECT_THAT(bytesBefore, IsSubsetOf(AllBytes()));
        for (int slot = 0; slot < ArchiveMgr::slotCount; ++slot)
            ExpectOneCareerIn(SlotFolder(slot));
        SlotFiles game;
        SlotFiles setAside;
        for (const auto& [name, bytes] : GameIn(1))
            (SlotFile::IsSetAside(name) ? setAside : game)[name] = bytes;
        EXPECT_EQ(game, each.game);
        EXPECT_EQ(setAside, each.setAside);
        if (each.stays)
            EXPECT_EQ(LegacyEntries(), legacyBefore);
        else
            EXPECT_THAT(FilesIn(Legacy(1)), testing::IsEmpty());
        EXPECT_FALSE(DiskFiles().Exists(options.dataFolder / SlotFile::person));

        StartToTitle();
        EXPECT_EQ(EverythingAsItStands(options.dataFolder), after);
        EnterSlot(1);
        EXPECT_EQ(Role::Name, PenName(each.loads));
        if (RoleDataModel::Instance().InitOk)
            EXPECT_EQ(RoleDataModel::Instance().Record().id(), each.recordId);
        else
            ADD_FAILURE() << "slot 1 does not load";
    }
}

/// The bytes of the regular files in the folder itself, none read through a link.
std::multiset<std::string> BytesIn(const Path& folder) {
    std::multiset<std::string> bytes;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder)))
        return bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink())
            bytes.insert(DiskFiles().Read(entry.path()));
    return bytes;
}

/// Whether one of the places holds every file of the career, under any name, and the file beside it there too or where
/// it lies beside the data folder.
bool IsWholeInOnePlace(const SlotFiles& career, const std::vector<Path>& places, const std::string& record = {},
                       const Path& legacy = {}) {
    return std::ranges::any_of(places, [&](const Path& place) {
        const std::multiset<std::string> there = BytesIn(place);
        const bool holdsAll =
            std::ranges::all_of(career, [&](const auto& file) { return there.contains(file.second); });
        return holdsAll && (record.empty() || there.contains(record) || BytesIn(legacy).contains(record));
    });
}

TEST_F(LegacyLayout, AFileAtTheNameOfAFolderOfTheLegacyLayoutIsLeftWhereItIsAndNamedAsNoFolder) {
    // A whole record, so that only its place keeps it from being moved.
    DiskFiles().Write(Legacy(1), RecordOf(1));
    Put(SlotFolder(1), JsonOf(1));
    StartToTitle();
    EXPECT_EQ(DiskFiles().Read(Legacy(1)), RecordOf(1));
    EXPECT_EQ(Without(GameIn(1), {SlotFile::summary}), Without(JsonOf(1), {SlotFile::summary}));
    EXPECT_TRUE(Logged(Legacy(1).string() + " is no folder, and is left where it is"));
}

TEST_F(LegacyLayout, ACopyOfAFileOfASlotRefusesOneLargerThanAnyOfItsKindBeforeReadingIt) {
    StartToTitle();
    const Path source = SlotFolder(1) / SlotFile::house;
    const Path copy = SlotFolder(2) / SlotFile::house;
    DiskFiles().Write(source, "");
    std::filesystem::resize_file(source, largestStateFile + 1);
    EXPECT_THROW(ArchiveMgr::FileCopy(source, copy), FileTooLarge);
    EXPECT_FALSE(DiskFiles().Exists(copy));
    DiskFiles().Write(source, R"({"HouseJindu":100})");
    ArchiveMgr::FileCopy(source, copy);
    EXPECT_EQ(DiskFiles().Read(copy), R"({"HouseJindu":100})");
}

TEST_F(LegacyLayout, EveryCareerIsWholeInOnePlaceWhereverAKillCutsTheMoveShortAndTheNextStartFinishesIt) {
    // Career 1 is in slot 1, and the single save, career 4, moves over it with its record. Slot 2 is of the legacy
    // layout, career 5, with its record beside it. The game has saved career 6 into slot 3 since an older record was
    // left beside it. Garbage lies beside slot 4, and a link to career 2, outside, beside slot 0.
    const std::string older = OlderRecordOf(6);
    const auto lay = [&] {
        Quit();
        DiskFiles().Remove(options.dataFolder);
        for (int slot = 0; slot < ArchiveMgr::slotCount; ++slot)
            DiskFiles().Remove(Legacy(slot));
        Put(Outside() / "archives_1", Career(2));
        Put(SlotFolder(1), Career(1));
        PutSingleSave(4);
        PutLegacyRecord(1, RecordOf(4));
        Put(SlotFolder(2), JsonOf(5));
        PutLegacyRecord(2, RecordOf(5));
        Put(SlotFolder(3), Career(6));
        PutLegacyRecord(3, older);
        PutLegacyRecord(4, "garbage");
        std::filesystem::create_symlink(Outside() / "archives_1", Legacy(0));
    };
    // What the move leaves, but the time in the summaries.
    const auto settled = [&] {
        std::map<std::string, std::string> all = EverythingAsItStands(Scratch());
        std::erase_if(all, [](const auto& entry) {
            const std::string& name = entry.first;
            const bool isStateFile = std::ranges::any_of(
                stateFileNames, [&](const char* file) { return name == fmt::format("data/{}", file); });
            return !isStateFile && !name.starts_with("data/archives_") && !name.starts_with("dataarchives_") &&
                   !name.starts_with("outside");
        });
        for (auto& [name, bytes] : all)
            if (name.find(SlotFile::summary) != std::string::npos)
                bytes = std::regex_replace(bytes, std::regex(R"("saveTime":"[^"]*")"), R"("saveTime":"")");
        return all;
    };
    const auto slotPlaces = [&](int slot) {
        const std::string folder = SlotFolder(slot).string();
        return std::vector<Path>{folder, folder + ".old", folder + ".new"};
    };
    const auto expectWholeCareers = [&] {
        EXPECT_TRUE(IsWholeInOnePlace(Career(1), slotPlaces(1)));
        std::vector<Path> singlePlaces = slotPlaces(1);
        singlePlaces.push_back(options.dataFolder);
        EXPECT_TRUE(IsWholeInOnePlace(SingleSave(4), singlePlaces, RecordOf(4), Legacy(1)));
        EXPECT_TRUE(IsWholeInOnePlace(JsonOf(5), slotPlaces(2), RecordOf(5), Legacy(2)));
        EXPECT_TRUE(IsWholeInOnePlace(Career(6), slotPlaces(3), older, Legacy(3)));
        EXPECT_EQ(FilesIn(Legacy(4)), (SlotFiles{{SlotFile::record, "garbage"}}));
        EXPECT_EQ(FilesIn(Outside() / "archives_1"), Career(2));
        for (int slot = 0; slot < ArchiveMgr::slotCount; ++slot)
            if (DiskFiles().IsFolder(SlotFolder(slot)))
                ExpectOneCareerIn(SlotFolder(slot));
    };

    lay();
    const auto before = settled();
    StartToTitle();
    const auto moved = settled();
    ASSERT_NE(moved, before);

    // How long the move takes in a game of its own, from the moment that the start has made the slots' folders.
    const auto play = [&] {
        auto game = std::make_unique<Process>("inkyears-drive",
                                              std::vector<std::string>{"--data-dir", options.dataFolder.string()},
                                              Scratch() / "kill.log");
        game->Send("frames 60\nstate\n");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!DiskFiles().Exists(SlotFolder(5)) && !game->ExitCode() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        return game;
    };
    lay();
    std::unique_ptr<Process> game = play();
    const auto begun = std::chrono::steady_clock::now();
    while (DiskFiles().Exists(Legacy(3) / SlotFile::record) && !game->ExitCode())
        std::this_thread::yield();
    const auto span = std::chrono::steady_clock::now() - begun;
    game->ReadLine();
    EXPECT_THAT(game->ReadLine(), HasSubstr(R"("errors":0)"));
    game.reset();
    EXPECT_EQ(settled(), moved);

    std::mt19937 random(27);
    std::uniform_int_distribution<std::int64_t> moment(0, std::chrono::nanoseconds(span).count());
    constexpr int kills = 40;
    int cutShort = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const std::chrono::nanoseconds delay(moment(random));
        SCOPED_TRACE(fmt::format("killed {} µs into the move", delay.count() / 1000));
        lay();
        game = play();
        const auto at = std::chrono::steady_clock::now() + delay;
        while (std::chrono::steady_clock::now() < at)
            std::this_thread::yield();
        game->Kill();
        game.reset();
        expectWholeCareers();
        const auto left = settled();
        cutShort += left != before && left != moved ? 1 : 0;

        StartToTitle();
        EXPECT_EQ(settled(), moved);
        expectWholeCareers();
        Quit();
    }
    // Many kills must land inside the move, or this shows nothing.
    EXPECT_GE(cutShort, kills / 4) << "the move took " << std::chrono::duration<double, std::milli>(span).count()
                                   << " ms";
}

} // namespace
} // namespace ink
