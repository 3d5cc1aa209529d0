/*
 * Answers questions about the author's progress from the counters in the record. Plain counters
 * are returned as stored, while lists of "key|value" texts are searched, summed or reduced to
 * their best entry. The counter rules start from these same readings when they compare or add, and
 * the task goals compare them with their targets, so a changed default here alters both.
 * GetHighestWeekRank may also write to the record.
 */
#include <algorithm>
#include <numeric>

#include "RoleInfo.pb.h"
#include "framework/common/CommonUtil.h"
#include "framework/tables/DataTable.h"
#include "platform/base/Numbers.h"
#include "progress/counters/AchievementManager.h"
#include "save/record/PairEntry.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

RoleData::AchievementData& Counters() { return RoleDataModel::Instance().GetAchievementData(); }

} // namespace

int AchievementManager::GetCreateBookTimes() { return Counters().createbooktimes(); }

int AchievementManager::GetHighestChapter() { return Counters().highestchapter(); }

int AchievementManager::GetUploadTimes() { return Counters().bookuploadtimes(); }

int AchievementManager::GetUpdateTimes() { return Counters().startupdatetimes(); }

int AchievementManager::GetChooseThemeTimes() { return Counters().choosedthemetimes(); }

// AddChoosedThemeNameProcess stores a name only once, so the size is the number of different
// themes.
int AchievementManager::GetDifferentThemeNum() { return Counters().choosedthemelist_size(); }

int AchievementManager::GetHighestKengNum() { return Counters().highestkengnum(); }

int AchievementManager::GetHighestUserNum() { return Counters().highestusernum(); }

int AchievementManager::GetHighestFansNum() { return Counters().higestfansnum(); }

int AchievementManager::GetHighestWeekRank() {
    // A negative rank would win every comparison for the smaller, so it is replaced in the record
    // itself. A stored 0 is only read as 999 and left in place.
    if (Counters().higestweekrank() < 0)
        Counters().set_higestweekrank(unranked);
    // A new record holds 0, which must not pass for the best rank of all.
    return Counters().higestweekrank() == 0 ? unranked : Counters().higestweekrank();
}

float AchievementManager::GetHighestScore() { return Counters().highestscore(); }

float AchievementManager::GetHighestScoreInDifferentNet(std::string_view netName) {
    // Names are compared as whole texts and the first match decides. A website without an entry
    // gives 0.
    for (const std::string& entry : Counters().highestscoreinbooknet())
        if (PairEntry::KeyText(entry) == netName)
            return CommonUtil::ToFloat(PairEntry::ValueText(entry));
    return 0;
}

int AchievementManager::GetSignNum() { return Counters().signnum(); }

int AchievementManager::GetPublishNum() { return Counters().publishnum(); }

int AchievementManager::GetTVNum() { return Counters().tvnum(); }

int AchievementManager::GetMovieNum() { return Counters().movienum(); }

std::int64_t AchievementManager::GetMaxSaleNum() { return Counters().maxsalenum(); }

std::uint64_t AchievementManager::GetHighestPiaoFang() { return Counters().highestpiaofang(); }

int AchievementManager::GetAwardNum() {
    // Entries are "place|times": "1|2", "3|1" and "5|4" give 3, since fifth places are no prizes.
    constexpr int lastPrize = 3;
    int prizes = 0;
    for (const std::string& entry : Counters().awardstatus())
        if (const auto [place, times] = PairEntry::Parse(entry); place <= lastPrize)
            prizes = SaturatingAdd(prizes, times);
    return prizes;
}

int AchievementManager::GetHighestAward() {
    // Starting from unranked makes an empty list give 999, which a goal for a good place does not
    // meet.
    int best = unranked;
    for (const std::string& entry : Counters().awardstatus())
        best = std::min(best, PairEntry::Parse(entry).key);
    return best;
}

std::uint64_t AchievementManager::GetHighestMoney() { return Counters().highestmoneynum(); }

int AchievementManager::GetUpdateHouseNum() { return Counters().updatehousenum(); }

int AchievementManager::GetBuyFurnitureNum() {
    // Each purchase is an entry of its own ending in "|1", so the values are added up over the
    // whole list.
    int purchases = 0;
    for (const std::string& entry : Counters().buyfurniturenum())
        purchases = SaturatingAdd(purchases, PairEntry::Parse(entry).value);
    return purchases;
}

int AchievementManager::GetActivityGetProTime(int propertyId) {
    return PairEntry::ValueOf(Counters().activegetpropertynum(), propertyId);
}

int AchievementManager::GetActivityNum(int activityId) {
    return PairEntry::ValueOf(Counters().participatedactivitynum(), activityId);
}

int AchievementManager::GetStudyNum(int studyId) {
    const EntryList& studies = Counters().participatedstudy();
    // The empty test guards studies[0]. With no study done, -1 is looked up like any other id.
    if (studyId == -1 && !studies.empty())
        return PairEntry::Parse(studies[0]).value;
    return PairEntry::ValueOf(studies, studyId);
}

bool AchievementManager::JudgeIfAccomplishedAllStudy() {
    // The empty test matters because all_of is true for a table without rows, which would
    // otherwise count as accomplished. One missing study is enough for false.
    const EntryList& done = Counters().participatedstudy();
    // Studies are reported by name, so rows that share a name are all counted under the first one's id.
    return !done.empty() && std::ranges::all_of(DataTable::_studyList, [&done](const StudySetting& study) {
        return PairEntry::Contains(done, CommonUtil::ToInt32(DataTable::FindStudySettingByName(study.name)->id));
    });
}

int AchievementManager::GetTotalFourDNum() {
    const auto& skills = Counters().fourdlist();
    // The sum runs in 64 bits and is narrowed at the end: two skills of 2000000000 would overflow
    // an int on the way.
    return ClampToInt(std::accumulate(skills.begin(), skills.end(), std::int64_t{0}));
}

// Skills of 10, 20, 30 and 40 reach a target of 100, though none does so alone.
bool AchievementManager::JudgeIfAllFourDReachNum(int target) { return GetTotalFourDNum() >= target; }

int AchievementManager::GetADClickNum() { return Counters().adclicknum(); }

bool AchievementManager::GetIfChangedWorkStatus() { return Counters().ifchangedworkstatus(); }

bool AchievementManager::GetIfAddGroup() { return Counters().ifaddedgroup(); }

bool AchievementManager::GetIfClickedGameIntro() { return Counters().ifclickedgameintro(); }

bool AchievementManager::IfCheckedRoleRange() { return Counters().ifcheckedwriterrange(); }

bool AchievementManager::IfClickedGameSpeed() { return Counters().ifclickedgamespeed(); }

} // namespace ink
