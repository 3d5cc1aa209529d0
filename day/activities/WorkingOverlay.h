#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

class Flipbook;

/// What the overlay shows once its bar is full. Empty lines are left out.
struct WorkResult {
    /// The headline reads `success`, `quality` in colour, and `piece`.
    std::string success{};
    std::string quality{};
    std::string piece{};
    bool critical = false;
    std::string gain{};
    std::string unlock{};
};

/// Covers the screen while a to-do item or a leisure game runs: a little scene, a tip and a bar, and then the result.
/// It drives itself and holds game time still, so it ends well even if the window that started it is gone.
class WorkingOverlay : public Component {
public:
    /// The overlay on the screen, if there is one.
    static inline Handle<WorkingOverlay> Instance;

    /// How many pictures, `scene` + "_0" and onwards, make up one little scene.
    static constexpr int picturesPerScene = 3;

    /// `scene` names the pictures under "Works/". When the bar is full, `finish` runs once and the game is saved.
    static void Open(const std::string& title, const std::string& scene, std::function<WorkResult()> finish);
    /// The pictures of a little scene, in the order in which they are played.
    static std::vector<std::string> ScenePictures(std::string_view scene);

    static void Describe(TypeBuilder<WorkingOverlay>& type);
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowScene(const std::string& scene);
    void ShowTip();
    Routine JD(std::function<WorkResult()> finish);
    void Show(const WorkResult& result);

    Handle<Node> trans_content;
    Handle<Label> Title;
    Handle<Flipbook> Anim;
    Handle<Image> bar;
    Handle<Label> txt_smallTips;
    Handle<Node> txt_waiting;
    Handle<Node> Result;
    Handle<Node> Verdict;
    Handle<Label> Success;
    Handle<Label> Extra;
    Handle<Label> ExtraDes;
    Handle<Label> WorkingAdd;
    Handle<Label> txt_unlock;
    Handle<Node> trans_crit;
    Handle<Node> Confirm;
};

} // namespace ink
