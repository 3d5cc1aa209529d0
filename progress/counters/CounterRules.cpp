/*
 * Applies the reports to the counters in the record: highest values take the larger number, ranks
 * the smaller, tallies grow by one, and flags are set as given. Old values mostly come through the
 * readings of AchievementManager, so their defaults apply here too. Nothing here tests whether a
 * record exists; ChangeProcess does so before it counts.
 */
#include <algorithm>

#include "RoleInfo.pb.h"
#include "framework/common/CommonUtil.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/base/Numbers.h"
#include "progress/counters/AchievementManager.h"
#include "save/record/PairEntry.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

RoleData::AchievementData& Counters() { return RoleDataModel::Instance().GetAchievementData(); }

// Reads the key's count and puts back one more, so a count of 2 becomes 3.
void Tally(EntryList& list, int key) { PairEntry::Put(list, key, SaturatingAdd(PairEntry::ValueOf(list, key), 1)); }

// A name with no row gives 0, so ActivityNumChange and AddParticipatedStudyProcess tally unknown
// names together under id 0.
template <class Row> int IdOf(const Row* row) { return row != nullptr ? CommonUtil::ToInt32(row->id) : 0; }

} // namespace

void AchievementManager::RefreshHighestKengNum(int keng) {
    Counters().set_highestkengnum(std::max(GetHighestKengNum(), keng));
}

void AchievementManager::RefreshHighestMoney(std::uint64_t num) {
    Counters().set_highestmoneynum(std::max(GetHighestMoney(), num));
}

void AchievementManager::RefreshHighestPiaoFang(std::int64_t num) {
    // The sign is tested before the cast, which would turn -1 into the largest unsigned value.
    // Skipping 0 loses nothing, since the stored maximum is never below it.
    if (num > 0)
        Counters().set_highestpiaofang(std::max(GetHighestPiaoFang(), static_cast<std::uint64_t>(num)));
}

void AchievementManager::RefreshMaxSale(std::int64_t num) { Counters().set_maxsalenum(std::max(GetMaxSaleNum(), num)); }

void AchievementManager::RefreshHighestUserNum(int num) {
    Counters().set_highestusernum(std::max(GetHighestUserNum(), num));
}

void AchievementManager::RefreshHigestFansNum(double fansNum) {
    // The fans are made an int first, so the comparison is between whole numbers.
    Counters().set_higestfansnum(std::max(GetHighestFansNum(), CommonUtil::ToInt32(fansNum)));
}

void AchievementManager::RefreshWeekRank(int rank) {
    // The smaller rank wins. A new record reads as 999, so a first rank of 40 is stored and a
    // later 60 changes nothing. Ranks below 1 count as 1, because a stored 0 would be read as
    // unranked.
    Counters().set_higestweekrank(std::min(GetHighestWeekRank(), std::max(1, rank)));
}

void AchievementManager::RefreshFourDNum(std::span<const int> array) {
    // Replaces the whole list with the reported skills, even if they are lower: this is the latest
    // state, not a best.
    Counters().mutable_fourdlist()->Assign(array.begin(), array.end());
}

void AchievementManager::HighestScoreInDifferentNet(float score, std::string_view netName) {
    EntryList& list = *Counters().mutable_highestscoreinbooknet();
    const auto entry = std::find_if(list.begin(), list.end(),
                                    [netName](const std::string& text) { return PairEntry::KeyText(text) == netName; });
    const bool known = entry != list.end();
    // A first score is taken as it is; later ones must beat the stored one, so 8.0 leaves 8.5. The
    // entry is then written again as text, and the next comparison starts from that text, not from
    // the score as reported.
    const float best = known ? std::max(CommonUtil::ToFloat(PairEntry::ValueText(*entry)), score) : score;
    (known ? *entry : *list.Add()) = std::string(netName) + "|" + FormatFixed(best, 1);
}

void AchievementManager::HighestScoreChange(float score) {
    Counters().set_highestscore(std::max(GetHighestScore(), score));
}

void AchievementManager::RefreshUpdateTimes() { Counters().set_startupdatetimes(SaturatingAdd(GetUpdateTimes(), 1)); }

void AchievementManager::AddADClickNum(int num) { Counters().set_adclicknum(SaturatingAdd(GetADClickNum(), num)); }

void AchievementManager::Publish(int num) { Counters().set_publishnum(SaturatingAdd(GetPublishNum(), num)); }

void AchievementManager::Sign(int num) { Counters().set_signnum(SaturatingAdd(GetSignNum(), num)); }

void AchievementManager::TV(int num) { Counters().set_tvnum(SaturatingAdd(GetTVNum(), num)); }

void AchievementManager::Movie(int num) { Counters().set_movienum(SaturatingAdd(GetMovieNum(), num)); }

void AchievementManager::ChangeFurnitureProcess(FurnitureType furnitureType) {
    // Adds a new entry for the purchase instead of raising a tally, so the list grows each time;
    // GetBuyFurnitureNum adds the entries up.
    Counters().add_buyfurniturenum(SettingIdConstant::FurnitureName(furnitureType) + "|1");
}

void AchievementManager::ActivityNumChange(std::string_view activitName) {
    Tally(*Counters().mutable_participatedactivitynum(), IdOf(DataTable::FindActivitySettingByName(activitName)));
}

void AchievementManager::ActivityGetProNum(std::string_view activityName) {
    const ActivitySetting* row = DataTable::FindActivitySettingByName(activityName);
    // The row's awards are read below, so an unknown activity has to stop here and counts nothing.
    if (row == nullptr)
        return;
    // The amount awarded plays no part: an award of five of property 2 raises its tally by one.
    for (const AwardData& award : CommonUtil::SplitAwards(row->award))
        if (award.awardType == AwardType::Property)
            Tally(*Counters().mutable_activegetpropertynum(), award.awardId);
}

void AchievementManager::AddParticipatedStudyProcess(std::string_view studyName) {
    Tally(*Counters().mutable_participatedstudy(), IdOf(DataTable::FindStudySettingByName(studyName)));
}

void AchievementManager::AddChoosedThemeNameProcess(std::string_view themeName) {
    EntryList& themes = *Counters().mutable_choosedthemelist();
    // A repeated theme is left out, since GetDifferentThemeNum takes the list's size as its
    // answer.
    if (std::find(themes.begin(), themes.end(), themeName) == themes.end())
        *themes.Add() = themeName;
}

// The place is the key, so another first prize turns a count of 1 into 2. GetAwardNum and
// GetHighestAward both read this list.
void AchievementManager::ChangeAwardStatus(int awardRange) { Tally(*Counters().mutable_awardstatus(), awardRange); }

// Takes no argument, unlike the flags below: it can only be set.
void AchievementManager::ChangedWorkStatus() { Counters().set_ifchangedworkstatus(true); }

void AchievementManager::AddGroup(bool added) { Counters().set_ifaddedgroup(added); }

void AchievementManager::ClickedGameIntro(bool clicked) { Counters().set_ifclickedgameintro(clicked); }

void AchievementManager::CheckedRoleRange(bool clicked) { Counters().set_ifcheckedwriterrange(clicked); }

void AchievementManager::ClickedGameSpeed(bool clicked) { Counters().set_ifclickedgamespeed(clicked); }

} // namespace ink
