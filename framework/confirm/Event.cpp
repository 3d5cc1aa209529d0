/*
 * Creates confirmation dialogs from a template, stretched over this component's node, and keeps
 * handles to them in order of opening. CreatEvent stops the clock; of the three ways to end a
 * dialog, Think alone starts it again, and Think and ThinkTwice both go through CloseAsk. The
 * buttons are looked up in the newest open dialog at each call, so they change their target as
 * soon as a dialog opens or closes.
 */
#include "framework/confirm/Event.h"

#include "day/clock/Main.h"
#include "framework/sound/AuditionManage.h"
#include "framework/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace ink::Old {

void Event::Describe(TypeBuilder<Event>& type) {
    type.TemplatePath("Event_m", &Event::Event_m)
        .Link("Event2", &Event::Event2)
        .Link("Events", &Event::Events)
        .Link("Tongzhis", &Event::Tongzhis);
}

void Event::CreatEvent(const std::string& tex, const std::string& button, bool pause) {
    Node& dialog = UIUtil::InstantiateStretched(Event_m, GetNode());
    // Drops the handles of dialogs that are gone, so the list does not grow with every question.
    std::erase(dialogs_, nullptr);
    // Must come before Confirm() and Close() are used below, because they find the new dialog
    // through this list.
    dialogs_.emplace_back(&dialog);
    Main::TimeFlow = false;
    dialog.Find<Label>("Message")->SetText(tex);
    Confirm()->Caption()->SetText(button);
    Close()->onClick.Add(*this, [this, pause] { pause ? ThinkTwice() : Think(); });
    SetCengJi();
}

void Event::Think() {
    ThinkTwice();
    Main::TimeFlow = true;
}

void Event::ThinkTwice() {
    AuditionManage::PlayClick();
    CloseAsk();
}

void Event::CloseAsk() {
    const Handle<Node> dialog = Event_On();
    if (!dialog)
        return;
    // The buttons are cleared before the dialog is destroyed: afterwards Confirm() and Close()
    // would reach the dialog beneath and strip that one of its listeners.
    Confirm()->onClick.Clear();
    Close()->onClick.Clear();
    dialog->Destroy();
}

Handle<Node> Event::Event_On() const {
    for (auto dialog = dialogs_.rbegin(); dialog != dialogs_.rend(); ++dialog)
        if (*dialog && !(*dialog)->IsBeingDestroyed())
            return *dialog;
    return nullptr;
}

void Event::SetThePostion(Node& a, int top, int buttom, int left, int right) {
    UIUtil::SetThePostion(a, top, buttom, left, right);
}

std::string Event::NumShow(std::int64_t num) {
    constexpr std::int64_t wan = 10000;
    if (num < wan)
        return std::to_string(num);
    // 20000 gives "2万" and 12345 gives "1.2万"; whole multiples carry no decimal. Negative numbers
    // take the branch above and stay plain digits.
    return (num % wan == 0 ? std::to_string(num / wan) : FormatFixed(static_cast<double>(num) / wan, 1)) + "万";
}

Handle<Button> Event::ButtonNamed(const char* path) const {
    const Handle<Node> dialog = Event_On();
    return dialog ? dialog->Find<Button>(path) : nullptr;
}

void Event::SetCengJi() { GetNode().MoveToFront(); }

} // namespace ink::Old
