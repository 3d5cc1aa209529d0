/*
 * Binds the buttons of the to-do items and passes each press on to LightandStudy, Move or Role.
 * Opening a window is left to the feature, while two of the closing operations look up their
 * window from the pressed button.
 */
#include "day/activities/LightandStudy.h"
#include "day/activities/Move.h"
#include "day/author/Role.h"
#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "platform/scene/ComponentCatalog.h"
#include "progress/hub/CloseCreat.h"
#include "publishing/events/EventMake.h"
#include "services/ads/ADController.h"
#include "writing/catalogue/Bookmanerge.h"

namespace ink {

void CloseCreat::DescribeActivities(TypeBuilder<CloseCreat>& type) {
    type.Operation("CreatJAS", &CloseCreat::CreatJAS)
        .Operation("CloseJAS", &CloseCreat::CloseJAS)
        .Operation("CreatWorking", &CloseCreat::CreatWorking)
        .Operation("ADFinsh", &CloseCreat::ADFinsh)
        .Operation("UpdateAll", &CloseCreat::UpdateAll)
        .Operation("Creatmo", &CloseCreat::Creatmo)
        .Operation("CloseMo", &CloseCreat::CloseMo);
}

void CloseCreat::CreatJAS() {
    AuditionManage::PlayClick();
    LightandStudy::S->CreatLAS();
}

// The block count is lowered even when no JAS(Clone) lies above the button, because Close merely
// logs that. Each press therefore takes one off the count.
void CloseCreat::CloseJAS(Node& pressed) {
    AuditionManage::PlayClick();
    Close(pressed, "JAS(Clone)");
    PanelMgr::Instance->DecreaseBlockTimeFlowCount();
}

void CloseCreat::CreatWorking() {
    AuditionManage::PlayClick();
    LightandStudy::S->CreatWorking();
}

void CloseCreat::ADFinsh() { LightandStudy::S->Double(); }

// Skills are updated and the banner removed before the overlay goes, and neither step depends on
// the overlay being found.
void CloseCreat::UpdateAll(Node& pressed) {
    Role::S->UpdateSkill();
    ADController::Instance->HideBannerAD();
    ADController::Instance->DestroyBannerAD();
    Close(pressed, "Working(Clone)");
}

void CloseCreat::Creatmo() {
    constexpr std::size_t themesNeeded = 5;
    AuditionManage::PlayClick();
    // Five known themes are enough; with four, the player gets a notice to create a work first.
    if (Bookmanerge::S->BookThemeList.size() >= themesNeeded)
        Move::S->CreatMo();
    else
        EventMake::S->CreatTongzhi({"我们还是先点击“创建”来创作一个作品吧。"});
}

void CloseCreat::CloseMo() {
    AuditionManage::PlayClick();
    Move::S->CloseMove();
}

} // namespace ink
