#pragma once

#include "framework/tables/DesignTypes.h"
#include "platform/scene/Component.h"

namespace ink {

/// A fixed icon of the main screen; a tap on it opens the tooltip of the item or property that it stands for.
class TheSingleView : public Component {
public:
    static void Describe(TypeBuilder<TheSingleView>& type);

    void InitView();
    void OnBtnClick();

    ink::AwardData AwardData;

private:
    Handle<Image> img_icon;
};

} // namespace ink
