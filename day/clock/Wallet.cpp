// The balance, and what the clock does with it in every frame.

#include <algorithm>

#include <fmt/format.h>

#include "day/clock/ClockRules.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "day/title/MainMenuPanel.h"
#include "framework/confirm/Event.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/sound/AuditionManage.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "progress/counters/AchievementManager.h"
#include "progress/guide/Guide.h"
#include "publishing/events/EventMake.h"

namespace ink {
namespace {

constexpr std::int64_t rescueMoney = 1000;
constexpr int monthsPerQuarter = 3;

/// The pop-up's timer: the count is complete at 1, and the pop-up goes at `popUpEnd`.
constexpr float popUpStep = 0.2F * frameTime;
constexpr float popUpEnd = 1.4F;

std::string Yuan(std::int64_t amount) { return UIUtil::ShowBigCount(amount) + "元"; }

std::int64_t CountedSoFar(std::int64_t gain, float timer) {
    return timer >= 1 ? gain : TruncateToInt64(static_cast<float>(gain) * timer);
}

} // namespace

void Main::SetMoney(std::int64_t value) {
    money_ = value;
    if (S && S->ShowMoney)
        S->ShowMoney->SetText(Yuan(value));
    MainPanelMessage message(TheMessageType::ChangeMoney);
    message.moneyNum = value;
    EventCenter::Call(EventDef::MainPanel, message);
    AchievementManager::Instance().ChangeProcess(TaskType::HighestMoneyNum, value);
}

void Main::AddMoney(std::int64_t amount) { SetMoney(SaturatingAdd(money_, amount)); }

void Main::UpdateWallet() {
    NoteBalanceChange();
    // Keeps the main screen and the highest-balance record current, whenever either came into being.
    SetMoney(money_);
    CountUpGain();
    ChargeMonthlyBill();
    CheckBankruptcy();
    UpdateAwardCountdown();
}

// A fall is heard too, although it is never counted up.
void Main::NoteBalanceChange() {
    if (money_ == MoneyIncres || !TimeFlow)
        return;
    PlayMoneySound();
    IncresTime += popUpStep;
    if (IncresTime >= popUpEnd)
        EndGainPopUp();
}

void Main::CountUpGain() {
    if (money_ <= MoneyIncres) {
        HideGainPopUp();
        return;
    }
    PlayMoneySound();
    if (!TimeFlow)
        return;
    IncresTime += popUpStep;
    ShowIncres->SetActive(true);
    const std::int64_t counted = CountedSoFar(SaturatingSubtract(money_, MoneyIncres), IncresTime);
    if (std::exchange(shownGain_, counted) != counted)
        getMoney->SetText(Yuan(counted));
    if (IncresTime >= popUpEnd)
        EndGainPopUp();
}

void Main::PlayMoneySound() {
    const bool onTitleScreen = MainMenuPanel::Instance && MainMenuPanel::Instance->IsActive();
    if (!onTitleScreen && !std::exchange(moneySoundPlayed_, true))
        AuditionManage::S->Play(Sound::Money);
}

void Main::EndGainPopUp() {
    IncresTime = 0;
    HideGainPopUp();
}

void Main::HideGainPopUp() {
    MoneyIncres = money_;
    moneySoundPlayed_ = false;
    ShowIncres->SetActive(false);
}

// The bill is armed on any other day than the first, so it falls once a month and never in the first one.
void Main::ChargeMonthlyBill() {
    if (Payment && Day == 1 && TimeShow() == 0) {
        const int bill = ClockRules::MonthlyBill(HouseManage::S->PatControl, HouseManage::S->HouseLevel);
        EventMake::S->CreatTongzhi({fmt::format("上月账单已经出来了！\n扣除基本生活费：{}元", bill)});
        AddMoney(-bill);
        Payment = false;
    }
    if (!Payment && Day != 1 && TimeShow() != 0)
        Payment = true;
}

void Main::CheckBankruptcy() {
    if (money_ >= 0)
        return;
    SetMoney(0);
    if (Guide::S->Guides[Guide::FirstDebt] == 1) {
        Old::Event::S->AskLose();
        return;
    }
    Guide::S->GuideCharge(Guide::FirstDebt);
    SetMoney(rescueMoney);
}

void Main::UpdateAwardCountdown() {
    const bool isAwardMonth = Moon % monthsPerQuarter == 0;
    Jiang->SetActive(isAwardMonth);
    const int daysLeft = daysPerMonth + 1 - Day;
    if (isAwardMonth && std::exchange(shownDaysToAward_, daysLeft) != daysLeft)
        Jiangcount->SetText(fmt::format("还剩{}天", daysLeft));
}

} // namespace ink
