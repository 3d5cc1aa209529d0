#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {
class SingleHouseBuyView;
} // namespace ink

namespace ink::Old {

/// The confirmation dialog for the player's weightier actions, and the gate that decides whether game time flows.
/// The questions that it asks are written beside the features that they belong to.
class Event : public Component {
public:
    static inline Handle<Event> S;

    static void Describe(TypeBuilder<Event>& type);
    void OnCreate() override { S = this; }

    /// Shows a dialog and stops time. The caller adds its own listener to Confirm(), and that must end the dialog.
    /// The close button runs ThinkTwice when `pause` is true, and otherwise Think.
    void CreatEvent(const std::string& tex, const std::string& button, bool pause);
    /// Each ends the newest dialog: with a click and letting time run at once; with a click; silently.
    void Think();
    void ThinkTwice();
    void CloseAsk();

    /// The newest dialog that is still open, and its buttons. When it closes, the one before it takes its place.
    Handle<Node> Event_On() const;
    Handle<Button> Confirm() const { return ButtonNamed("EventBack/CloseAdd"); }
    Handle<Button> Close() const { return ButtonNamed("EventBack/Abondon"); }

    /// The shop's questions.
    void BuyHouseAsk(const std::string& tex, const std::string& button, bool pause, SingleHouseBuyView& row);
    void BuyJiajuAsk(const std::string& tex, const std::string& button, bool pause, const std::string& name,
                     int settingId);

    static void SetThePostion(Node& a, int top, int buttom, int left, int right);
    /// Plain digits below 10000, and from there ten-thousands with "万".
    static std::string NumShow(std::int64_t num);

    // The time-flow gate and bankruptcy.
    void OnFrame() override;
    /// Any of those that stop the clock.
    bool IsWindowOpen() const;
    /// The bankruptcy dialog, with its two ways out: a rewarded video, or the end of the game.
    void AskLose();
    static void BuzhuConfirm();
    void End();

    // The questions about drafts and books, each followed by what its confirm button does.
    void CreatDraft(bool pause);
    void CreatConfirm();
    /// Says that a draft exists; its button asks again with Abondon.
    void TheCreatingUI(bool pause);
    void Abondon();
    void AbondonConifrm();
    void Upload();
    void UploadConfirm();
    void FinshBook();
    void FinshConfirm();

private:
    Handle<Button> ButtonNamed(const char* path) const;
    void SetCengJi();

    TemplateName Event_m;
    Handle<Node> Event2;
    Handle<Node> Events;
    Handle<Node> Tongzhis;
    std::vector<Handle<Node>> dialogs_;
};

} // namespace ink::Old
