// The confirmation dialog's questions about creating, abandoning, uploading and finishing a book.

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "framework/confirm/Event.h"
#include "framework/events/EventCenter.h"
#include "framework/events/TheMessage.h"
#include "framework/sound/AuditionManage.h"
#include "platform/base/Numbers.h"
#include "platform/device/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "progress/counters/AchievementManager.h"
#include "progress/guide/Guide.h"
#include "progress/menu/Menumanerge.h"
#include "publishing/letters/LetterManerge.h"
#include "publishing/notices/MessageText.h"
#include "publishing/notices/Tongzhi.h"
#include "publishing/sites/BookNet.h"
#include "writing/drafting/CreatBook.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink::Old {
namespace {

void RefreshLowerCard() {
    EventCenter::Call(EventDef::MainPanel, MainPanelMessage(TheMessageType::MainDownBgShowHide));
}

} // namespace

void Event::CreatDraft(bool pause) {
    CreatEvent("确定以这样的搭配创建小说吗？", "确定", pause);
    Confirm()->onClick.Add(*this, [this] { CreatConfirm(); });
}

void Event::CreatConfirm() {
    AuditionManage::PlayClick();
    Role::Light -= CreatBook::draftCost;
    TheCreating::S->Begin();
    DestroyInScene("CreatNew(Clone)");
    if (Menumanerge::Open_Menu)
        Menumanerge::S->OpenMenu();
    RefreshLowerCard();
    CloseAsk();
    TheUpdatingBook::S->UserGoal = 0;
    Guide::S->GuideCharge(Guide::DraftStarted);
    AchievementManager::Instance().ChangeProcess(TaskType::StartBookTimes);
}

void Event::TheCreatingUI(bool pause) {
    CreatEvent("你已经有一本正在创建的小说了", "弃坑", pause);
    Confirm()->onClick.Add(*this, [this] { Abondon(); });
}

void Event::Abondon() {
    ThinkTwice();
    CreatEvent("确定要放弃吗？", "确定", true);
    Confirm()->onClick.Add(*this, [this] { AbondonConifrm(); });
}

void Event::AbondonConifrm() {
    AuditionManage::PlayClick();
    Log::Info("弃坑");
    TheCreating::S->Abandon();
    RefreshLowerCard();
    if (!Menumanerge::Open_Menu)
        Main::TimeFlow = true;
    CloseAsk();
}

void Event::Upload() {
    CreatEvent("确定将书本上传了", "确定", true);
    Confirm()->onClick.Add(*this, [this] { UploadConfirm(); });
}

void Event::UploadConfirm() {
    MainPanelMessage caption(TheMessageType::ChangeCreateAndEndBtnTxt);
    caption.theStr = "完结";
    EventCenter::Call(EventDef::MainPanel, caption);
    AuditionManage::PlayClick();
    BookNet::S->CloseNet();
    ThinkTwice();
}

void Event::FinshBook() {
    if (TheUpdatingBook::CurrentBook().IsEndAnnounced()) {
        Tongzhi::S->CreatTongzhi("已经进入完结流程,请更新完成收尾内容。");
        return;
    }
    CreatEvent("确定要完结吗？", "确定", false);
    Confirm()->onClick.Add(*this, [this] {
        CloseAsk();
        FinshConfirm();
    });
}

// A book may also come to its end unasked, so the income list need not be open, and an open dialog is another's.
void Event::FinshConfirm() {
    AuditionManage::PlayClick();
    TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    book.End = SaturatingAdd(book.Chapter, book.IsChapterStarted() ? 2 : 1);
    MessageText::S->CreatMessage(fmt::format("《{}》即将在第{}章完结。", book.Name, book.End));
    LetterManerge::S->DiscardLetters();
    if (const Handle<Node> incomeList = FindInScene("ShouruTJ(Clone)")) {
        AuditionManage::PlayClick();
        incomeList->Destroy();
        Main::TimeFlow = true;
    }
}

} // namespace ink::Old
