#pragma once

#include <optional>
#include <string>

#include "platform/device/Device.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Tree.h"
#include "platform/ui/Input.h"

namespace ink {

class Typeface;

/// One run of a game: its device, its assets, its nodes and the fixed step that moves them. There is one at a time,
/// and nothing outlives it. Game code reaches it through Scene.h and Device.h.
class Runtime {
public:
    Runtime(Device device, Assets assets, ComponentCatalog components, Typeface& typeface);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();

    /// Advances the game by one frame.
    void Step();
    /// Brings the layout up to date; needed before drawing or hit testing.
    void LayOut();

    void RequestScene(std::string name) { nextScene_ = std::move(name); }
    const std::string& SceneName() const { return sceneName_; }

    Device& GetDevice() { return device_; }
    Assets& GetAssets() { return assets_; }
    Templates& GetTemplates() { return templates_; }
    Typeface& GetTypeface() { return typeface_; }
    Tree& GetTree() { return tree_; }
    Scheduler& GetScheduler() { return scheduler_; }
    Tweens& GetTweens() { return tweens_; }
    Input& GetInput() { return input_; }

private:
    void ChangeScene(std::string name);

    Device device_;
    Assets assets_;
    Templates templates_;
    Typeface& typeface_;
    Tree tree_;
    Scheduler scheduler_;
    Tweens tweens_;
    Input input_;
    std::string sceneName_;
    std::optional<std::string> nextScene_;
    std::uint64_t laidOutRevision_ = 0;
};

} // namespace ink
