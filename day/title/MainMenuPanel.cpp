/*
 * Lays out the title screen's start and continue buttons from the saved slots. The nodes that
 * Describe links must be in place before InitBtnPos runs.
 */
#include "day/title/MainMenuPanel.h"

#include <algorithm>

#include "app/Settings.h"
#include "framework/common/LanguageUtil.h"
#include "platform/scene/ComponentCatalog.h"
#include "save/slots/ArchiveMgr.h"

namespace ink {

void MainMenuPanel::Describe(TypeBuilder<MainMenuPanel>& type) {
    type.Link("trans_startGame", &MainMenuPanel::trans_startGame)
        .Link("trans_continueGame", &MainMenuPanel::trans_continueGame)
        .Link("trans_startGameVec", &MainMenuPanel::trans_startGameVec)
        .Link("trans_continueGameVec", &MainMenuPanel::trans_continueGameVec)
        .Link("txt_edition", &MainMenuPanel::txt_edition);
}

void MainMenuPanel::InitBtnPos() {
    // The places are read from two marker nodes that are not moved here, so a second call gives
    // the same layout instead of swapping the buttons back.
    Vec2 startPlace = trans_startGameVec->LocalPosition();
    Vec2 continuePlace = trans_continueGameVec->LocalPosition();
    // One filled slot is enough: start then takes continue's marker, and continue takes start's.
    if (std::ranges::any_of(ArchiveMgr::Instance->allArchiveMsgs, [](const auto& slot) { return slot.has_value(); })) {
        Log::Info("有存档");
        std::swap(startPlace, continuePlace);
    }
    trans_startGame->SetLocalPosition(startPlace);
    trans_continueGame->SetLocalPosition(continuePlace);
    LanguageUtil::SetText(*txt_edition, Settings::Version());
}

} // namespace ink
