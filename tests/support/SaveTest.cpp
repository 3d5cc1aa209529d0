/*
 * Supplies handwritten save slots, writes them to disk and reads them back, and drives the game's
 * save and load windows by taps. The constants are the text files of one slot; Record builds the
 * binary one, and SerialSlot joins them under their file names. DraftSlot is derived from that
 * slot by edits. Tests can Put such a set into SlotFolder, enter it, save, and compare what
 * FilesIn or GameIn then returns. The digest is fixed text, so a change to the record or the
 * person file needs new hashes there.
 */
#include "tests/support/SaveTest.h"

#include "RoleInfo.pb.h"

namespace ink {
namespace {

constexpr const char* summary =
    R"({"roleName":"\u58a8\u5ba2","saveTime":"Monday, 3 June 2024 21:07","isAutomatic":2,"archiveNum":2,)"
    R"("roleMoney":5000000000})";
constexpr const char* person =
    R"({"Name":"墨客","Sex":1,"Light":486,"Fans":8642,"Money":5000000000,"Skills":[46,51,58,43],"Speed":320,"Day":7,)"
    R"("Moon":3,"HotType":"科幻","HotTheme":"太空","Guides":[1,1,1,1,1,1,1,1,1,1,1,1,0,1],"Age":21,"Higest":5000,)"
    R"("Level":5,"Enegy":72,"Days":[-1,4,7],"Moons":[-1,5,3],"Celus":[true,false,false,true,false,false,false,false,)"
    R"(false,false,false,false,false,false,true],"Type":3,"Houre":14})"
    "\n";
// DraftSlot looks for the letter list in exactly this spelling, without spaces.
constexpr const char* house =
    R"({"HouseLevel":3,"DeskLevel":1,"BedLevel":2,"BookcaseLevel":3,"AircontrolLevel":4,"TVLevel":5,"HouseJindu":100,)"
    R"("JiajuJindu":50,"Up":["Pad","Pat"],"HL":"T","JL":"T","WorkTimeNoticeControl":0,"FansLetterBoxControl":2,)"
    R"("PatControl":1,"RewardShowBoxControl":3,"LetterList":["GS5123"]})"
    "\n";
constexpr const char* themes = R"({"ThemeList":["武侠","黑客","太空","宫廷","SCP"]})"
                               "\n";
// Takes the place of the book below. Its EndNum equals that book's Natures, and both name the same
// 武侠 and 古代.
constexpr const char* draft = R"({"TTt":"武侠","TTa":"古代","EndNum":[55,62,68,51],"NowNum":[17,21,25,19],"Process":8})"
                              "\n";
// Users has 17 significant digits, so a reader that keeps less than double precision changes the
// value.
constexpr const char* book =
    R"({"Name":"山河旧梦","Typetext":"古代","Themetext":"武侠","Hot":86.0,"HotNow":90.5,"Natures":[55,62,68,51],)"
    R"("Users":1234.5678901234567,"Net":"18K","JichuScore":5.0,"FitScoer":3.0,"Updateday":1.0,"LightScoer":20.0,)"
    R"("Scoer":8.45,"GoalScoer":8.4,"Now":"未签约","Chapter":18,"Rank":16.0,"Zishu":10000,"Light":24.0,"Total":236,)"
    R"("Shourus":[100,20,3,0,0,123],"NowZiShu":6400,"Getscoer":1,"Sign1":2,"Sign2":1,"Sign3":0,"Sign4":0,"Sign5":0,)"
    R"("Reward":"空","Xiaoshou":[-1.0,-1.0,-1.0],"San":[0,0,0],"Jiang":1,"End":-1,"Keng":2})"
    "\n";
// An array at the top level, unlike the other text files, and with several of its numbers written
// as strings.
constexpr const char* finishedBooks =
    R"([{"Name":"第1本小说","Net":"穿越网","Money":4200,"Dingyue":"310","Zishu":"6万","Chuban":0,"Piaofang":0,"Award":0,)"
    R"("Scoer":"6.8","Type":"科幻","Theme":"黑客","Qianyue":2,"Shangjia":0}])"
    "\n";

// The sizes can be checked against recordDigest. An empty part takes 2 bytes, so five of them put
// the later starts at 2, 4, 6, 8 and 10. The book part has 4 bytes and ends at 14, the two
// five-letter ids make a part of 16 that ends at 30, and the four skills make one of 8, which
// gives the 38 in all.
std::string Record() {
    RoleData::RoleInfo record;
    SaveTest::AddEveryPart(record);
    for (const int target : {52, 51, 64, 47})
        record.mutable_propertydata()->add_fakeskill(target);
    record.mutable_jiajudata()->add_curupdatingjiajulist("10003");
    record.mutable_jiajudata()->add_curupdatingjiajulist("10025");
    record.mutable_bookdata()->set_remaincelvechapter(2);
    return record.SerializeAsString();
}

/// The record's length and SHA-256, the person file's SHA-256, and the SHA-256 of the record up to the start of each
/// of its fields, where it would still parse, but without its last part and those after the cut.
constexpr const char* recordDigest =
    "38 fadbc2c54afc0ed6c2e4651d4a9e7caa14e23e070bed7dd3e642b734becd14f9\n"
    "JsonPerson.json c7e1f32ee1b78484b1fcdc365cd80f80ee06afc9f4a70537d02f77b99bfe95b5\n"
    "0 e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\n"
    "2 08da7c45cb204377e7e42249cda5713fa865116ddbb4cb5a1949b2e5b438a6ab\n"
    "4 ec2b8ae5516428b00214e53d00785d4be27ef9eb29b36e1f2d89d170376e2db2\n"
    "6 a94d783612a869defd856c83aee19f5daf31451b7250d02fac7edb528a21ea8b\n"
    "8 033d5a9b24b90206b9fb8e2c1c629e41d21991e0abf69166cbfe2169bd97ac41\n"
    "10 c8881aa4af78937febd2e0d0ec76335e151b1d909468c2f464be88cc2bb73b83\n"
    "14 b5fc562cdecc3a3da69139ec7797806135a61937fd86629bc247dd46c9b995ba\n"
    "30 d635bdc7a6f9a12a30c7c4bbb37e14448f6d78b60f274155a220df49341c8b3f\n";

} // namespace

SlotFiles SaveTest::SerialSlot() {
    return {{"ArchiveMsg.json", summary}, {"JsonPerson.json", person},
            {"HouseFile.json", house},    {"ThemeFile.json", themes},
            {"UpdateFile.json", book},    {"FinshLits.json", finishedBooks},
            {"RoleDataModel", Record()},  {"RoleDataModel.digest", recordDigest}};
}

// Calling mutable_ creates a part even if nothing is set in it. A part never touched would be left
// out of the serialized bytes, whereas an empty one is written with length zero.
void SaveTest::AddEveryPart(RoleData::RoleInfo& record) {
    record.mutable_alltaskdata();
    record.mutable_achievementdata();
    record.mutable_timedata();
    record.mutable_itemmodel();
    record.mutable_curactivitydata();
    record.mutable_bookdata();
    record.mutable_jiajudata();
    record.mutable_propertydata();
}

// The digest covers only the record and the person file, so it still matches after these changes.
// The waiting letter goes as well.
SlotFiles SaveTest::DraftSlot() {
    SlotFiles files = SerialSlot();
    files.erase("UpdateFile.json");
    files["DraftFile.json"] = draft;
    Edit(files, SlotFile::house, R"(["GS5123"])", "[]");
    return files;
}

// The inner find gives the first newline and the outer one the second, which is kept: "a\nb\nc\n"
// gives "a\nb\n". With fewer than two newlines the outer find returns npos, adding 1 wraps it to
// 0, and the result is empty.
std::string SaveTest::EarlierDigest(const std::string& digest) {
    return digest.substr(0, digest.find('\n', digest.find('\n') + 1) + 1);
}

// Changes the first occurrence only. If the text is missing, find returns npos and replace throws
// std::out_of_range, so a stale edit cannot pass unnoticed.
void SaveTest::Edit(SlotFiles& files, const char* file, std::string_view from, std::string_view to) {
    std::string& text = files.at(file);
    text.replace(text.find(from), from.size(), to);
}

Path SaveTest::SlotFolder(int slot) const { return options.dataFolder / fmt::format("archives_{}", slot); }

void SaveTest::Put(const Path& folder, const SlotFiles& files) {
    DiskFiles disk;
    // Removing the folder first keeps files of an earlier slot from mixing with the new ones.
    disk.Remove(folder);
    disk.CreateFolders(folder);
    for (const auto& [name, bytes] : files)
        disk.Write(folder / name, bytes);
}

SlotFiles SaveTest::FilesIn(const Path& folder) {
    SlotFiles files;
    for (const Path& file : DiskFiles().List(folder))
        files[file.filename()] = DiskFiles().Read(file);
    return files;
}

std::map<std::string, std::string> SaveTest::EverythingAsItStands(const Path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        // The link test must come first, because is_directory follows a link and would report its
        // target. The iterator itself does not descend into linked folders by default.
        if (entry.is_symlink())
            found[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
        else
            found[name] = entry.is_directory() ? "/" : DiskFiles().Read(entry.path());
    }
    return found;
}

SlotFiles SaveTest::GameIn(int slot) const {
    SlotFiles files = FilesIn(SlotFolder(slot));
    files.erase(SlotFile::summary);
    return files;
}

void SaveTest::EnterSlot(int slot) {
    Tap("trans_continueGame");
    Tap(fmt::format("Slot{}", slot));
    Tap("LoadBtn");
}

void SaveTest::SaveInto(int slot) {
    if (!IsShown("ArchivePanel"))
        Player().Back();
    Tap(fmt::format("Slot{}", slot));
    // Read before the tap: a used slot labels the button 覆盖, and only then is there a second
    // button to confirm with.
    const bool isUsed = TextOf("LoadBtn") == "覆盖";
    Tap("LoadBtn");
    if (isUsed)
        Tap("SurBtn");
}

} // namespace ink
