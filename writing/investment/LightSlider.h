#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

class LightChooseView;

/// The window in which the author decides how much inspiration goes into the next chapter. Its confirm button starts
/// the writing.
class LightSlider : public Component {
public:
    static inline Handle<LightSlider> S;

    static void Describe(TypeBuilder<LightSlider>& type);
    void OnCreate() override { S = this; }

    void CreatSlider();
    void OnSingleLightClick(LightChooseView& view);
    void OnConfirm();
    void Close();
    /// The index of the best affordable level, short of the highest.
    int TryChooseJiJi() const;

    /// The open window.
    Handle<Node> obj_lightPanel;
    /// The five levels, lowest first.
    std::vector<Handle<LightChooseView>> curLightChooseList;

private:
    TemplateName LightCost;
    Handle<Node> trans_lightGrid;
    Handle<Label> Lcom;
    Handle<Label> Lcom1;
    /// The inspiration to invest.
    int LightCut = 0;
    std::optional<int> lastChooseIndex;
};

} // namespace ink
