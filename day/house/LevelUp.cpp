/*
 * Counts the hours of the house build and of the furniture queue, and completes each build when
 * its hours are full. Completion puts up a notice, which stops the clock and removes the room, and
 * then raises the level. Close redraws the room from the raised levels and lets the clock run
 * again. The house and the furniture keep separate counters and flags but share one notice, so
 * both can finish behind it.
 */
#include "day/house/LevelUp.h"

#include <algorithm>

#include <fmt/format.h>

#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "day/clock/ClockRules.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "framework/common/CommonUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/tables/DataTable.h"
#include "framework/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "progress/counters/AchievementManager.h"
#include "publishing/events/EventMake.h"
#include "publishing/notices/MessageText.h"
#include "save/record/RoleDataModel.h"
#include "save/slots/ArchiveMgr.h"
#include "services/ads/ADController.h"
#include "services/ads/ADRewardType.h"

namespace ink {
namespace {

/// The mover walks to the left, in the units of the notice's node "Way".
constexpr float walkEnd = -100;
constexpr float walkPerFrame = 0.1F;

void MoveToNextHouse() {
    int& level = HouseManage::S->HouseLevel;
    // Only the three lower houses move up, for example from 3 to 5. The largest house, or an
    // unexpected level, stays as it is and sends no message.
    if (level != 1 && level != 3 && level != 5)
        return;
    level += HouseManage::houseLevelStep;
    const int billWithoutPet = ClockRules::MonthlyBill(0, level);
    EventMake::S->CreatTongzhi({fmt::format("每月生活费已经上涨到{}元", billWithoutPet), "请注意您的资产。"});
}

/// The skill targets carry the raise of the current level only.
void ReplaceSkillRaise(const std::vector<Jia>& rows, int newLevel) {
    for (int skill = 0; skill < std::ssize(Role::Skill()); ++skill) {
        // Takes back the previous level's raise before adding the new one, or the raises would
        // pile up. Level n has row n - 1: going from 2 to 3 removes row 1 and adds row 2. The
        // first level has nothing to take back.
        if (newLevel > 1)
            RoleManager::Instance().AddFakeSkill(skill, BuffAt(rows, newLevel - 2), false);
        RoleManager::Instance().AddFakeSkill(skill, BuffAt(rows, newLevel - 1), true);
    }
}

void RaiseFurniture(FurnitureType kind) {
    HouseManage& house = *HouseManage::S;
    int* level = house.LevelField(kind);
    // A kind without a level field, such as the phone, changes nothing here; JiajuFinsh still
    // records it as owned through its id.
    if (level == nullptr)
        return;
    *level = SaturatingAdd(*level, 1);
    if (kind == FurnitureType::FansLetterBox || kind == FurnitureType::Pat)
        ReplaceSkillRaise(*house.B.Of(kind), *level);
    if (kind == FurnitureType::FansLetterBox)
        Role::S->UpdateSkill();
}

void RecordAsOwned(int id) {
    if (const FurnitureSetting* row = DataTable::FindFurnitureSetting(id))
        RoleDataModel::Instance().AddAJiaJu(id, CommonUtil::ToInt32(row->level));
}

/// The main screen hides its bar at 0.
void ShowFurnitureBar(int hours) {
    MainPanelMessage message(TheMessageType::FurnitureProcess);
    // The cast comes before the division, which would otherwise drop the fraction: 30 of 120 hours
    // give 0.25.
    message.process = static_cast<float>(hours) / LevelUp::furnitureHours;
    EventCenter::Call(EventDef::MainPanel, message);
}

} // namespace

void LevelUp::Describe(TypeBuilder<LevelUp>& type) { type.TemplatePath("LevelNotice", &LevelUp::LevelNotice); }

void LevelUp::HouseUp() {
    if (!HouseLevel)
        return;
    HouseJindu = SaturatingAdd(HouseJindu, 1);
    // The test is "at least", so a loaded count that is already past the limit also completes at
    // the next step.
    if (HouseJindu >= houseHours)
        HouseFinsh();
}

void LevelUp::JiaUp() {
    // Only a damaged save has the flag without a queue.
    JiajuUp = JiajuUp && !JiajuUPlist.empty();
    if (!JiajuUp)
        return;
    JiajuJindu = SaturatingAdd(JiajuJindu, 1);
    // The bar is drawn before the completion, which sets it back to 0; the other way round a full
    // bar would stay on the screen.
    ShowFurnitureBar(JiajuJindu);
    if (JiajuJindu >= furnitureHours)
        JiajuFinsh();
}

void LevelUp::HouseFinsh() {
    houseIsaccelerating = false;
    MessageText::S->CreatMessage("房屋升级完成！");
    HouseLevel = false;
    HouseJindu = 0;
    // The notice hides the room before the level changes, and the new house first appears when
    // Close draws it.
    NoticeSuccess();
    MoveToNextHouse();
    AchievementManager::Instance().ChangeProcess(TaskType::UpdateHouseTimes, std::int64_t{1});
}

// Completes the head of the queue whatever its hours. The queue must not be empty, since at(0)
// throws then.
void LevelUp::JiajuFinsh() {
    JiajuIsaccelerating.clear();
    NoticeSuccess();
    RaiseFurniture(FurnitureKindNamed(JiajuUPlist.at(0)));
    AchievementManager::Instance().ChangeProcess(TaskType::fourDNum, std::span<const int>(Role::Skill()));
    // Names and ids are removed separately, so a missing id does not keep the named piece from
    // completing.
    if (!JiajuCurUpIdList.empty()) {
        RecordAsOwned(JiajuCurUpIdList.front());
        JiajuCurUpIdList.erase(JiajuCurUpIdList.begin());
    }
    MessageText::S->CreatMessage("家具升级完成！");

    JiajuUPlist.erase(JiajuUPlist.begin());
    // The next kind in the queue starts from 0 hours, and the flag stays set only if there is one.
    JiajuJindu = 0;
    JiajuUp = !JiajuUPlist.empty();
    ShowFurnitureBar(0);
    // The save comes last so that it holds the raised level together with the shortened queue.
    ArchiveMgr::Instance->CheckpointSave(CheckpointOrder::AutomaticFirst);
}

void LevelUp::Fh() { ADController::Instance->UserOptToWatchAd(ADRewardType::HouseFinsh); }

void LevelUp::Fj() { ADController::Instance->UserOptToWatchAd(ADRewardType::JiajuFinsh); }

void LevelUp::Close() {
    if (MoverIsWalking()) {
        // Puts the mover exactly on walkEnd, which MoverIsWalking no longer counts as walking, so
        // the next press goes on to close.
        NoticeRole->SetLocalPosition({walkEnd, NoticeRole->LocalPosition().y});
        return;
    }
    isMove = 0;
    DestroyInScene("JiajuSuccess(Clone)");
    Main::TimeFlow = true;
    // The room has to be drawn before InitFurniture, which looks for the phone's anchor in it.
    HouseManage::S->CreatHouse();
    HouseManage::S->InitFurniture();
}

bool LevelUp::IsQueued(const std::string& kindName) const {
    return std::ranges::find(JiajuUPlist, kindName) != JiajuUPlist.end();
}

void LevelUp::NoticeSuccess() {
    // A build that completes while a notice is up shares that notice; its result shows in the same
    // redraw.
    if (isMove != 0)
        return;
    // The build is paid for, so it completes even if its notice cannot be shown.
    Guarded([this] {
        // The step that can fail comes first. If it does, the clock keeps running, isMove stays 0
        // and the old room stays in view.
        NoticeRole = UIUtil::InstantiateStretched(LevelNotice, *FindInScene("Event2")).Find("Zhaji");
        Main::TimeFlow = false;
        isMove = 1;
        HouseManage::S->Shengji();
    });
}

void LevelUp::Move() {
    if (MoverIsWalking())
        NoticeRole->SetLocalPosition(NoticeRole->LocalPosition() - Vec2{walkPerFrame, 0});
}

bool LevelUp::MoverIsWalking() const { return NoticeRole && NoticeRole->LocalPosition().x > walkEnd; }

} // namespace ink
