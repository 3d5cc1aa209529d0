#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ink {

/// The settings window, whose two sliders set the volumes of the music and the effects at once.
class Setting : public Component {
public:
    static inline Handle<Setting> S;

    static void Describe(TypeBuilder<Setting>& type);
    void OnCreate() override { S = this; }

    void OpenSetting();

private:
    std::string Set;
};

} // namespace ink
