/*
 * Owns the current author's record and answers questions about it for the rest of the game. Most
 * methods go through Record, which turns a missing record into an exception, and then read or
 * change one part of it. Furniture, unlock marks and lucky numbers are lists of PairEntry texts,
 * while tasks are two parallel lists matched by index. Changes are made in memory only; nothing
 * here writes a file.
 */
#include "save/record/RoleDataModel.h"

#include <algorithm>
#include <stdexcept>

#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "framework/common/CGameTime.h"
#include "framework/common/CommonUtil.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "save/record/PairEntry.h"

namespace ink {
namespace {

// A view and not a copy: it must not be used after the list has changed or the record has been
// dropped.
template <class T> std::span<const T> AsSpan(const google::protobuf::RepeatedField<T>& list) {
    return {list.data(), static_cast<std::size_t>(list.size())};
}

// The weakest skill decides. With a lowest skill of 45, teaching is open and ghostwriting is not,
// however high the others are. An activity not named here counts as locked.
bool IsJobUnlocked(int activityId, const Role::Skills& skills) {
    constexpr int skillToTeach = 30;
    constexpr int skillToGhostwrite = 60;
    switch (activityId) {
    case SettingIdConstant::Activity_WriteId:
        return true;
    case SettingIdConstant::Activity_TeachWritingId:
        return std::ranges::min(skills) >= skillToTeach;
    case SettingIdConstant::Activity_GhostwriteId:
        return std::ranges::min(skills) >= skillToGhostwrite;
    default:
        return false;
    }
}

} // namespace

RoleDataModel::RoleDataModel() = default;

RoleDataModel::~RoleDataModel() = default;

void RoleDataModel::Clear() {
    RoleInfo.reset();
    InitOk = false;
    onlyId = 0;
    growId = 0;
}

// Const protects the pointer and not the record behind it, which is why const getters can hand out
// parts that may be changed.
RoleData::RoleInfo& RoleDataModel::Record() const {
    if (!RoleInfo)
        throw std::logic_error("no author is loaded");
    return *RoleInfo;
}

std::uint64_t RoleDataModel::SetId() {
    constexpr std::uint64_t idsPerSecond = 100'000'000;
    constexpr int idsPerCount = 1000;
    ++growId;
    const auto now = static_cast<std::uint64_t>(CGameTime::Instance().GetTimeStamp());
    // The second, the counter and a random number occupy separate digits: second 1,700,000,000,
    // counter 3 and a draw of 42 give 170000000000003042. The counter's 16 bits hold at most
    // 65,535, so its share stays below idsPerSecond and cannot run into the seconds.
    onlyId = now * idsPerSecond + static_cast<std::uint64_t>(growId * idsPerCount + RandomInt(0, idsPerCount));
    return onlyId;
}

void RoleDataModel::SetIdentify(bool identified) { Record().set_identified(identified); }

bool RoleDataModel::GetIdentify() const { return Record().identified(); }

RoleData::AchievementData& RoleDataModel::GetAchievementData() const { return *Record().mutable_achievementdata(); }

RoleData::BookData& RoleDataModel::GetBookData() const { return *Record().mutable_bookdata(); }

void RoleDataModel::SetTheCreatNum(std::span<const double> values) {
    RoleData::BookData& book = GetBookData();
    book.clear_thecreatnum();
    for (const double value : values)
        book.add_thecreatnum(static_cast<float>(value));
}

std::span<const float> RoleDataModel::GetTheCreatNum() const { return AsSpan(GetBookData().thecreatnum()); }

void RoleDataModel::SetClickedBookType(bool /*clicked*/) { GetAchievementData().set_clickedbooktype(true); }

bool RoleDataModel::GetClickedBookType() const { return GetAchievementData().clickedbooktype(); }

// Takes the highest stored level among pieces of this type. Ids that the table does not know are
// skipped. A result of 0 can also mean a piece that is owned at stored level 0.
int RoleDataModel::FindCurFurnitureLevelByType(FurnitureType type) const {
    int highest = 0;
    for (const std::string& text : Record().jiajudata().curjiajulist()) {
        const auto [id, level] = PairEntry::Parse(text);
        const FurnitureSetting* row = DataTable::FindFurnitureSetting(id);
        if (row != nullptr && CommonUtil::ToInt32(row->type) == static_cast<int>(type))
            highest = std::max(highest, level);
    }
    return highest;
}

int RoleDataModel::FindCurFurnitureLevelById(int id) const {
    return PairEntry::ValueOf(Record().jiajudata().curjiajulist(), id);
}

bool RoleDataModel::FindIfHaveFurniture(int id) const {
    return PairEntry::Contains(Record().jiajudata().curjiajulist(), id);
}

// Table level 2 is stored as 3. The entry is appended without a search for an older one, so
// callers should first check that the piece is not owned.
void RoleDataModel::AddAJiaJu(int id, int level) {
    Record().mutable_jiajudata()->add_curjiajulist(PairEntry{id, SaturatingAdd(level, 1)}.Text());
}

void RoleDataModel::SaveJiaJuData(std::span<const int> ids) {
    RoleData::JiaJuData& furniture = *Record().mutable_jiajudata();
    furniture.clear_curupdatingjiajulist();
    for (const int id : ids)
        furniture.add_curupdatingjiajulist(std::to_string(id));
}

RoleData::ActivityData& RoleDataModel::GetActivityData() const { return *Record().mutable_curactivitydata(); }

// The mark is written as soon as the animation is granted, so the caller has to play it: the next
// call gives ifPlay false with ifUnlock still 1. A job without a table row or unlock text is
// reported as unlocked, and no mark is made.
ActivityUnlockData RoleDataModel::CheckIfPlayUnlockActivity(int activityId) {
    if (!IsJobUnlocked(activityId, Role::Skill()))
        return {};
    const ActivitySetting* row = DataTable::FindActivitySetting(activityId);
    EntryList& played = *GetActivityData().mutable_ifshowactivityunlockanimlist();
    const bool playsNow = row != nullptr && !row->UnlockDes.empty() && PairEntry::ValueOf(played, activityId) == 0;
    if (playsNow)
        PairEntry::Put(played, activityId, 1);
    return {.ifPlay = playsNow, .ifUnlock = 1};
}

int RoleDataModel::GetActivityLuckyNum(int activityId) const {
    return PairEntry::ValueOf(GetActivityData().curactivityluckynumlist(), activityId);
}

void RoleDataModel::ClearActivityLuckyNum(int activityId) {
    EntryList& counters = *GetActivityData().mutable_curactivityluckynumlist();
    // A missing counter already reads as 0, so no entry is created for it.
    if (PairEntry::Contains(counters, activityId))
        PairEntry::Put(counters, activityId, 0);
}

void RoleDataModel::ChangeActivityLuckyNum(int activityId, int addNum) {
    const ActivitySetting* row = DataTable::FindActivitySetting(activityId);
    const int cap = row != nullptr ? CommonUtil::ToInt32(row->LuckNum) : 0;
    const int before = GetActivityLuckyNum(activityId);
    // With a cap of 10 and steps of 3, a counter at 8 goes to 10 and not 11, and the next call
    // turns 10 into 0. Without a table row the cap is 0, so a counter of 0 or more becomes 0.
    const int after = before >= cap ? 0 : std::min(SaturatingAdd(before, addNum), cap);
    PairEntry::Put(*GetActivityData().mutable_curactivityluckynumlist(), activityId, after);
}

// Tests the pointer itself instead of calling Record, which would throw.
RoleData::TaskData* RoleDataModel::GetAllTaskData() const {
    return RoleInfo ? RoleInfo->mutable_alltaskdata() : nullptr;
}

std::span<const int> RoleDataModel::GetAllTaskIdList() const { return AsSpan(Record().alltaskdata().taskidlist()); }

std::span<const int> RoleDataModel::GetTaskStatusList() const {
    return AsSpan(Record().alltaskdata().taskstatuslist());
}

void RoleDataModel::ChangeTaskStatus(int taskId, TaskStatusType status) {
    RoleData::TaskData& tasks = *Record().mutable_alltaskdata();
    // Stops at the shorter list, so an id without a status is left alone. An unknown id changes
    // nothing and is not logged.
    for (int i = 0; i < std::min(tasks.taskidlist_size(), tasks.taskstatuslist_size()); ++i)
        if (tasks.taskidlist(i) == taskId)
            tasks.set_taskstatuslist(i, static_cast<int>(status));
}

TaskStatusType RoleDataModel::FindTaskStatusById(int id) const {
    const std::span<const int> ids = GetAllTaskIdList();
    const std::span<const int> statuses = GetTaskStatusList();
    const auto index = static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    // Covers both an id that was not found, whose index is ids.size(), and one that has no status.
    if (index < std::min(ids.size(), statuses.size()))
        return static_cast<TaskStatusType>(statuses[index]);
    Log::Error("试图寻找一个不存在任务id{}", id);
    return TaskStatusType::None;
}

} // namespace ink
