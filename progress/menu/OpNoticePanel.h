#pragma once

#include <any>
#include <string>

#include "framework/panels/PanelBase.h"

namespace ink {

/// A question whose confirmation runs a callback that EventMgr knows by name. It is opened with the question and the
/// callback's name, both as std::string, and the callback's argument.
class OpNoticePanel : public PanelBase {
public:
    static void Describe(TypeBuilder<OpNoticePanel>& type);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;

private:
    void Confirm();
    void Back();

    std::string msgs;
    std::string sureFunName;
    std::any arg;
    Handle<Label> Msg;
};

} // namespace ink
