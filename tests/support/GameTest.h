#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "app/Options.h"
#include "platform/base/Errors.h"
#include "platform/device/Device.h"
#include "platform/device/LocalVideos.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateName.h"
#include "tools/bot/TemporaryFolder.h"
#include "tools/drive/Driver.h"

namespace ink {

class Application;
class BuiltInServer;
class ComponentCatalog;

/// Opens the templates that a test writes for itself, which no start checks.
struct TemplateOfTest {
    static TemplateName Named(std::string path) { return {TemplateName::Checked{}, std::move(path)}; }
};

/// Gives the draws that a test has queued, and seeded ones when there are none left.
class ScriptedRandom : public Random {
public:
    ScriptedRandom() : Random(1) {}

    /// A queued value outside the range that is asked for fails the test.
    int Int(int min, int max) override;
    float Float(float min, float max) override;

    std::deque<int> ints;
    std::deque<float> floats;
};

/// The whole game without a window, in a folder of its own. A test fails if the game logs an error that the test has
/// not claimed with ExpectError.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Before a start: the game reads this text in place of the asset file, such as "res/DataTable/taskSetting.json".
    void ReplaceAsset(const std::string& file, std::string_view text);
    /// Offers the test's own components to its templates.
    virtual void AddComponents(ComponentCatalog& /*components*/) {}

    /// Ends the game that is running, if any, and creates one on the same data folder. No frame has run yet.
    void Launch();
    /// Launches and runs until the title screen is up.
    void StartToTitle();
    /// Launches into a scene with nothing in it.
    void StartEmpty();
    /// Starts, creates an author by taps and reads the first hint.
    void StartNewGame(const std::string& penName = "追风的猫");
    void Quit();

    Driver& Player() { return *driver_; }
    void Frames(int count) { driver_->Frames(count); }
    /// Runs frames until the condition holds; throws after `limit` of them.
    void RunUntil(const std::function<bool()>& condition, int limit = 60'000);
    /// The same, but turning the pages of every notice that comes up.
    void PlayUntil(const std::function<bool()>& condition, int limit = 600'000);
    /// Plays, as PlayUntil does, to the first frame that sees this hour of the day, 0 to 23, come round anew.
    void PlayToHour(int hour);
    void PlayHours(int count);
    /// Plays to the first frame of that date. A notice that the date brings, such as the bill, may still be to come.
    void PlayToDay(int month, int day);
    /// Sets the calendar and the clock without playing the time between. The hour that is set may count as passed.
    void JumpTo(int month, int day, int hour);
    /// Turns the pages of all open notices, and returns their texts.
    std::vector<std::string> ReadNotices();

    void Tap(std::string_view path) { driver_->Tap(path); }
    void TapText(std::string_view text) { driver_->TapText(text); }
    /// Lines of the driver's language, each of which must succeed.
    void Run(std::string_view script);

    bool IsShown(std::string_view path) { return static_cast<bool>(driver_->Find(path)); }
    /// The text of the topmost visible node of that path, or of the first label in it.
    std::string TextOf(std::string_view path);
    /// Whether any visible label contains the text.
    bool Sees(std::string_view text);
    /// Lets windows finish popping in and fails on any text that sticks out of its rectangle. With the environment
    /// variable INK_SHOTS set to a folder, it also writes the screen there as `name`.png.
    void CheckScreen(const std::string& name);

    /// Every line logged since the test began, oldest first.
    const std::vector<std::string>& LogLines() const { return log_; }
    bool Logged(std::string_view text) const { return TimesLogged(text) > 0; }
    /// The number of lines logged that contain the text.
    std::ptrdiff_t TimesLogged(std::string_view text) const;
    /// An error that contains the text must have been logged; all such are forgiven.
    void ExpectError(std::string_view text);
    /// Errors that contain the text are forgiven, if there are any.
    void ForgiveErrors(std::string_view text);
    /// The errors that have been logged and not yet claimed or forgiven, oldest first.
    const std::vector<std::string>& Errors() const { return errors_; }
    /// The names of the sounds that have been started, oldest first.
    std::vector<std::string>& Sounds() { return sounds_; }

    static ScriptedRandom& Dice();
    static LocalVideos& Videos();
    static BuiltInServer& Server();

    Application& App() { return *game_; }
    /// A folder that is removed after the test; the data folder lies in it.
    const Path& Scratch() const { return scratch_.Root(); }

    /// Used by the next launch.
    Options options;

private:
    TemporaryFolder scratch_;
    std::vector<std::string> log_;
    std::vector<std::string> errors_;
    std::vector<std::string> sounds_;
    std::unique_ptr<Application> game_;
    std::unique_ptr<Driver> driver_;
};

} // namespace ink
