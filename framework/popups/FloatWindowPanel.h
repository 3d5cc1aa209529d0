#pragma once

#include <string>

#include "framework/panels/PanelBase.h"

namespace ink {

/// A toast that pops in, stays for a moment and fades. Several may be open at once.
class FloatWindowPanel : public PanelBase {
public:
    static void Describe(TypeBuilder<FloatWindowPanel>& type);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;

private:
    Routine FadeAndClose();

    std::string str_content;
    Handle<Label> txt_content;
    float showTime = 0.5F;
};

} // namespace ink
