#pragma once

#include "framework/panels/PanelBase.h"

namespace ink {

/// The list of the strategies that the author has discovered.
class UnlockCeluePanel : public PanelBase {
public:
    static void Describe(TypeBuilder<UnlockCeluePanel>& type);
    void OnOpenIng() override;
    void Clear() override;

private:
    Handle<Node> trans_grid;
    Handle<Node> noStrategies;
    Handle<Button> emptyClose;
    Handle<Button> xxxx;
};

} // namespace ink
