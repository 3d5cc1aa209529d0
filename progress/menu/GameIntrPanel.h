#pragma once

#include <vector>

#include "framework/panels/PanelBase.h"
#include "progress/menu/GameMsg.h"

namespace ink {

/// The help pager. It opens on the page that it showed last, and stops game time.
class GameIntrPanel : public PanelBase {
public:
    static void Describe(TypeBuilder<GameIntrPanel>& type);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    /// The index of the page. Setting it past either end leads to the other end.
    int tickCount() const { return _tickCount; }
    void SettickCount(int page);

private:
    void Turn(int pages);
    void Close();

    std::vector<MsgDescrib> msgDescribs;
    int _tickCount = 0;
    Handle<Label> TitleTitle, TitleCount, ContentTitle, ContentMsg;
};

} // namespace ink
