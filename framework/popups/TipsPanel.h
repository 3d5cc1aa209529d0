#pragma once

#include <string>

#include "framework/popups/EmptyClosePanel.h"
#include "framework/tables/DesignTypes.h"
#include "platform/base/Geometry.h"

namespace ink {

enum class TipsType { Common, Customize };

/// A common tooltip describes an item or a property; a customised one shows a text of the caller's.
struct TipsData {
    TipsType tipsType = TipsType::Common;
    std::string customizeContent{};
    AwardType awardType = AwardType::None;
    int awardId = 0;
};

/// A tooltip that hangs from a point and stays on the screen.
class TipsPanel : public EmptyClosePanel {
public:
    static void Describe(TypeBuilder<TipsPanel>& type);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;

private:
    void Fill();
    template <class Row> void ShowRow(const Row* row);
    void ShowPos();

    TipsData tipsData;
    Vec2 contentPos;
    /// The icon and the name, to the left of the description.
    Handle<Node> subject;
    Handle<Label> txt_name;
    Handle<Label> txt_des;
    Handle<Image> img_icon;
};

} // namespace ink
