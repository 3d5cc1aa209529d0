/*
 * Cheats that write straight into the running game: the author's values, the book in progress, the
 * builds and the items. Those that change a book do nothing when none is in progress. Most act
 * once for each press, but OnGetBuji also raises addEnergy, after which OnFrame keeps refilling
 * through RefillEnergy.
 */
#include "services/dev/GMView.h"

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "day/house/LevelUp.h"
#include "framework/common/CommonUtil.h"
#include "framework/sound/AuditionManage.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "save/items/ItemManager.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

void SellCopies(TheUpdateingBookItem& book, int copies) {
    // A reference, so that the sum lands in the book's own entry; it stops at the largest value
    // instead of overflowing.
    std::int64_t& sold = book.Shourus[TheUpdateingBookItem::CopiesSold];
    sold = SaturatingAdd(sold, copies);
}

void GiveEnergy() { Role::SetEnegy(SaturatingAdd(Role::Enegy(), Role::fullEnergy)); }

} // namespace

void GMView::Describe(TypeBuilder<GMView>& type) {
    type.Link("input_getItemId", &GMView::input_getItemId)
        .Link("input_getItemCount", &GMView::input_getItemCount)
        .Link("input_loseItemId", &GMView::input_loseItemId)
        .Link("input_loseItemCount", &GMView::input_loseItemCount)
        .Operation("OnChuBanStatus", &GMView::OnChuBanStatus)
        .Operation("OnTVStatus", &GMView::OnTVStatus)
        .Operation("OnMovieStatus", &GMView::OnMovieStatus)
        .Operation("OnGetBuji", &GMView::OnGetBuji)
        .Operation("OnJiaJuUp", &GMView::OnJiaJuUp)
        .Operation("OnHouseUp", &GMView::OnHouseUp)
        .Operation("OnGetItem", &GMView::OnGetItem)
        .Operation("OnLoseItem", &GMView::OnLoseItem)
        .Operation("AddFans", &GMView::AddFans);
}

void GMView::OnFirstFrame() { GetNode().SetActive(false); }

void GMView::OnFrame() {
    RefillEnergy();
    // Reacts to the release of the key, so holding it down brings the gain once and not in every
    // frame.
    if (TheUpdateingBookItem* book = TheUpdatingBook::BookInProgress(); book != nullptr && TheInput().KeyWentUp("W")) {
        Role::Fans += 100'000;
        book->Users += 12'000;
    }
}

void GMView::OnChuBanStatus() {
    AuditionManage::PlayClick();
    if (TheUpdateingBookItem* book = TheUpdatingBook::BookInProgress()) {
        // The score is set, while readers and chapters are added: two presses leave the score at 9
        // but bring 6000 readers and 30 chapters.
        book->GoalScoer = 9;
        book->Users += 3000;
        book->Sign2 = ContractState::Signed;
        book->Sign3 = ContractState::None;
        book->Chapter += 15;
    }
}

void GMView::OnTVStatus() {
    AuditionManage::PlayClick();
    if (TheUpdateingBookItem* book = TheUpdatingBook::BookInProgress()) {
        book->Users += 9000;
        book->Sign4 = ContractState::None;
        SellCopies(*book, 1000);
    }
}

void GMView::OnMovieStatus() {
    AuditionManage::PlayClick();
    if (TheUpdateingBookItem* book = TheUpdatingBook::BookInProgress()) {
        book->Users += 30'000;
        SellCopies(*book, 3000);
        // The film offer comes a stage after television: Sign4, which OnTVStatus clears, counts as
        // signed here, and Sign5 is cleared in its place.
        book->Sign4 = ContractState::Signed;
        book->Sign5 = ContractState::None;
    }
}

void GMView::OnGetBuji() {
    GiveEnergy();
    Role::Light += 20;
    Main::AddMoney(1000);
    // Pressing again hands out the supplies once more, but does not make the refills any faster.
    addEnergy = true;
}

// The house takes the longest, so its hours finish either build.
void GMView::OnJiaJuUp() { LevelUp::S->JiajuJindu = LevelUp::houseHours; }

// Sets only the hours done; completing the build is not handled here.
void GMView::OnHouseUp() { LevelUp::S->HouseJindu = LevelUp::houseHours; }

void GMView::OnGetItem() const {
    ItemManager::Instance().GetItem(CommonUtil::ToInt32(input_getItemId->Text()),
                                    CommonUtil::ToUInt64(input_getItemCount->Text()));
}

void GMView::OnLoseItem() const {
    ItemManager::Instance().LoseItem(CommonUtil::ToInt32(input_loseItemId->Text()),
                                     CommonUtil::ToUInt64(input_loseItemCount->Text()));
}

void GMView::AddFans() { Role::Fans += 10'000; }

void GMView::RefillEnergy() {
    if (!addEnergy)
        return;
    addEntergyTime += frameTime;
    if (addEntergyTime < addEntergyTimer)
        return;
    // Starts from 0 and drops the excess. With frames of 0.4 seconds and a timer of 1, the refill
    // comes at 1.2 and the 0.2 is not carried over, so a long frame brings one refill, not
    // several.
    addEntergyTime = 0;
    GiveEnergy();
}

} // namespace ink
