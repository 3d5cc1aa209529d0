/*
 * Keeps the author's numbers and moves them with the game clock. OnCreate sets the starting
 * values. Each frame then refreshes the labels whose values changed, compares the hour with that
 * of the frame before, and applies the hourly change of the current mode if time has moved on. The
 * numbers are static, so other code can reach them without the component, while the labels are
 * reached through S.
 */
#include "day/author/Role.h"

#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "progress/counters/AchievementManager.h"
#include "progress/guide/Guide.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/notices/Tongzhi.h"
#include "save/record/RoleDataModel.h"
#include "writing/drafting/TheCreating.h"
#include "writing/effects/ThinkandCom.h"
#include "writing/effects/WriteEff.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

constexpr int startingInspiration = 100;
constexpr int startingSpeed = 150;
constexpr int lowestStartingSkill = 10;
constexpr int highestStartingSkill = 19;
constexpr int male = 1;
constexpr int newGameSlot = -1;

/// Each resting hour adds a share between these two; at a whole one, inspiration strikes.
constexpr float leastMusing = 0.05F;
constexpr float mostMusing = 0.2F;

// The speed on the label only; Role::Speed stays as it is. A speed of 150 with a desk bonus of 20
// shows 170, or 255 under the WriteFaster strategy.
double ShownSpeed() {
    constexpr double hurry = 1.5;
    const double speed = SaturatingAdd(Role::Speed, HouseManage::S->DeskBonus());
    return TheUpdatingBook::S->Follows(Strategy::WriteFaster) ? speed * hurry : speed;
}

} // namespace

void Role::Describe(TypeBuilder<Role>& type) {
    type.Link("SpeedShow", &Role::SpeedShow)
        .Link("LightShow", &Role::LightShow)
        .Link("FansShow", &Role::FansShow)
        .OptionalLink("PS", &Role::PS)
        .PicturePath("RolePicture", &Role::RolePicture);
}

void Role::OnCreate() {
    // S comes first, because SetEnegy refreshes the label and sends its message through it.
    S = this;
    SetEnegy(fullEnergy);
    Light = startingInspiration;
    Speed = startingSpeed;
    for (int& skill : skill_)
        skill = RandomInt(lowestStartingSkill, highestStartingSkill + 1);
    Fans = 0;
    Name.clear();
    Sex = 0;
}

void Role::OnFirstFrame() {
    NowMod = Main::S->Getmod(RoleType::Rest);
    // Both hours start out equal, so the first frame does not count as a passing hour.
    Tim = Tim2 = Main::S->TimeShow();
}

void Role::OnFrame() {
    UpdateSkill();
    Tim = Main::S->TimeShow();
    // A restored slot sets the clock, which is not an hour passing.
    if (!std::exchange(hadAuthor_, !Name.empty()))
        Tim2 = Tim;
    // In the first frame with a name, hadAuthor_ was still false and Tim2 has just been set to
    // Tim, so nothing is charged here. The first charge needs a later change of the hour.
    EnegyChange(Tim, Tim2);
    // Copies the mode's rates after the hourly change, so an hour that passes in the next frame
    // uses the rates taken here.
    BoolRoleType();
    ChangeEnergy();
}

void Role::SetEnegy(int value) {
    enegy_ = value;
    // The energy is static and may be set while no component exists.
    if (S)
        S->ChangeEnergy();
}

void Role::SetSkill(const Skills& value) {
    skill_ = value;
    // Skills changed in place through Skill() do not pass here and are not reported.
    AchievementManager::Instance().ChangeProcess(TaskType::fourDNum, std::span<const int>(skill_));
}

int Role::JiangCount() {
    const auto& inProgress = TheUpdatingBook::S->UpdatingBook;
    int awards = inProgress ? inProgress->Jiang : 0;
    for (const FinshedBooks& book : FinshBook::S->F_books)
        awards = SaturatingAdd(awards, book.Award);
    return awards;
}

std::uint64_t Role::GetRoleOnlyId() { return RoleDataModel::Instance().SetId(); }

void Role::ChangeEnergy() {
    if (PS)
        PS->SetText(fmt::format("{}%", enegy_));
    MainPanelMessage message(TheMessageType::ChangeEnergy);
    message.energyNum = enegy_;
    EventCenter::Call(EventDef::MainPanel, message);
}

void Role::UpdateSkill() {
    // The remembered values start empty, so the first call fills each label.
    if (const double speed = ShownSpeed(); std::exchange(shownSpeed_, speed) != speed)
        SpeedShow->SetText(FormatNumber(speed) + "/h");
    ChangeLight();
    // Fans are cut to a whole number before comparing: a rise from 10.2 to 10.9 leaves the label
    // alone.
    if (const std::int64_t fans = TruncateToInt64(Fans); std::exchange(shownFans_, fans) != fans)
        FansShow->SetText(UIUtil::ShowBigCount(fans));
}

void Role::ChangeLight() {
    // The maximum is part of the comparison, so a new maximum alone also redraws the text.
    const std::pair light(Light, HouseManage::S->GetMaxLight());
    if (std::exchange(S->shownLight_, light) != light)
        S->LightShow->SetText(fmt::format("{}/{}", light.first, light.second));
}

void Role::CreaseLight() {
    if (NowMod.type != RoleType::Rest || !HouseManage::S->HouseIns)
        return;
    // At 0.05 to 0.2 an hour, a flash takes roughly 5 to 20 resting hours. Whatever exceeds 1 is
    // dropped, because the sum starts again from 0.
    LightCrease += RandomFloat(leastMusing, mostMusing);
    if (LightCrease < 1)
        return;
    JiaLight();
    LightCrease = 0;
}

void Role::JiaLight() {
    // This may go past the maximum; the next hourly change cuts it back.
    Light = SaturatingAdd(Light, 1 + HouseManage::S->TVBonus());
    WriteEff::S->CreatLight();
    ThinkandCom::S->Addthink("获得了灵感！");
}

void Role::EnegyChange(int time, int time2) {
    // Runs even when no hour has passed. The comparison below is not disturbed, because `time2` is
    // a copy.
    Tim2 = Tim;
    if (time <= time2)
        return;
    // The sum may fall below zero here, and ClampEnergy relies on seeing that.
    SetEnegy(SaturatingAdd(enegy_, Enegyflow + FurnitureEnergy()));
    Light = std::min(SaturatingAdd(Light, Lightflow), HouseManage::S->GetMaxLight());
    ChangeLight();
    ClampEnergy();
}

int Role::FurnitureEnergy() const {
    if (NowMod.type == RoleType::Sleep)
        return HouseManage::S->BedBonus();
    return NowMod.type == RoleType::Rest ? HouseManage::S->AirBonus() : 0;
}

void Role::ClampEnergy() {
    // Reaching exactly 0 is not exhaustion. With a flow of -5, an energy of 5 becomes 0 and work
    // goes on; the next hour gives -5, which is set to 0 and stops both kinds of writing.
    const bool exhausted = enegy_ < 0;
    SetEnegy(std::clamp(enegy_, 0, fullEnergy));
    if (!exhausted)
        return;
    TheUpdatingBook::UpWriting = false;
    TheCreating::Working = false;
    ThinkandCom::S->Addthink("没体力了！");
}

void Role::BoolRoleType() {
    Enegyflow = NowMod.enegy;
    Lightflow = NowMod.light;
}

void Role::CreatRole() {
    Sex = male;
    const std::string& penName = FindInScene<Label>("Pname")->Text();
    if (penName.empty()) {
        // An empty name ends here, before the house is created or a window closed, so the player
        // can try again.
        Tongzhi::S->CreatTongzhi("取个笔名吧！");
        return;
    }
    // Taken over before the creation window is destroyed. A name that is not empty also lets
    // OnFrame start charging hours.
    Name = penName;
    HouseManage::S->CreatHouse();
    DestroyInScene("MainMenu");
    DestroyInScene("RoleCreat(Clone)");
    Guide::S->GuideCharge(Guide::AuthorCreated);
    EventCenter::Call(EventDef::InitRole, newGameSlot);
}

} // namespace ink
