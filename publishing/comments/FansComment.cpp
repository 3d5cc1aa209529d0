/*
 * Rolls the readers' comments through the bars and turns red envelopes into items. OnFrame runs a
 * timer; when it is full, MakeThink picks a pool and TryChooseComment replaces the oldest entry of
 * rollCommentQue. An envelope on the entry that leaves flies to the receiver and is stored on
 * landing. ShowBars then copies the queue to the bars, entry i to bar i, so the queue must stay as
 * long as the lists of bars.
 */
#include "publishing/comments/FansComment.h"

#include "RoleInfo.pb.h"
#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "framework/common/CommonUtil.h"
#include "framework/common/PathConstant.h"
#include "framework/common/RandomManager.h"
#include "framework/panels/PanelMgr.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/base/Numbers.h"
#include "platform/motion/Tween.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/bag/GetAwardPanel.h"
#include "save/items/ItemManager.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {
namespace {

// At the default Speed of 10 a comment is due every 10 / 5 = 2 seconds.
constexpr float timerRate = 5;
// At this number nextCommentHaveRedBag stays set and ordinary comments go on, so the envelope
// waits until some have been opened.
constexpr int mostRedBagsHeld = 20;

bool CarriesRedBag(const CommentSetting& comment) { return comment.isRedBag == "1"; }

std::int64_t RedBagsHeld() { return RoleManager::Instance().GetTotalToReceiveRedBagCount(); }

} // namespace

void FansComment::Describe(TypeBuilder<FansComment>& type) {
    type.Value("Speed", &FansComment::Speed)
        .Value("x", &FansComment::x)
        .Links("Ttexts", &FansComment::Ttexts)
        .Links("Tbg", &FansComment::Tbg)
        .Links("obj_redBagImgList", &FansComment::obj_redBagImgList)
        .Link("trans_redBagReceiver", &FansComment::trans_redBagReceiver)
        .Link("txt_redBagNum", &FansComment::txt_redBagNum)
        .Link("btn_receiveAllRedBag", &FansComment::btn_receiveAllRedBag);
}

// Fills the queue to one entry per bar, so that its front can be read before a real comment has
// come. The blank row is static because the queue keeps only pointers. Clearing the button first
// keeps a second call from adding a second handler.
void FansComment::Init() {
    static const CommentSetting blank;
    const CommentSetting* filler = DataTable::FindCommentSetting(SettingIdConstant::emptyCommentId);
    rollCommentQue.assign(Tbg.size(), filler != nullptr ? filler : &blank);
    pools_ = CommentPools(DataTable::_commentList, "");
    btn_receiveAllRedBag->onClick.Clear();
    btn_receiveAllRedBag->onClick.Add(*this, [this] { ReceiveAllRedBag(); });
    ShowTotalRedBag();
    initOk = true;
}

void FansComment::OnFrame() {
    // The timer stands still while game time is stopped or no book is being written. CurrentBook
    // is used further on, so the check for a book must come first.
    if (!initOk || !Main::TimeFlow || !TheUpdatingBook::S->UpdatingBook)
        return;
    timer_ += frameTime * timerRate;
    if (timer_ >= Speed) {
        MakeThink();
        timer_ = 0;
        Tbg.at(static_cast<std::size_t>(x))->GetNode().SetActive(true);
        // Bars appear from a high index down, since the newest comment sits at the end of the
        // queue. If x starts at 4, the bars 4, 3, 2, 1 and 0 appear in turn; after that x stays at
        // 0 and the call changes nothing.
        x = std::max(x - 1, 0);
    }
    ShowBars();
}

void FansComment::MakeThink() {
    const TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    // The pools are sorted for one theme, so they are rebuilt only when a book with another theme
    // is in progress.
    if (pools_.theme != book.Themetext)
        pools_ = CommentPools(DataTable::_commentList, book.Themetext);

    if (nextCommentHaveRedBag && RedBagsHeld() < mostRedBagsHeld) {
        TryChooseComment(RandomManager::Next(0, 2) == 0 ? pools_.redBagCommentGood : pools_.redBagCommentBad);
        nextCommentHaveRedBag = false;
        return;
    }
    for (const CommentList* pool : pools_.DrawFor(book))
        TryChooseComment(*pool);
}

// The draw comes before any change, so when nothing new is left the queue keeps its length and its
// entries. The envelope must be checked before the erase, while the front is still the comment
// that leaves.
void FansComment::TryChooseComment(const CommentList& pool) {
    const CommentSetting* comment = DrawComment(pool, rollCommentQue);
    if (comment == nullptr)
        return;
    if (CarriesRedBag(*rollCommentQue.front()))
        FlyRedBag();
    rollCommentQue.erase(rollCommentQue.begin());
    rollCommentQue.push_back(comment);
}

// Starts at the first bar, where the oldest comment is shown. The item is stored only when the
// flight ends, so the number on the receiver rises as the envelope arrives.
void FansComment::FlyRedBag() {
    constexpr float flightTime = 0.5F;
    constexpr ObjectPoolSingle kind = ObjectPoolSingle::FlyRedBagAnim;
    const Handle<Node> envelope =
        ObjectPoolManager::Instance().GetObjcectFromPool(kind, PathConstant::tpl_flyAnim, true);
    envelope->SetParent(Tbg.front()->GetNode());
    envelope->SetLocalPosition(obj_redBagImgList.front()->LocalPosition());
    TweenWorldPosition(*envelope, trans_redBagReceiver->WorldPosition(), flightTime).Then([this, envelope] {
        ObjectPoolManager::Instance().DisappearObjectToPool(kind, envelope, true);
        StoreRedBag();
    });
}

// The more famous the author, the better the odds of a large envelope.
void FansComment::StoreRedBag() {
    const int rung = RoleManager::Instance().GetRoleTitleSettingIndex(TruncateToInt64(Role::Fans));
    const RoleTitleSetting& title = DataTable::_roleTitleList.at(static_cast<std::size_t>(rung));
    // redBagWeight and redBagId are parallel lists: the index drawn by weight picks the item id,
    // so index 2 takes the third id. Both need the same length.
    const int size = CommonUtil::GetIndexByWeight(CommonUtil::SplitCfgOneDepth(title.redBagWeight));
    ItemManager::Instance().GetItem(CommonUtil::SplitCfgOneDepth(title.redBagId).at(static_cast<std::size_t>(size)), 1);
    ShowTotalRedBag();
}

// Uses the envelopes stack by stack and collects the first award of each. A use that fails ends
// its own stack only, and the next stack is still tried. The panel opens even when no award was
// collected.
void FansComment::ReceiveAllRedBag() {
    ItemManager& bag = ItemManager::Instance();
    std::vector<AwardData> awards;
    for (const RoleData::ItemData& stack : bag.FindMyTypeItemList(ItemType::RedBag)) {
        for (std::uint64_t opened = 0; opened < stack.count(); ++opened) {
            const UseItemReturnData result = bag.UseItem(stack.settingid());
            if (!result.success)
                break;
            awards.push_back(result.awardDataList.at(0));
        }
    }
    PanelMgr::Instance->OpenPanelByType<GetAwardPanel>(ObjectPoolSingle::GetAwardPanel,
                                                       PanelMgr::Instance->GetPanelParent(), {AwardType::Item, awards});
    ShowTotalRedBag();
}

void FansComment::ShowTotalRedBag() {
    const std::int64_t held = RedBagsHeld();
    trans_redBagReceiver->SetActive(held > 0);
    txt_redBagNum->SetText(std::to_string(held));
}

void FansComment::ShowBars() {
    constexpr float plainMargins = 18;
    constexpr float redBagMargins = 46;
    const TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    // This runs in every frame, so the bars are laid out again only after a change. Title and
    // chapter are compared because the texts may contain them.
    if (shown_.comments == rollCommentQue && shown_.chapter == book.Chapter && shown_.title == book.Name)
        return;
    shown_ = {rollCommentQue, book.Name, book.Chapter};

    for (std::size_t i = 0; i < rollCommentQue.size(); ++i) {
        const bool redBag = CarriesRedBag(*rollCommentQue[i]);
        obj_redBagImgList.at(i)->SetActive(redBag);
        Label& text = *Ttexts.at(i);
        text.SetText(ShowCommentContentTxt(rollCommentQue[i]->des, book, Role::Name));
        Image& ground = *Tbg.at(i);
        ground.SetPicture(redBag ? "Main/img_baoxiang_kuang" : "Main/danmu_bg_3");
        // An empty text, such as that of the blank row, gives width 0 and so no visible bar. A
        // text 200 wide gets a bar of 218, or of 246 with an envelope.
        const float width = text.Text().empty() ? 0 : text.PreferredWidth() + (redBag ? redBagMargins : plainMargins);
        ground.GetNode().SetSize({width, ground.GetNode().Size().y});
    }
}

} // namespace ink
