/*
 * Handles presses on letters, contracts, the sale card and the book ranking. Letters and contracts
 * share two singletons, LetterManerge and Hetong, so closing a contract also has to refresh or
 * close the list behind it. Two of the operations also touch the ad banner or the clock.
 */
#include "day/clock/Main.h"
#include "framework/sound/AuditionManage.h"
#include "platform/scene/ComponentCatalog.h"
#include "progress/hub/CloseCreat.h"
#include "progress/menu/Menumanerge.h"
#include "publishing/events/E_Sale.h"
#include "publishing/letters/Hetong.h"
#include "publishing/works/BookRank.h"
#include "services/ads/ADController.h"

namespace ink {

void CloseCreat::DescribeCareer(TypeBuilder<CloseCreat>& type) {
    type.Operation("OpenLetterList", &CloseCreat::OpenLetterList)
        .Operation("MakerHT", &CloseCreat::MakerHT)
        .Operation("Sign", &CloseCreat::Sign)
        .Operation("CloseHetong", &CloseCreat::CloseHetong)
        .Operation("ColseEmail", &CloseCreat::ColseEmail)
        .Operation("CloseSale", &CloseCreat::CloseSale)
        .Operation("CreatBookrank", &CloseCreat::CreatBookrank)
        .Operation("CloseBookrank", &CloseCreat::CloseBookrank);
}

// While the menu is open the press still clicks, but the list stays shut.
void CloseCreat::OpenLetterList() {
    AuditionManage::PlayClick();
    if (!Menumanerge::Open_Menu)
        LetterManerge::S->OpenLetterList();
}

void CloseCreat::MakerHT() { Hetong::S->CreatHetong(); }

void CloseCreat::Sign() { Hetong::S->SignHetong(); }

// Returns to the letter list, which is redrawn; ColseEmail instead leaves both windows and
// restarts the clock.
void CloseCreat::CloseHetong() {
    AuditionManage::PlayClick();
    Hetong::S->CloseHetong();
    LetterManerge::S->UpdateLetter();
}

void CloseCreat::ColseEmail() {
    AuditionManage::PlayClick();
    Hetong::S->CloseHetong();
    LetterManerge::S->CloseLetterList();
    // Resets the flag so that a contract left this way does not carry it over to the next one.
    Hetong::S->Sign = false;
    Main::TimeFlow = true;
}

void CloseCreat::CloseSale(Node& pressed) {
    AuditionManage::PlayClick();
    const E_Sale& sale = *E_Sale::S;
    // As long as Bsale is set the card cannot be closed: banner, window and notice all stay as
    // they are.
    if (sale.Bsale)
        return;
    ADController::Instance->HideBannerAD();
    Close(pressed, "SS(Clone)");
    sale.Tongzhi();
}

void CloseCreat::CreatBookrank() {
    AuditionManage::PlayClick();
    BookRank::S->Creat();
}

void CloseCreat::CloseBookrank() {
    AuditionManage::PlayClick();
    BookRank::S->Close();
}

} // namespace ink
