/*
 * Random input is fired at the running game in bursts, and the game has to recover after each. Run
 * alternates a burst of Act calls with a reset of the simulated failures, a way back to flowing
 * time, a check of the save slots and some hours of sensible play by player_. Random taps and
 * drags go straight to the driver, while the way back uses the player's own Hands. A failed
 * recovery or an unreadable slot leaves as Player::Stuck.
 */
#include "tools/bot/Monkey.h"

#include "app/BuiltInServer.h"
#include "day/clock/Main.h"
#include "framework/common/PathConstant.h"
#include "platform/device/LocalVideos.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Control.h"
#include "platform/ui/Visible.h"
#include "save/restore/SlotReader.h"
#include "save/slots/ArchiveMgr.h"

namespace ink {
namespace {

// random_.Int excludes its upper bound, as the indexing below relies on, so a burst has 1 to 399
// actions and the play after it lasts 1 to 119 hours.
constexpr int longestHeadStart = 300 * Main::hoursPerDay;
constexpr int longestBurst = 400;
constexpr int mostHoursBetweenBursts = 120;

const std::array<std::string, 12> oddTexts{"追风的猫",   "\\u0041", "\"'\\",    "<color=#F00>",
                                           "😀😀😀",        "../..",   "a!b@c|d$", " ",
                                           "\xFF\xE7\n", "10002",   "-1",       "七个字的长笔名"};

} // namespace

// Both generators follow from the one seed, so equal seeds repeat the same draws: for seed 5 the
// monkey starts from ~5 and the player from 6.
Monkey::Monkey(Driver& driver, std::uint64_t seed)
    : driver_(driver), random_(~seed), player_(driver, Policy::Steady, seed) {}

void Monkey::Run(int actions) {
    // Half of the runs begin on the title screen, and the others in the middle of a career.
    player_.GetHands().Settle();
    if (random_.Int(0, 2) == 0) {
        player_.CreateAuthor();
        player_.PlayHours(random_.Int(1, longestHeadStart));
    }
    while (actions > 0) {
        for (int burst = random_.Int(1, longestBurst); burst > 0 && actions > 0; --burst, --actions)
            Act();
        // Failures are switched off first, so that a game that stays stuck cannot be put down to a
        // simulated one.
        ChangeTheWorld(true);
        ReturnToTheRoom();
        CheckSlots();
        player_.PlayHours(random_.Int(1, mostHoursBetweenBursts));
    }
}

// The roll runs from 0 to 99, so the limits read as percentages: 76 tap a control, 5 tap anywhere,
// 3 drag, 2 go back, 1 changes the conditions and 13 let frames pass.
void Monkey::Act() {
    const int roll = random_.Int(0, 100);
    if (roll < 76) {
        TapAControl();
    } else if (roll < 81) {
        driver_.TapAt(AnyPoint());
    } else if (roll < 84) {
        // Drawn in its own statement because C++ leaves the evaluation order of arguments open,
        // and a swap would change what a seed replays.
        const Vec2 from = AnyPoint();
        driver_.Drag(from, AnyPoint());
    } else if (roll < 86) {
        driver_.Back();
    } else if (roll < 87) {
        ChangeTheWorld(false);
    } else {
        driver_.Frames(random_.Int(1, 3 * framesPerSecond));
    }
    if (TheInput().Focus())
        TypeSomething();
}

void Monkey::TapAControl() {
    std::vector<Vec2> targets;
    ForEachVisible(Runtime::Current(), [&](Node& node, const Placement& placement, const Rect& clip) {
        if (!node.blocksPointer)
            return;
        // Whatever covers the whole screen hides all that came before it.
        const Rect area = placement.OnCanvas().Intersection(clip);
        // Clearing comes before the push below, so a full-screen control drops the earlier targets
        // and can still become one itself.
        if (area.width >= canvasSize.x && area.height >= canvasSize.y)
            targets.clear();
        // Left to plain chance, a career would be thrown away long before it got anywhere.
        const bool leavesTheCareer = node.Name() == "btn_saveAndQuit" || node.Name() == "trans_startGame";
        if (node.Get<Control>() && !area.IsEmpty() && (!leavesTheCareer || random_.Int(0, 8) == 0))
            targets.push_back(area.Centre());
    });
    driver_.TapAt(targets.empty() ? AnyPoint() : targets.at(random_.Int(0, static_cast<int>(targets.size()))));
}

void Monkey::TypeSomething() {
    for (int presses = random_.Int(0, 10); presses > 0; --presses)
        TheInput().Post({InputEvent::Kind::Backspace});
    driver_.Type(oddTexts.at(random_.Int(0, oddTexts.size())));
}

Vec2 Monkey::AnyPoint() {
    const float x = random_.Float(0, canvasSize.x);
    return {x, random_.Float(0, canvasSize.y)};
}

// A healthy call turns the failures off without drawing a number; otherwise each is drawn
// separately, with a chance of one in three. The clock moves forward in both cases.
void Monkey::ChangeTheWorld(bool healthy) {
    const auto fails = [&] { return !healthy && random_.Int(0, 3) == 0; };
    LocalVideos::Conditions& videos = dynamic_cast<LocalVideos&>(*TheDevice().videos).conditions;
    videos.loadFails = fails();
    videos.playFails = fails();
    videos.reportsFromAnotherThread = fails();
    if (auto* server = dynamic_cast<BuiltInServer*>(TheDevice().http.get()))
        server->isDown = fails();
    TheDevice().clock.MoveForward(random_.Int(0, 3'600'000));
}

// A pass tests for flowing time before it taps, and a refused tap merely uses up one of the 20
// attempts.
void Monkey::ReturnToTheRoom() {
    constexpr int attempts = 20;
    Hands& hands = player_.GetHands();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        hands.Settle();
        hands.CloseWindows();
        if (Main::TimeFlow)
            return;
        try {
            if (Hands::IsBankrupt())
                hands.Tap("Abondon");
            else if (FindInScene("MainMenu"))
                EnterAGame();
            else if (FindInScene("btn_resume"))
                hands.Tap("btn_resume");
        } catch (const Driver::Refusal& refusal) {
            Log::Warning("{}", refusal.what());
        }
    }
    throw Player::Stuck("time cannot be made to flow again");
}

void Monkey::EnterAGame() {
    Hands& hands = player_.GetHands();
    hands.Tap("trans_continueGame");
    hands.Settle();
    std::vector<int> usedSlots;
    for (const std::optional<ArchiveMsg>& summary : ArchiveMgr::Instance->allArchiveMsgs)
        if (summary)
            usedSlots.push_back(summary->archiveNum);
    // Nine times in ten a used slot is loaded; otherwise, or when there is none, a new career
    // starts.
    if (!usedSlots.empty() && random_.Int(0, 10) > 0) {
        hands.Tap(fmt::format("Slot{}", usedSlots.at(random_.Int(0, static_cast<int>(usedSlots.size())))));
        hands.Settle();
        hands.Tap("LoadBtn");
        return;
    }
    hands.CloseWindows();
    player_.CreateAuthor();
}

void Monkey::CheckSlots() {
    DiskFiles disk;
    for (int slot = 0; slot < ArchiveMgr::slotCount; ++slot) {
        const Path folder = PathConstant::SlotFolder(slot);
        if (!disk.Exists(folder / SlotFile::summary))
            continue;
        SlotFiles files;
        for (const Path& file : disk.List(folder))
            files[file.filename()] = disk.Read(file);
        try {
            const ReadableSlot read = ReadSlot(files, {});
            if (read.personIsIncomplete || !read.draftDamage.empty())
                throw std::runtime_error("a part of it is lost. " + read.draftDamage);
        } catch (const std::exception& failure) {
            // This also catches the error thrown just above, so damaged and unreadable slots are
            // both reported with their number.
            throw Player::Stuck(fmt::format("slot {} does not load: {}", slot, failure.what()));
        }
    }
}

} // namespace ink
