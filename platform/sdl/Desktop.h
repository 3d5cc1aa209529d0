#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/device/Device.h"

namespace ink {

class Font;
class Runtime;

/// The folder that the system gives this user for the application's data.
Path UserDataFolder(const std::string& application);

/// The system's audio device, or a silent speaker when there is none.
std::unique_ptr<Speaker> OpenSpeaker();

/// Hands addresses to the system's browser.
std::unique_ptr<UrlOpener> MakeBrowserOpener();

/// Shows the text in a message window of the system's own and waits until it is closed, where there is a display;
/// elsewhere it does nothing.
void ShowMessageWindow(const std::string& title, const std::string& text);

/// Opens a window and runs the game in it until it is closed, the game asks to quit or `frameLimit` frames have run.
void RunInWindow(Runtime& runtime, Font& font, const std::string& title, std::optional<int> frameLimit);

} // namespace ink
