#pragma once

#include <string>

#include "framework/panels/PanelBase.h"

namespace ink {

/// A window with a title and a longer text, which are its two arguments.
class BigTipsPanel : public PanelBase {
public:
    static void Describe(TypeBuilder<BigTipsPanel>& type);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;

private:
    Handle<Label> txt_label;
    Handle<Label> txt_content;
    Handle<Button> btn_emptyClose;
    std::string str_label;
    std::string str_content;
};

} // namespace ink
