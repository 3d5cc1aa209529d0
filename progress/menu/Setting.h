#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// The settings window, whose two sliders set the volumes of the music and the effects at once.
class Setting : public Component {
public:
    static inline Handle<Setting> S;

    static void Describe(TypeBuilder<Setting>& type);
    void OnCreate() override { S = this; }

    void OpenSetting();

private:
    TemplateName Set;
};

} // namespace ink
