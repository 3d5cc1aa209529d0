#pragma once

#include "framework/tables/DesignTypes.h"
#include "platform/scene/Component.h"

namespace ink {

/// The icon and count of one cost. The cell is 104 by 30.
class SingleConsumeView : public Component {
public:
    static void Describe(TypeBuilder<SingleConsumeView>& type);

    void InitView(const AwardData& award);
    void ShowIcon();
    void ShowCount();

    AwardData awardData;
    Handle<Image> img_icon;
    Handle<Label> txt_count;
};

} // namespace ink
