/*
 * Takes the game from a slot index to a filled record in RoleDataModel and a main screen that
 * shows it. Execute is the path for control: it empties the model, loads the slot unless a new
 * game is asked for, fills in missing parts, and then settles skill targets, tasks and furniture
 * in that record. The screen steps come after the data steps, and InitOk is raised at the end. The
 * helpers share state through the RoleDataModel singleton, so they count on the record being
 * there.
 */
#include "save/record/InitRoleCommand.h"

#include <algorithm>

#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "day/house/HouseManage.h"
#include "day/house/LevelUp.h"
#include "framework/common/Arguments.h"
#include "framework/common/CommonUtil.h"
#include "framework/common/PathConstant.h"
#include "framework/common/RandomManager.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/device/LargestFiles.h"
#include "progress/counters/AchievementManager.h"
#include "progress/tasks/TaskManager.h"
#include "publishing/comments/FansComment.h"
#include "publishing/serialhud/UploadingShow.h"
#include "save/record/RoleDataModel.h"

namespace ink {
namespace {

constexpr int lowestFirstTarget = 21;
constexpr int highestFirstTarget = 28;
constexpr int unaccomplished = static_cast<int>(TaskStatusType::UnAccomplished);

// Appends without looking at what is there, so it belongs on an empty list. Execute calls it for a
// new game only, where the record has just been created.
void DrawSkillTargets(RoleData::PropertyData& properties) {
    for (std::size_t i = 0; i < Role::Skill().size(); ++i)
        properties.add_fakeskill(RandomManager::Next(lowestFirstTarget, highestFirstTarget + 1));
}

/// A skill without a target stays where it is.
void CompleteSkillTargets(RoleData::PropertyData& properties) {
    // Starts at the number of targets already stored. With four stored and six skills, only
    // indices 4 and 5 are added, each with the skill's present value; after DrawSkillTargets there
    // is nothing left to add.
    for (auto i = static_cast<std::size_t>(properties.fakeskill_size()); i < Role::Skill().size(); ++i)
        properties.add_fakeskill(Role::Skill()[i]);
}

} // namespace

void InitRoleCommand::OnHandle(const std::any& args) {
    if (const int* slot = Argument<int>(args, "InitRoleCommand"))
        Execute(*slot);
}

void InitRoleCommand::Execute(int index) {
    RoleDataModel& model = RoleDataModel::Instance();
    model.Clear();
    if (index != newGame)
        LoadData(index);
    // For a new game this call is what creates the record. It also fills in the parts when
    // LoadData found no file and returned early.
    CheckIfRoleDataInit();

    // The reference is taken only now, because Record throws without a record and the load puts a
    // new object in place.
    RoleData::RoleInfo& record = model.Record();
    if (index == newGame)
        DrawSkillTargets(*record.mutable_propertydata());
    CompleteSkillTargets(*record.mutable_propertydata());
    AchievementManager::Instance().ChangeProcess(TaskType::fourDNum, Role::Skill());
    InitTask(record);
    InitJiaJu(record);

    InitUI();
    HouseManage::S->InitFurniture();
    FansComment::s->Init();
    UploadingShow::S->Init();
    RoleManager::Instance().InitOfflineAlert();
    // Set last: if a step above throws, the flag stays false, as Clear left it.
    model.InitOk = true;
}

void InitRoleCommand::CreateNewRoleData() {
    RoleDataModel::Instance().Clear();
    RoleDataModel::Instance().RoleInfo = std::make_unique<RoleData::RoleInfo>();
}

void InitRoleCommand::LoadData(int index) {
    Files& files = *TheDevice().files;
    const Path file = PathConstant::GetFileSavePathByIndex(index, PathConstant::RoleDataModelFileName);
    if (!files.Exists(file)) {
        CreateNewRoleData();
        return;
    }
    // A new record in its place would overwrite the damaged one at the next save.
    auto record = std::make_unique<RoleData::RoleInfo>();
    // Parsing goes into a local object, and the model takes it over only on success. A throw
    // leaves RoleInfo as it was, which is null when Execute has cleared it first.
    if (!record->ParseFromString(files.ReadOwnFileUpTo(file, largestRecord)))
        throw FileError(file.string() + " is not an author's record");
    RoleDataModel::Instance().RoleInfo = std::move(record);
    CheckIfRoleDataInit();
}

// May be run repeatedly, since parts that are present keep their contents. Loading a file runs it
// twice, from LoadData and again from Execute.
void InitRoleCommand::CheckIfRoleDataInit() {
    if (!RoleDataModel::Instance().RoleInfo)
        CreateNewRoleData();
    // Asking for a part that can be changed creates it.
    RoleData::RoleInfo& record = RoleDataModel::Instance().Record();
    record.mutable_achievementdata();
    record.mutable_timedata();
    LoadTaskData(record);
    record.mutable_itemmodel();
    record.mutable_curactivitydata();
    record.mutable_bookdata();
    record.mutable_jiajudata();
    record.mutable_propertydata();
}

void InitRoleCommand::InitJiaJu(RoleData::RoleInfo& roleInfo) {
    std::vector<int>& queue = LevelUp::S->JiajuCurUpIdList;
    // The queue lives in LevelUp and not in the record, so entries of the previous author have to
    // go before the saved ids are added.
    queue.clear();
    for (const std::string& id : roleInfo.jiajudata().curupdatingjiajulist())
        queue.push_back(CommonUtil::ToInt32(id));

    // Every author owns the simplest phone, and it counts as no level.
    RoleDataModel& model = RoleDataModel::Instance();
    // AddAJiaJu stores the level plus 1, so -1 is written as 0. The test looks for the entry and
    // not for its level, so the phone is found at the next load and not added again.
    if (!model.FindIfHaveFurniture(SettingIdConstant::Furniture_XiaoLingTong))
        model.AddAJiaJu(SettingIdConstant::Furniture_XiaoLingTong, -1);
}

void InitRoleCommand::InitUI() { EventCenter::Call(EventDef::InitUI); }

void InitRoleCommand::InitTask(RoleData::RoleInfo& roleInfo) {
    RoleData::TaskData& tasks = LoadTaskData(roleInfo);
    DeleteUnconfigureTask(tasks);
    AddNewConfigureTask(tasks);
    TaskManager::Instance().InitTaskRedPoint(roleInfo);
}

bool InitRoleCommand::CheckIfAccomplishedTask(std::string_view taskId, const RoleData::TaskData& data) {
    const auto& ids = data.taskidlist();
    // An id that is not found gives an index equal to ids.size(), which fails the bound below
    // before any status is read.
    const auto index = static_cast<int>(std::find(ids.begin(), ids.end(), CommonUtil::ToInt32(taskId)) - ids.begin());
    return index < std::min(ids.size(), data.taskstatuslist_size()) &&
           data.taskstatuslist(index) == static_cast<int>(TaskStatusType::GotAward);
}

RoleData::TaskData& InitRoleCommand::LoadTaskData(RoleData::RoleInfo& roleInfo) {
    // Another writer's record may have too few statuses or too many, and new tasks would then be given the wrong ones.
    RoleData::TaskData& tasks = *roleInfo.mutable_alltaskdata();
    // Five ids with three statuses gain two unaccomplished ones; five ids with seven statuses lose
    // the last two. The code below relies on equal lengths when it uses one index for both lists.
    tasks.mutable_taskstatuslist()->Resize(tasks.taskidlist_size(), unaccomplished);
    return tasks;
}

void InitRoleCommand::DeleteUnconfigureTask(RoleData::TaskData& data) {
    auto& ids = *data.mutable_taskidlist();
    auto& statuses = *data.mutable_taskstatuslist();
    // Runs from the end, so that an erase shifts only entries that have already been checked.
    for (int i = ids.size() - 1; i >= 0; --i) {
        if (!DataTable::task.contains(ids[i])) {
            ids.erase(ids.begin() + i);
            statuses.erase(statuses.begin() + i);
        }
    }
}

void InitRoleCommand::AddNewConfigureTask(RoleData::TaskData& data) {
    for (const TaskSetting& row : DataTable::_taskList) {
        const int id = CommonUtil::ToInt32(row.id);
        // A task the author already has keeps its status and its place.
        if (std::find(data.taskidlist().begin(), data.taskidlist().end(), id) != data.taskidlist().end())
            continue;
        data.add_taskidlist(id);
        data.add_taskstatuslist(unaccomplished);
        // A new task is shown at once if it follows no other ("0") or if the reward of the task it
        // follows has been collected. A predecessor added in this same pass is still
        // unaccomplished, so its follower starts hidden.
        data.add_showlist(row.forTaskId == "0" || CheckIfAccomplishedTask(row.forTaskId, data));
    }
}

} // namespace ink
