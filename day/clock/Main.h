#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "day/author/RoleMod.h"
#include "day/clock/WorkType.h"
#include "framework/events/GameCtrlManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Statics.h"

namespace ink {

struct Celus;

/// The game's clock and the author's wallet. A routine advances the hour; the day rolls over when somebody reads
/// TimeShow and finds 24. Other features follow the clock by polling it in their own frames.
class Main : public Component {
public:
    static constexpr int hoursPerDay = 24;
    static constexpr int daysPerMonth = 10;
    static constexpr int monthsPerYear = 12;

    static inline Handle<Main> S;
    static inline int Day = 1;
    /// The month.
    static inline int Moon = 1;
    /// Whether game time runs; the gate decides it anew in every frame.
    static inline bool TimeFlow = true;
    /// The monthly bill is armed.
    static inline bool Payment = false;

    Main();
    ~Main() override;
    static void Describe(TypeBuilder<Main>& type);
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // The hour and the calendar.

    /// The hour, 0 to 23. Finding 24, it first rolls the day over.
    int TimeShow();
    /// The raw hour, 0 to 24.
    int time() const { return time_; }
    void SetTime(int hour);
    /// Moves on by an hour without doing its work. The night's speed still begins and ends on time.
    void SkipHour();
    static void DayPlaus();
    /// Writes the date text.
    void UpdateDay();

    // The speed, in real seconds for a game hour: 2 is "X1", 1 is "X2" and 0.5 is "X4".

    float GetCurTimeFlow() const { return sleepTime; }
    /// Restarts the hour in progress.
    void ChangeTimeFlow(float seconds);
    static std::string ChangeTimeSpeedToTimeSpeedShow(float seconds);
    /// The player's own pause.
    void ChangeTimeFlowStatus(GameTimeFlow flow);
    void ResetTimeTick();

    // The work rhythm and the author's mode.

    bool IsDayTime(float hour) const;
    WorkType GetWorkType() const { return curWorkType; }
    void SetWorkType(WorkType type);
    /// Sets the author's waking hours by the rhythm's name, but leaves the hours of the night speed as they are.
    void SetWorkType(const std::string& name);
    void ChangeWorkType();
    void OnChangeWorkBtnClick();
    const RoleMod& Getmod(RoleType type) const;
    void TimeSpeedChange();
    void Nighthere(float hour);
    /// How far the night has come in, from 0 by day to 1 deep in the night.
    float NightShade() const;

    // At certain hours the shown skills, score and hotness take a step towards the hidden ones.

    static void LerpSkillToFakeSkill(int hour);
    static void LerpScoreToFakeScore(int hour);
    static void LerpHotToFakeHot(int hour);

    // The wallet.

    static std::int64_t Money() { return money_; }
    /// Also tells the main screen and the record of the highest balance.
    static void SetMoney(std::int64_t value);
    /// SetMoney of the balance plus `amount`, which may be negative; it cannot overflow.
    static void AddMoney(std::int64_t amount);

    std::string GetCeLueDesByCeLueName(const std::string& name) const;
    /// Prepares the to-do items and reads the strategies.
    void LoadJas();
    static void QuitGame();

    GameTimeFlow curTimeFlow = GameTimeFlow::None;
    /// The author is awake after WakeTime and before SleepTime.
    int WakeTime = 0;
    int SleepTime = 0;
    /// The balance that the gain pop-up has already shown.
    std::int64_t MoneyIncres = 0;
    /// The update strategies, read in the first frame.
    std::vector<Celus> CE;

private:
    static inline std::int64_t money_ = 0;
    static inline const PerRuntime resets{Day, Moon, TimeFlow, Payment, money_};

    Routine StartUp();
    Routine TimeTick();
    void RunHour();
    void SwitchDayAndNightSpeed(int oldHour);
    void SetWakingHours(WorkType type);

    void UpdateWallet();
    void NoteBalanceChange();
    void CountUpGain();
    void PlayMoneySound();
    void EndGainPopUp();
    void HideGainPopUp();
    void ChargeMonthlyBill();
    static void CheckBankruptcy();
    void UpdateAwardCountdown();

    int time_ = 20;
    float sleepTime = 2;
    /// The speed to return to in the morning.
    float timeFlowBeforeNight = 2;
    RoutineId tick_ = 0;
    WorkType curWorkType = WorkType::Common;
    std::string Work_t;
    /// By RoleType.
    std::array<RoleMod, 3> roleMods;

    float IncresTime = 0;
    bool moneySoundPlayed_ = false;
    std::optional<std::int64_t> shownGain_;
    int shownDaysToAward_ = 0;

    Handle<Label> ShowTime;
    /// The ":00" after the hour, which waits for the first hour to be shown.
    Handle<Node> HourMark;
    Handle<Label> ShowDay;
    Handle<Image> Night;
    Handle<Label> ShowWork;
    Handle<Label> WorkTypeInfo;
    Handle<Label> ShowMoney;
    Handle<Node> ShowIncres;
    Handle<Label> getMoney;
    Handle<Node> Jiang;
    Handle<Label> Jiangcount;
};

} // namespace ink
