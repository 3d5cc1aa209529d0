#include "tests/support/GameTest.h"

#include <array>
#include <cstdlib>

#include "app/Application.h"
#include "app/BuiltInServer.h"
#include "day/clock/Main.h"
#include "framework/boot/Game.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Visible.h"
#include "tools/drive/Commands.h"

namespace ink {
namespace {

constexpr int framesToSettle = 20;
// What a player can read and what a fingertip can hit, in canvas units.
constexpr float smallestText = 15;
constexpr float smallestTarget = 44;

class RecordingSpeaker : public Speaker {
public:
    explicit RecordingSpeaker(std::vector<std::string>& sounds) : sounds_(sounds) {}

    void Play(int /*channel*/, const Path& sound, bool /*loop*/) override { sounds_.push_back(sound.stem()); }

private:
    std::vector<std::string>& sounds_;
};

template <class T> T TakeFirst(std::deque<T>& queue, T min, T max) {
    const T value = queue.front();
    queue.pop_front();
    EXPECT_TRUE(value >= min && value <= max) << "queued draw " << value << " is not within " << min << " to " << max;
    return value;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// The middle of where a tap reaches the node, and the corners of a fingertip's square round it.
std::array<Vec2, 5> FingertipPoints(const Driver::Seen& seen) {
    const float reach = smallestTarget / 2 - 0.5F;
    const Vec2 middle = seen.hitArea.Centre();
    return {middle, middle + Vec2{-reach, -reach}, middle + Vec2{reach, -reach}, middle + Vec2{-reach, reach},
            middle + Vec2{reach, reach}};
}

bool Reaches(const Driver::Seen& seen, Vec2 point) { return Driver::CanReach(*seen.node, point); }

/// Whether the node takes taps all over a fingertip's room round its middle, where nothing else may lie over it.
bool IsFingerSized(const Driver::Seen& seen) {
    const Rect area = seen.hitArea;
    return area.width >= smallestTarget && area.height >= smallestTarget &&
           std::ranges::all_of(FingertipPoints(seen), [&](Vec2 point) { return Reaches(seen, point); });
}

/// Whether, of all that stops the pointer, the node or a part of it is drawn topmost at its middle, so that only the
/// room that neighbours are given beyond what they draw can keep taps from it.
bool IsDrawnOnTop(const Driver::Seen& seen) {
    const Vec2 middle = seen.hitArea.Centre();
    Handle<Node> top;
    ForEachVisible(Runtime::Current(), [&](Node& node, const Placement& placement, const Rect& clip) {
        if (node.blocksPointer && clip.Intersection(placement.OnCanvas()).Contains(middle))
            top = &node;
    });
    return top && top->IsWithin(*seen.node);
}

/// Whether a player could mean to tap the node; one that no tap round its middle reaches and that something else is
/// drawn over lies under another window.
bool IsInPlay(const Driver::Seen& seen) {
    return seen.tappable || IsDrawnOnTop(seen) ||
           std::ranges::any_of(FingertipPoints(seen), [&](Vec2 point) { return Reaches(seen, point); });
}

/// Whether a list has scrolled part of the node out of view, so that a player would scroll it in before tapping.
bool IsScrolledPartlyOut(const Driver::Seen& seen) {
    if (seen.hitAreaShown)
        return false;
    Handle<Node> clipper = seen.node->Parent();
    while (clipper && !clipper->clipsChildren)
        clipper = clipper->Parent();
    const Handle<ScrollView> list = clipper ? clipper->Get<ScrollView>() : nullptr;
    return list && list->CanScroll();
}

} // namespace

int ScriptedRandom::Int(int min, int max) {
    return ints.empty() ? Random::Int(min, max) : TakeFirst(ints, min, std::max(min, max - 1));
}

float ScriptedRandom::Float(float min, float max) {
    return floats.empty() ? Random::Float(min, max) : TakeFirst(floats, min, max);
}

GameTest::GameTest() {
    options.dataFolder = scratch_.DataFolder();
    options.assetOverlay = Scratch() / "assets";
    options.seed = 1;
    Log::SetPrintedLevel(Log::Level::Error);
    Log::SetObserver([this](Log::Level level, std::string_view line) {
        log_.emplace_back(line);
        if (level == Log::Level::Error)
            errors_.emplace_back(line);
    });
}

GameTest::~GameTest() {
    Quit();
    Log::SetObserver({});
    EXPECT_THAT(errors_, testing::IsEmpty());
}

void GameTest::ReplaceAsset(const std::string& file, std::string_view text) {
    const Path path = options.assetOverlay / file;
    DiskFiles().CreateFolders(path.parent_path());
    DiskFiles().Write(path, text);
}

void GameTest::Launch() {
    Quit();
    game_ = std::make_unique<Application>(options, Application::Mode::Simulated,
                                          [this](ComponentCatalog& components) { AddComponents(components); });
    driver_ = std::make_unique<Driver>(*game_);
    TheDevice().random = std::make_unique<ScriptedRandom>();
    TheDevice().speaker = std::make_unique<RecordingSpeaker>(sounds_);
}

void GameTest::StartToTitle() {
    Launch();
    RunUntil([] { return CurrentScene() == Game::gameScene; }, framesToSettle);
    Frames(framesToSettle);
}

void GameTest::StartEmpty() {
    ReplaceAsset("scenes/Empty.xml", "<Scene/>");
    Launch();
    LoadScene("Empty");
    Frames(1);
}

void GameTest::StartNewGame(const std::string& penName) {
    StartToTitle();
    Tap("trans_startGame");
    Tap("Penname/InputField");
    Player().Type(penName);
    Tap("btn_create");
    ReadNotices();
}

void GameTest::Quit() {
    driver_.reset();
    game_.reset();
}

void GameTest::RunUntil(const std::function<bool()>& condition, int limit) {
    for (; !condition(); Frames(1))
        if (limit-- == 0)
            throw std::runtime_error("what the test waits for did not happen");
}

void GameTest::PlayUntil(const std::function<bool()>& condition, int limit) {
    RunUntil([&] { return condition() || (!ReadNotices().empty() && condition()); }, limit);
}

void GameTest::PlayToHour(int hour) {
    do
        PlayHours(1);
    while (Main::S->time() != hour);
}

// The clock strikes at the end of a frame, and everything else sees the new hour in the next one.
void GameTest::PlayHours(int count) {
    for (; count > 0; --count) {
        PlayUntil([before = Main::S->TimeShow()] { return Main::S->time() != before; });
        Frames(1);
    }
}

void GameTest::PlayToDay(int month, int day) {
    PlayUntil([=] { return Main::Moon == month && Main::Day == day; });
}

void GameTest::JumpTo(int month, int day, int hour) {
    Main::Moon = month;
    Main::Day = day;
    Main::S->SetTime(hour);
    Main::S->UpdateDay();
    Main::S->ResetTimeTick();
    Frames(1);
}

std::vector<std::string> GameTest::ReadNotices() {
    std::vector<std::string> pages;
    while (FindInScene("Tongzhis/Notice(Clone)")) {
        pages.push_back(TextOf("tongs"));
        Tap("Notice(Clone)/Sheet/next");
    }
    return pages;
}

void GameTest::Run(std::string_view script) {
    for (const std::string& line : Split(script, '\n')) {
        if (Trim(line).empty())
            continue;
        if (const std::string answer = RunCommand(*driver_, line); !answer.starts_with(R"({"ok":true)"))
            throw std::runtime_error(line + ": " + answer);
    }
}

std::string GameTest::TextOf(std::string_view path) {
    const Handle<Node> node = driver_->Find(path);
    const Handle<Label> label = node ? node->GetBelow<Label>() : nullptr;
    return label ? label->PlainText() : fmt::format("(no visible label {})", path);
}

bool GameTest::Sees(std::string_view text) {
    return std::ranges::any_of(driver_->Look(), [&](const Driver::Seen& seen) { return Contains(seen.text, text); });
}

void GameTest::CheckScreen(const std::string& name) {
    Frames(framesToSettle);
    for (const Driver::Seen& seen : driver_->Look()) {
        EXPECT_FALSE(seen.overflows) << name << ": \"" << seen.text << "\" does not fit into " << seen.node->Path();
        if (!seen.text.empty()) {
            EXPECT_GE(seen.textSize, smallestText) << name << ": \"" << seen.text << "\" is too small to read";
        }
        if (Input::TakesTaps(*seen.node) && !IsScrolledPartlyOut(seen) && IsInPlay(seen)) {
            EXPECT_TRUE(IsFingerSized(seen)) << name << ": " << seen.node->Path() << " is too small to hit";
        }
    }
    if (const char* folder = std::getenv("INK_SHOTS"))
        driver_->Shot(Path(folder) / (name + ".png"));
}

std::ptrdiff_t GameTest::TimesLogged(std::string_view text) const {
    return std::ranges::count_if(log_, [&](const std::string& line) { return Contains(line, text); });
}

void GameTest::ExpectError(std::string_view text) {
    EXPECT_GT(std::erase_if(errors_, [&](const std::string& line) { return Contains(line, text); }), 0U)
        << "no error was logged with " << text;
}

void GameTest::ForgiveErrors(std::string_view text) {
    std::erase_if(errors_, [&](const std::string& line) { return Contains(line, text); });
}

ScriptedRandom& GameTest::Dice() { return dynamic_cast<ScriptedRandom&>(*TheDevice().random); }

LocalVideos& GameTest::Videos() { return dynamic_cast<LocalVideos&>(*TheDevice().videos); }

BuiltInServer& GameTest::Server() { return dynamic_cast<BuiltInServer&>(*TheDevice().http); }

} // namespace ink
