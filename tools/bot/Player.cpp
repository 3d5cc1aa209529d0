/*
 * The bot's main loop advances the game a few frames at a time, clears what is in the way and
 * takes one set of decisions per game hour. PlayHours and PlayYear repeat PlayOneHour, which calls
 * Decide once time flows; Decide then hands over to household_ and writer_, which share the same
 * hands_. A refused tap costs the rest of the hour's plan, whereas an hour that does not end
 * throws Stuck.
 */
#include "tools/bot/Player.h"

#include <nlohmann/json.hpp>

#include "RoleInfo.pb.h"
#include "day/activities/LightandStudy.h"
#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/HouseManage.h"
#include "platform/base/Numbers.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/works/Rank.h"
#include "publishing/works/WealthList.h"
#include "save/record/PairEntry.h"
#include "save/record/RoleDataModel.h"
#include "writing/catalogue/Bookmanerge.h"

namespace ink {
namespace {

// Decide compares this with !=, which works because 0.5 has an exact binary form.
constexpr float fastestSpeed = 0.5F;
/// Far more than the slowest hour takes, with all the windows that may be opened in it.
constexpr std::uint64_t mostFramesInAnHour = 60'000;
constexpr int framesBetweenLooks = 3;

std::uint64_t Frame() { return Runtime::Current().GetScheduler().Frame(); }

// Year, month and day all count from 1, so the first day of the game is 1 and the third day of the
// second month is daysPerMonth + 3. Zero thus stays free to mean that no contract has been signed.
int DayOfTheGame() {
    return ((Role::S->Year() - 1) * Main::monthsPerYear + Main::Moon - 1) * Main::daysPerMonth + Main::Day;
}

// The two lists run in parallel: the status at an index belongs to the task id at the same index.
std::vector<int> OpenTasks(const RoleData::TaskData& tasks) {
    std::vector<int> open;
    for (int i = 0; i < tasks.taskidlist_size(); ++i)
        if (tasks.taskstatuslist(i) == static_cast<int>(TaskStatusType::UnAccomplished))
            open.push_back(tasks.taskidlist(i));
    return open;
}

} // namespace

// writer_ and household_ keep references to hands_ and random_, so those two must stay declared
// before them in the class.
Player::Player(Driver& driver, Policy policy, std::uint64_t seed)
    : policy_(policy), random_(seed + 1), hands_(driver), writer_(hands_, random_, policy == Policy::Careless),
      household_(hands_, policy == Policy::Ads) {}

void Player::CreateAuthor() {
    hands_.Settle();
    for (const char* button : {"trans_startGame", "btn_randomName", "btn_create"}) {
        hands_.Tap(button);
        hands_.Settle();
    }
    hands_.ClearInterruptions();
}

// A pass ends when the hour of the day changes, so the first one may cover just the remainder of
// an hour already begun.
void Player::PlayHours(int hours) {
    for (int hour = 0; hour < hours && !Hands::IsBankrupt(); ++hour)
        PlayOneHour();
}

void Player::PlayYear() {
    for (const int year = Role::S->Year(); Role::S->Year() == year && !Hands::IsBankrupt();)
        PlayOneHour();
    // The year's last bill, award and summary come up in its first moments.
    hands_.Settle();
    hands_.ClearInterruptions();
}

int Player::CurrentYear() { return Role::S->Year(); }

void Player::PlayOneHour() {
    // The limit is in frames rather than real time, so a slow machine does not make the bot look
    // stuck.
    const std::uint64_t deadline = Frame() + mostFramesInAnHour;
    const int hour = Main::S->time() % Main::hoursPerDay;
    for (bool decided = false; Main::S->time() % Main::hoursPerDay == hour && !Hands::IsBankrupt();) {
        if (Frame() > deadline)
            throw Stuck("the hour does not pass; the last refusal was: " + lastRefusal_);
        try {
            hands_.GetDriver().Frames(framesBetweenLooks);
            hands_.ClearInterruptions();
            // The strategy, investment and alarm windows need an answer, so they are tried before
            // CloseWindows gets a chance to shut them.
            if (writer_.AnswerOpenWindow())
                continue;
            // std::exchange sets the flag before Decide runs, so a refusal inside it does not
            // start the plan again within the same hour.
            if (!Main::TimeFlow)
                hands_.CloseWindows();
            else if (!std::exchange(decided, true))
                Decide();
        } catch (const Driver::Refusal& refusal) {
            // A window that the game opened by itself got in the way; the next hour brings another try.
            lastRefusal_ = refusal.what();
            Log::Warning("the bot gives up for this hour: {}", lastRefusal_);
            hands_.CloseWindows();
        }
    }
}

void Player::Decide() {
    const auto isDay = [] { return Main::S->IsDayTime(static_cast<float>(Main::S->time())); };
    // The button is tapped until the wanted speed comes up. Daylight is tested again each time, so
    // nightfall ends the loop too. The idle policy also gets this speed, as it returns only
    // afterwards.
    while (isDay() && Main::S->GetCurTimeFlow() != fastestSpeed)
        hands_.Tap("btn_timeSpeed");
    if (policy_ == Policy::Idle || !isDay())
        return;
    writer_.SignOffers();
    // Checked right after the signing, so the day noted is that of the first contract of the first
    // kind; later ones leave it alone.
    if (firstContractDay_ == 0 && writer_.contracts[0] > 0)
        firstContractDay_ = DayOfTheGame();
    if (policy_ == Policy::Careless) {
        household_.EarnTheBill();
    } else {
        household_.CollectRewards();
        household_.BuyUpgrade();
        if (policy_ == Policy::Ads)
            household_.SpeedUpBuilds();
        household_.SpendSpareEnergy();
    }
    // Writing comes last and checks the energy anew, so it works with what the household has left.
    writer_.Work();
}

// `year` is just a label; the figures are those of the moment of the call. ordered_json keeps the
// keys in the order written here, and dump() without an indent yields a single line. The wealth
// place counts from 0, hence the + 1.
std::string Player::Report(int year) const {
    const RoleData::RoleInfo& record = RoleDataModel::Instance().Record();
    return nlohmann::ordered_json{{"year", year},
                                  {"money", Main::Money()},
                                  {"fans", TruncateToInt64(Role::Fans)},
                                  {"house", HouseManage::S->HouseLevel},
                                  {"skills", Role::Skill()},
                                  {"books", FinshBook::S->F_books.size()},
                                  {"uploads", writer_.uploads},
                                  {"contracts", writer_.contracts},
                                  {"firstPrizes", PairEntry::ValueOf(record.achievementdata().awardstatus(), 1)},
                                  {"wealthRank", WealthList::PlaceOf(Main::Money(), Rank::S->Rivals()) + 1},
                                  {"firstContractDay", firstContractDay_},
                                  {"themes", Bookmanerge::S->BookThemeList.size()},
                                  {"outings", LightandStudy::S->Level},
                                  {"furniture", record.jiajudata().curjiajulist_size()},
                                  {"openTasks", OpenTasks(record.alltaskdata())},
                                  {"bankrupt", Hands::IsBankrupt()},
                                  {"frames", Frame()},
                                  {"errors", Log::ErrorCount()}}
        .dump();
}

} // namespace ink
