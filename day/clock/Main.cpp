/*
 * Drives game time and what hangs on it. A single routine, TimeTick, waits sleepTime seconds and
 * then lets RunHour move the hour and do that hour's work, while OnFrame derives the author's
 * mode, the shade and the wallet from the current hour. The calendar moves separately, when
 * TimeShow finds the hour at 24 and calls DayPlaus. The static TimeFlow halts the routine without
 * ending it, and Event::OnFrame sets it again in each of its frames. Changing the speed goes
 * through ResetTimeTick, because a wait already begun keeps its old length.
 */
#include "day/clock/Main.h"

#include <algorithm>

#include "day/activities/LightandStudy.h"
#include "day/author/Role.h"
#include "day/clock/ClockRules.h"
#include "day/house/LevelUp.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/sound/AuditionManage.h"
#include "platform/device/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "publishing/comments/FansComment.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/notices/MessageText.h"
#include "save/record/RoleDataModel.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/strategies/Celus.h"

namespace ink {
namespace {

constexpr std::int64_t startingMoney = 600;
constexpr const char* commonRhythm = "普通";
constexpr const char* hardRhythm = "刻苦";

/// An attribute gives a mode as its hourly energy and inspiration.
RoleMod ReadMode(FieldBinder& binder, const char* name, RoleType type) {
    const auto change = binder.Get<std::vector<int>>(name, {});
    // The default is an empty list, so a missing attribute fails here just as a wrong count does.
    if (change.size() != 2)
        binder.Element().Fail(fmt::format("{} needs two numbers: energy, inspiration", name));
    return {type, change[0], change[1]};
}

void SendEnergyTextColor(int hour) {
    if (const std::optional<Color> color = ClockRules::EnergyTextColor(hour)) {
        MainPanelMessage message(TheMessageType::ChangeStrengthTxtColor);
        message.color = *color;
        EventCenter::Call(EventDef::MainPanel, message);
    }
}

void AdvanceBuilds() {
    LevelUp::S->HouseUp();
    if (LevelUp::S->JiajuUp)
        LevelUp::S->JiaUp();
}

void BeginNewYear() {
    ++Role::S->Age;
    MessageText::S->CreatMessage(fmt::format("已经进入第{}年了。", Role::S->Year()));
    // The test is for equality, so CreatEE runs in the year when Age reaches lastAge and not again
    // as Age grows past it.
    if (Role::S->Age == Role::lastAge)
        FinshBook::CreatEE();
}

} // namespace

Main::Main() = default;

Main::~Main() = default;

void Main::Describe(TypeBuilder<Main>& type) {
    type.Link("ShowTime", &Main::ShowTime)
        .Link("HourMark", &Main::HourMark)
        .Link("ShowDay", &Main::ShowDay)
        .Link("Night", &Main::Night)
        .Link("ShowIncres", &Main::ShowIncres)
        .Link("getMoney", &Main::getMoney)
        .Link("Jiang", &Main::Jiang)
        .Link("Jiangcount", &Main::Jiangcount)
        .OptionalLink("ShowMoney", &Main::ShowMoney)
        .OptionalLink("ShowWork", &Main::ShowWork)
        .OptionalLink("WorkTypeInfo", &Main::WorkTypeInfo)
        .Field([](Main& main, FieldBinder& binder) {
            // Getmod uses the RoleType value as the index, so the order here must stay that of the
            // enum: Working, Rest, Sleep.
            main.roleMods = {ReadMode(binder, "Working", RoleType::Working), ReadMode(binder, "Rest", RoleType::Rest),
                             ReadMode(binder, "Sleep", RoleType::Sleep)};
        })
        .Operation("OnChangeWorkBtnClick", &Main::OnChangeWorkBtnClick)
        .Operation("QuitGame", &Main::QuitGame);
}

void Main::OnCreate() {
    S = this;
    TimeFlow = true;
    Day = 1;
    Moon = 1;
    money_ = startingMoney;
    Payment = false;
    Work_t = commonRhythm;
    SetWorkType(Work_t);
}

void Main::OnFirstFrame() {
    LoadJas();
    Role::S->NowMod = Getmod(RoleType::Rest);
    // The hour is not shown until the clock first moves it.
    ShowTime->SetText({});
    HourMark->SetActive(false);
    UpdateDay();
    ShowIncres->SetActive(false);
    // The gate has not run yet, and nothing is to move on the title screen.
    TimeFlow = false;
    // The routine starts while TimeFlow is false, so it idles from frame to frame until
    // Event::OnFrame lets time run.
    ResetTimeTick();
    const Handle<AudioSource> music = GetNode().Get<AudioSource>();
    music->SetVolume(TheDevice().preferences->GetFloat(musicVolumeKey, music->Volume()));
}

void Main::OnFrame() {
    TimeSpeedChange();
    // This takes the raw hour, since a call to TimeShow here could roll the day over as a side
    // effect.
    Nighthere(static_cast<float>(time_));
    UpdateWallet();
}

void Main::LoadJas() { StartRoutine(StartUp()); }

// Waits from frame to frame until LightandStudy exists. Until then CE is empty, and
// GetCeLueDesByCeLueName returns an empty text for any name.
Routine Main::StartUp() {
    while (!LightandStudy::S)
        co_await NextFrame();
    LightandStudy::S->Init();
    CE = ReadStrategies();
    const auto& discovered = TheUpdatingBook::S->Celues;
    // The two lists are matched by position, and the shorter one sets the limit, so neither is
    // read past its end if their lengths differ.
    for (std::size_t i = 0; i < std::min(CE.size(), discovered.size()); ++i)
        CE[i].N1 = discovered[i];
}

std::string Main::GetCeLueDesByCeLueName(const std::string& name) const {
    const auto strategy = std::ranges::find(CE, name, &Celus::Name);
    return strategy != CE.end() ? strategy->Des : std::string();
}

void Main::QuitGame() { TheDevice().wantsToQuit = true; }

int Main::TimeShow() {
    if (time_ >= hoursPerDay) {
        // The hour goes back to 0 before the day's work, so that code run by DayPlaus which reads
        // TimeShow finds 0 and does not roll the day over a second time.
        SetTime(0);
        DayPlaus();
        UpdateDay();
    }
    return time_;
}

void Main::SetTime(int hour) {
    time_ = hour;
    ShowTime->SetText(std::to_string(hour));
    HourMark->SetActive(true);
}

void Main::SkipHour() {
    const int oldHour = time_;
    SetTime(oldHour + 1);
    SwitchDayAndNightSpeed(oldHour);
}

void Main::DayPlaus() {
    if (TheUpdatingBook::S->UpdatingBook)
        FansComment::s->nextCommentHaveRedBag = true;
    ++Day;
    if (TheUpdatingBook::Uploading)
        TheUpdatingBook::S->DayPlus();
    // Day 10 becomes 11 and only then wraps to 1, so the book's DayPlus above runs while Day can
    // still be 11.
    if (Day <= daysPerMonth)
        return;
    Day = 1;
    if (++Moon <= monthsPerYear)
        return;
    // Moon still holds 13 during this call and goes back to 1 after it.
    BeginNewYear();
    Moon = 1;
}

void Main::UpdateDay() { ShowDay->SetText(fmt::format("{}年{}月{}日", Role::S->Year(), Moon, Day)); }

void Main::ChangeTimeFlow(float seconds) {
    // Setting both values makes the chosen speed hold at once, even by night, and also after the
    // next dawn. Setting sleepTime alone would look like a missed dawn by day, and
    // SwitchDayAndNightSpeed would undo it.
    sleepTime = timeFlowBeforeNight = seconds;
    ResetTimeTick();
}

std::string Main::ChangeTimeSpeedToTimeSpeedShow(float seconds) {
    // Comparing floats exactly works here because 2, 1 and 0.5 have exact binary forms. Any other
    // speed gives an empty text.
    if (seconds == ClockRules::speedX1)
        return "X1";
    if (seconds == ClockRules::speedX2)
        return "X2";
    return seconds == ClockRules::speedX4 ? "X4" : "";
}

void Main::ChangeTimeFlowStatus(GameTimeFlow flow) {
    // TimeFlow takes effect at once, but Event::OnFrame soon works it out anew, so it is
    // curTimeFlow that makes the pause last.
    TimeFlow = flow != GameTimeFlow::Stop;
    curTimeFlow = flow;
}

void Main::ResetTimeTick() {
    // The old routine is stopped first, since two of them would each move the hour. At dawn and
    // dusk the call comes from inside the tick itself, by way of RunHour.
    StopRoutine(tick_);
    tick_ = StartRoutine(TimeTick());
}

Routine Main::TimeTick() {
    for (;;) {
        if (!TimeFlow) {
            co_await NextFrame();
            continue;
        }
        // sleepTime is read when the wait begins. TimeFlow is tested again after it, because a
        // window may have opened meanwhile; the hour then does not pass, and a full wait follows
        // once time runs again.
        co_await Seconds(sleepTime);
        // A failure in one hour's work must not end the routine, and with it the clock.
        if (TimeFlow)
            Guarded([this] { RunHour(); });
    }
}

void Main::RunHour() {
    const int oldHour = time_;
    // The hour moves first, so that all the work below sees the new one. The old hour is kept for
    // SwitchDayAndNightSpeed, which compares the two.
    SetTime(oldHour + 1);
    SendEnergyTextColor(time_);
    Role::S->CreaseLight();
    AdvanceBuilds();
    EventCenter::Call(EventDef::MainPanel, MainPanelMessage(TheMessageType::ChangeRoleStatus));
    SwitchDayAndNightSpeed(oldHour);
    if (RoleDataModel::Instance().InitOk && Role::S->NowMod.type == RoleType::Working)
        LerpSkillToFakeSkill(time_);
    if (TheUpdatingBook::Uploading) {
        LerpScoreToFakeScore(time_);
        LerpHotToFakeHot(time_);
    }
}

void Main::SwitchDayAndNightSpeed(int oldHour) {
    // In the Common rhythm 21 to 22 is dusk and sets X4, and 7 to 8 is dawn and brings back the
    // player's speed. In the Hard rhythm dusk is 23 to 24, so it is noticed before the hour
    // returns to 0.
    const bool isDay = IsDayTime(static_cast<float>(oldHour + 1));
    const bool isDawnOrDusk = isDay != IsDayTime(static_cast<float>(oldHour));
    // The award ceremony and a change of rhythm can make it day without any tick passing dawn.
    const bool missedDawn = isDay && sleepTime != timeFlowBeforeNight;
    if (!isDawnOrDusk && !missedDawn)
        return;
    sleepTime = isDay ? timeFlowBeforeNight : ClockRules::speedX4;
    ResetTimeTick();
    MainPanelMessage message(TheMessageType::EnterDayLight);
    message.isEnterDayLight = isDay;
    message.theStr = ChangeTimeSpeedToTimeSpeedShow(sleepTime);
    EventCenter::Call(EventDef::MainPanel, message);
}

bool Main::IsDayTime(float hour) const {
    // The rising hour belongs to the day and bedtime does not. The hours come from curWorkType,
    // not from WakeTime and SleepTime, which can follow another rhythm.
    return hour >= static_cast<float>(ClockRules::RisingHour(curWorkType)) &&
           hour < static_cast<float>(ClockRules::Bedtime(curWorkType));
}

void Main::SetWorkType(WorkType type) {
    curWorkType = type;
    SetWakingHours(type);
}

void Main::SetWorkType(const std::string& name) {
    SetWakingHours(name == commonRhythm ? WorkType::Common : WorkType::Hard);
}

void Main::SetWakingHours(WorkType type) {
    // TimeSpeedChange counts WakeTime itself as sleep, hence the 1 taken off: rising at 8 gives 7,
    // and the author is awake from 8.
    WakeTime = ClockRules::RisingHour(type) - 1;
    SleepTime = ClockRules::Bedtime(type);
}

void Main::ChangeWorkType() {
    Work_t = Work_t == commonRhythm ? hardRhythm : commonRhythm;
    // ShowWork and WorkTypeInfo are optional links, so a scene may lack them; the rhythm changes
    // all the same.
    if (ShowWork)
        ShowWork->SetText(Work_t);
    SetWorkType(Work_t);
}

void Main::OnChangeWorkBtnClick() {
    ChangeWorkType();
    if (!WorkTypeInfo)
        return;
    const bool isHard = Work_t == hardRhythm;
    WorkTypeInfo->SetText(isHard ? "刻苦7:00~24:00工作" : "普通8:00~22:00工作");
    WorkTypeInfo->GetNode().Parent()->Get<Image>()->SetPicture(isHard ? "AppendUI/HardUI" : "AppendUI/NormalUI");
}

const RoleMod& Main::Getmod(RoleType type) const { return roleMods.at(static_cast<std::size_t>(type)); }

// While the author drafts or writes, the feature that does so sets the mode.
void Main::TimeSpeedChange() {
    // Sleep is set without looking at the drafting and writing flags, so at these hours it
    // replaces whatever mode they set.
    if (time_ <= WakeTime || time_ >= SleepTime)
        Role::S->NowMod = Getmod(RoleType::Sleep);
    else if (!TheCreating::Working && !TheUpdatingBook::UpWriting)
        Role::S->NowMod = Getmod(RoleType::Rest);
}

void Main::Nighthere(float hour) {
    if (const std::optional<float> darkness = ClockRules::Darkness(hour))
        Night->SetAlpha(*darkness);
}

float Main::NightShade() const { return std::clamp(Night->Alpha(), 0.0F, 1.0F); }

} // namespace ink
