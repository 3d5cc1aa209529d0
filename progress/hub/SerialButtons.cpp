/*
 * Serves the buttons of the serial in progress: updating, cancelling an investment, reading
 * comments and income, and finishing the book. Three of the closing operations also set
 * Main::TimeFlow, which starts the clock again once the window is gone.
 */
#include "day/clock/Main.h"
#include "framework/confirm/Event.h"
#include "framework/sound/AuditionManage.h"
#include "platform/scene/ComponentCatalog.h"
#include "progress/hub/CloseCreat.h"
#include "publishing/serialhud/UploadingShow.h"
#include "writing/investment/LightSlider.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

void CloseCreat::DescribeSerial(TypeBuilder<CloseCreat>& type) {
    type.Operation("updateclick", &CloseCreat::updateclick)
        .Operation("UpdateNew", &CloseCreat::UpdateNew)
        .Operation("Light_Cancel", &CloseCreat::Light_Cancel)
        .Operation("CloseCelue", &CloseCreat::CloseCelue)
        .Operation("Comment", &CloseCreat::Comment)
        .Operation("CloseCom", &CloseCreat::CloseCom)
        .Operation("CloseShouru", &CloseCreat::CloseShouru)
        .Operation("FinshUpdating", &CloseCreat::FinshUpdating);
}

void CloseCreat::updateclick() {
    AuditionManage::PlayClick();
    UpdateNew();
}

// The same update without the click sound; updateclick adds the sound and then comes through here.
void CloseCreat::UpdateNew() { TheUpdatingBook::S->Button_UpDate(); }

void CloseCreat::Light_Cancel() {
    AuditionManage::PlayClick();
    LightSlider::S->Close();
    // Puts the book's NowZiShu back to none, so that the cancelled choice does not stay with the
    // book when time goes on.
    TheUpdatingBook::CurrentBook().NowZiShu = TheUpdateingBookItem::none;
    Main::TimeFlow = true;
}

void CloseCreat::CloseCelue(Node& pressed) {
    AuditionManage::PlayClick();
    // Unlike CloseCom and CloseShouru, this leaves the clock as it is.
    Close(pressed, "Celue(Clone)");
}

void CloseCreat::Comment() {
    AuditionManage::PlayClick();
    UploadingShow::S->CheckConments();
}

void CloseCreat::CloseCom(Node& pressed) {
    AuditionManage::PlayClick();
    Close(pressed, "UploadingInfoShow(Clone)");
    Main::TimeFlow = true;
}

void CloseCreat::CloseShouru(Node& pressed) {
    AuditionManage::PlayClick();
    Close(pressed, "ShouruTJ(Clone)");
    // Time resumes even if the window was not found above the button.
    Main::TimeFlow = true;
}

void CloseCreat::FinshUpdating() {
    AuditionManage::PlayClick();
    Old::Event::S->FinshBook();
}

} // namespace ink
