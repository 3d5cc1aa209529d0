/*
 * Runs the author's life outside writing by tapping through the game's windows with Hands, while
 * prices, money and energy are read straight from the game's state. Choosing and doing are
 * separate: CheapestUpgrade, CheapestStudy, BestOuting and BestJob pick candidates, and OpenInShop
 * or Run taps the choice through. NextErrand ranks errands by need, and SpendSpareEnergy repeats
 * them while energy allows. Upgrades and studies draw on the same money, so both are added to
 * running totals from which StudyPurse works out the studies' share.
 */
#include "tools/bot/Household.h"

#include <set>

#include "day/activities/ActivityRules.h"
#include "day/activities/LightandStudy.h"
#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "day/clock/ClockRules.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "day/house/LevelUp.h"
#include "framework/common/CommonUtil.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Visible.h"
#include "save/record/RoleDataModel.h"
#include "tools/bot/Writer.h"

namespace ink {
namespace {

using CommonUtil::ToInt32;

constexpr int bedtime = 22;
constexpr int chaptersInStock = 3;

// Money beyond the monthly bill; below zero means that the bill is not covered yet.
std::int64_t FreeMoney() {
    return Main::Money() - ClockRules::MonthlyBill(HouseManage::S->PatControl, HouseManage::S->HouseLevel);
}

/// What is left after writing at full speed until bedtime.
int SpareEnergy() {
    constexpr int fullSpeedAbove = 30;
    // If an hour of work changes energy by -5, then 80 energy at 18:00 leaves 80 - 30 - 5 * 4 = 30
    // to spare.
    return Role::Enegy() - fullSpeedAbove + Main::S->Getmod(RoleType::Working).enegy * (bedtime - Main::S->time());
}

bool IsForSale(const FurnitureSetting& row) {
    const auto kind = static_cast<FurnitureType>(ToInt32(row.type));
    const double progress = kind == FurnitureType::FansLetterBox ? Role::Fans : Role::JiangCount();
    return !LevelUp::S->IsQueued(row.name) && ToInt32(row.houseLevel) <= HouseManage::S->HouseLevel &&
           progress >= ToInt32(row.condition);
}

Handle<Node> FirstEnabled(std::string_view name) {
    Handle<Node> found;
    ForEachVisible(Runtime::Current(), [&](Node& node, const Placement&, const Rect&) {
        if (!found && node.Name() == name && node.Get<Button>()->IsEnabled())
            found = &node;
    });
    return found;
}

} // namespace

void Household::CollectRewards() {
    if (RoleManager::Instance().GetTotalToReceiveRedBagCount() > 0)
        hands_.Tap("btn_receiveAllRedBag");
    if (FindInScene("obj_newComerTaskRedPoint"))
        CollectTasks();
    if (FindInScene("obj_titleRedPointUI"))
        CollectTitles();
    hands_.ClearInterruptions();
}

void Household::CollectTasks() {
    hands_.Tap("btn_newComerTask");
    hands_.Settle();
    for (const char* tab : {"btn_newComer", "btn_common", "btn_achieve"}) {
        hands_.Tap(tab);
        // The search starts over after every tap, and the loop ends once no enabled reward is
        // visible.
        while (const Handle<Node> reward = FirstEnabled("btn_getReward"))
            hands_.Tap(reward);
    }
    hands_.CloseWindows();
}

void Household::CollectTitles() {
    hands_.Tap("btn_headIcon");
    hands_.Settle();
    for (const char* turn : {"btn_left", "btn_right"}) {
        // Turning left as many times as there are titles reaches the first one from wherever the
        // window opened; the turns to the right then pass all of them.
        for (std::size_t page = 0; page < DataTable::_roleTitleList.size(); ++page) {
            hands_.ClearInterruptions();
            if (const Handle<Node> reward = FirstEnabled("btn_getTaskAward"))
                hands_.Tap(reward);
            if (const Handle<Node> button = FirstEnabled(turn))
                hands_.Tap(button);
        }
    }
    hands_.CloseWindows();
}

void Household::BuyUpgrade() {
    const std::optional<Upgrade> upgrade = CheapestUpgrade();
    const std::optional<Errand> study = CheapestStudy();
    // Energy limits the studies, so no more is held back for them than the next few cost.
    const std::int64_t heldBack = study ? std::clamp<std::int64_t>(StudyPurse(), 0, std::int64_t{4} * study->money) : 0;
    // With a purse of 900 and a study at 100, 400 is held back, so 1000 of free money buys an
    // upgrade of up to 600.
    if (!upgrade || upgrade->price > FreeMoney() - heldBack)
        return;
    OpenInShop(*upgrade, "btn_buy");
    hands_.Tap("CloseAdd");
    // Counted only after both taps went through, since a refused tap throws before this.
    spentOnUpgrades_ += upgrade->price;
    hands_.CloseWindows();
}

void Household::SpeedUpBuilds() {
    const LevelUp& builds = *LevelUp::S;
    // One build is sped up per call, and furniture comes before the house.
    if (builds.JiajuUp && builds.JiajuIsaccelerating.empty())
        OpenInShop({"Furniture" + std::to_string(builds.JiajuCurUpIdList.front())}, "btn_accelerate");
    else if (builds.HouseLevel && !builds.houseIsaccelerating)
        OpenInShop({"House" + std::to_string(HouseManage::S->HouseLevel + HouseManage::houseLevelStep), true},
                   "btn_accelerate");
    else
        return;
    hands_.CloseWindows();
}

std::optional<Household::Upgrade> Household::CheapestUpgrade() {
    std::optional<Upgrade> cheapest;
    const auto consider = [&](Upgrade upgrade) {
        // At equal prices the earlier candidate stays, so furniture wins over the house.
        if (!cheapest || upgrade.price < cheapest->price)
            cheapest = std::move(upgrade);
    };
    std::set<std::string> kindsSeen;
    for (const FurnitureSetting& row : DataTable::_furnitureList) {
        // A kind is marked as seen at its first row not yet owned, before IsForSale is asked. If
        // that row is not for sale yet, the kind offers nothing, and a later row cannot jump the
        // queue.
        const bool owned = ToInt32(row.level) < 0 || RoleDataModel::Instance().FindIfHaveFurniture(ToInt32(row.id));
        if (!owned && kindsSeen.insert(row.name).second && IsForSale(row))
            consider({"Furniture" + row.id, false, ToInt32(row.sales)});
    }
    for (const HouseSetting& row : DataTable::_houseList)
        if (!LevelUp::S->HouseLevel && ToInt32(row.level) == HouseManage::S->HouseLevel + HouseManage::houseLevelStep)
            consider({"House" + row.level, true, ToInt32(row.Price)});
    return cheapest;
}

void Household::OpenInShop(const Upgrade& upgrade, const char* button) {
    hands_.Tap("BottomBar/btn_buy");
    hands_.Settle();
    hands_.Tap(upgrade.isHouse ? "btn_house" : "btn_jiaJu");
    if (!upgrade.isHouse) {
        hands_.Tap(upgrade.cell);
        hands_.Settle();
    }
    // A house has its button in its own cell, while a piece of furniture has it in the panel that
    // its cell opens.
    hands_.Tap(FindInScene(upgrade.isHouse ? upgrade.cell : "FurnitureBuyHintPanel")->Find(button));
}

void Household::SpendSpareEnergy() {
    // The choice is made anew after each errand, because money, inspiration and energy have
    // changed. It also ends when NextErrand finds nothing.
    for (auto errand = NextErrand(); errand && errand->energy <= SpareEnergy(); errand = NextErrand())
        Run(*errand);
}

void Household::EarnTheBill() {
    // The strict comparison leaves some energy after the job.
    while (FreeMoney() < 0 && BestJob().energy < Role::Enegy())
        Run(BestJob());
}

std::optional<Household::Errand> Household::NextErrand() const {
    // Needs come in order: the bill, the stock of inspiration, an affordable study, and otherwise
    // a job.
    if (FreeMoney() < 0)
        return BestJob();
    // With 40 wanted per chapter and a maximum of 100, the target is min(120, 90) = 90. Without
    // the cap, a target above the maximum could never be met and outings would crowd out studies
    // and jobs.
    const double stock =
        std::min<double>(chaptersInStock * Writer::InspirationWanted(), 0.9 * HouseManage::S->GetMaxLight());
    if (Role::Light < stock)
        return BestOuting();
    std::optional<Errand> study = CheapestStudy();
    // Studies keep to their share only while there is an upgrade to save for; otherwise they may
    // use all free money.
    if (study && study->money <= (CheapestUpgrade() ? std::min(StudyPurse(), FreeMoney()) : FreeMoney()))
        return study;
    return BestJob();
}

// The most inspiration for the energy, among the outings that cost little beside what is in hand.
std::optional<Household::Errand> Household::BestOuting() {
    constexpr int shareOfFreeMoney = 4;
    const LaS& las = LightandStudy::S->las;
    std::optional<Errand> best;
    double bestYield = 0;
    for (int row = 0; row < LightandStudy::S->Level; ++row) {
        const Lights& outing = las.Jobs.at(row);
        const int id = outing.Id();
        // With 1000 free, an outing may cost at most 250.
        if (!las.IfJobGetLight(id) || las.GetLightMoneyCost(id) > FreeMoney() / shareOfFreeMoney)
            continue;
        const double yield = static_cast<double>(las.GetLightLightGet(id)) / las.GetLightEnergyCost(id);
        if (yield > bestYield) {
            bestYield = yield;
            best = {"CC_Light", outing.Name, las.GetLightMoneyCost(id), las.GetLightEnergyCost(id)};
        }
    }
    return best;
}

std::optional<Household::Errand> Household::CheapestStudy() {
    const LightandStudy& todo = *LightandStudy::S;
    std::optional<Errand> cheapest;
    for (const Studys& study : todo.las.Study) {
        const int cost = todo.CostOfStudy(study.Id());
        // The first candidate must cost less than the cap and each later one less than the
        // cheapest so far, so a study at or above the cap is never chosen.
        if (cost < (cheapest ? cheapest->money : studyCostCap))
            cheapest = {"CC_Study", study.Name, cost, todo.las.GetStudyEnergyCost(study.Id())};
    }
    return cheapest;
}

Household::Errand Household::BestJob() {
    using namespace SettingIdConstant;
    // The weakest skill decides: 29 gives Activity_WriteId, 45 Activity_TeachWritingId and 60
    // Activity_GhostwriteId.
    const int weakest = std::ranges::min(Role::Skill());
    const int juniorJob = weakest >= 30 ? Activity_TeachWritingId : Activity_WriteId;
    const int id = weakest >= 60 ? Activity_GhostwriteId : juniorJob;
    const LaS& las = LightandStudy::S->las;
    return {"CC_Activate", las.findJobById(id)->Name, 0, las.GetLightEnergyCost(id)};
}

void Household::Run(const Errand& errand) {
    hands_.Tap("btn_active");
    hands_.Settle();
    hands_.Tap(errand.tab);
    hands_.Tap(errand.name);
    const int energy = Role::Enegy();
    hands_.Tap(takesAds_ ? "ADdo" : "btn_start");
    hands_.Settle();
    hands_.CloseWindows();
    // A drop in energy is the proof that the errand began. Without this check SpendSpareEnergy
    // could pick the same errand forever.
    if (Role::Enegy() >= energy)
        throw Driver::Refusal(errand.name + " was not started");
    if (errand.tab == std::string_view("CC_Study"))
        spentOnStudies_ += errand.money;
}

std::int64_t Household::StudyPurse() const {
    // Studies get three fifths of free money plus all that was already spent, less their own
    // spending. With 1000 free, 200 spent on studies and 300 on upgrades, that is 1500 * 3 / 5 -
    // 200 = 700. It goes below zero once studies have had more than their share.
    return (FreeMoney() + spentOnStudies_ + spentOnUpgrades_) * 3 / 5 - spentOnStudies_;
}

} // namespace ink
