#pragma once

#include <functional>
#include <memory>

#include "app/Options.h"
#include "platform/scene/Runtime.h"
#include "platform/sdl/Font.h"

namespace ink {

/// The game put together from its options: settings, font, device and runtime, with the boot scene about to load.
class Application {
public:
    enum class Mode {
        /// The real clock, sound, browser and crash reports.
        Desktop,
        /// Silent, on simulated time.
        Simulated
    };

    /// `addComponents` lets a test offer components of its own to its templates.
    Application(const Options& options, Mode mode, const std::function<void(ComponentCatalog&)>& addComponents = {});

    Runtime& GetRuntime() { return *runtime_; }
    Font& GetFont() { return *font_; }

private:
    std::unique_ptr<Font> font_;
    std::unique_ptr<Runtime> runtime_;
};

} // namespace ink
