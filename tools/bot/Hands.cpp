/*
 * Taps on behalf of the player and keeps the way to each tap clear. Both public Tap methods first
 * run ClearInterruptions, which handles one interruption at a time until a pass finds nothing to
 * do. CloseWindows goes further and also closes ordinary windows, one per pass. Each pass looks at
 * the scene afresh, because a tap can remove nodes or bring up new ones.
 */
#include "tools/bot/Hands.h"

#include "framework/confirm/Event.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Visible.h"

namespace ink {
namespace {

constexpr int popInFrames = 16;
/// No card or overlay needs this many taps and waits.
constexpr int mostSteps = 2000;

/// What interrupts the player, and the button in it that moves it on; topmost first.
struct Interruption {
    const char* window;
    const char* button;
};
constexpr std::array<Interruption, 6> interruptions{{{"VideoCard(Clone)", nullptr},
                                                     {"Notice(Clone)", "next"},
                                                     {"EventMake/Events", "btn_continue"},
                                                     {"Working(Clone)", "Confirm"},
                                                     {"GetAwardPanel", "btn_close"},
                                                     {"JiajuSuccess(Clone)", "btn_moveIn"}}};

bool ClosesAWindow(const Node& button) {
    static constexpr std::array<std::string_view, 11> names{
        "img_close",      "Close",      "CloseCard",           "Abondon",
        "btn_xxxx",       "btn_back",   "btn_cancel",          "BackBtn",
        "btn_emptyClose", "btn_moveIn", "btn_cancelArchiveBtn"};
    const std::string& name = button.Name();
    // Both names share the prefix tested below, so they must be ruled out first or CloseWindows
    // would tap them.
    if (name == "btn_closeBgm" || name == "btn_closeBgc")
        return false;
    return name.starts_with("btn_close") || std::ranges::find(names, name) != names.end();
}

} // namespace

void Hands::Tap(std::string_view path) {
    ClearInterruptions();
    driver_.Tap(path);
}

void Hands::Tap(Handle<Node> node) {
    ClearInterruptions();
    // Clearing interruptions may have removed or hidden the node, so it is checked only now.
    if (!node || !node->IsActiveInScene())
        throw Driver::Refusal("what was to be tapped has gone");
    driver_.Tap(*node);
}

void Hands::Settle() { driver_.Frames(popInFrames); }

void Hands::ClearInterruptions() {
    for (int step = 0; step < mostSteps && ClearOneInterruption(); ++step) {
    }
}

void Hands::CloseWindows() {
    // Interruptions go first on each pass, since closing a window may raise a notice over the next
    // one.
    for (int step = 0; step < mostSteps && (ClearOneInterruption() || CloseOneWindow()); ++step) {
    }
}

bool Hands::IsBankrupt() {
    const Handle<Node> dialog = Old::Event::S ? Old::Event::S->Event_On() : nullptr;
    // The dialog is known only by its exact message. If the game's wording changes, this text must
    // follow, or CloseOneWindow will treat the dialog like any other.
    return dialog && dialog->Find<Label>("Message")->Text() == "很遗憾，您破产了。";
}

bool Hands::ClearOneInterruption() {
    for (const Interruption& interruption : interruptions) {
        const Handle<Node> window = FindInScene(interruption.window);
        if (!window || window->ChildCount() == 0)
            continue;
        const Handle<Node> button = interruption.button != nullptr ? driver_.Find(interruption.button) : nullptr;
        // Without a button to press, as with the video, waiting counts as progress: true makes the
        // caller look again.
        if (!button) {
            Settle();
            return true;
        }
        // A button that is covered is passed over, as the interruption covering it may come later
        // in the list.
        if (Driver::CanReach(*button)) {
            driver_.Tap(*button);
            return true;
        }
    }
    return false;
}

bool Hands::CloseOneWindow() {
    // A tooltip has no button, and a backdrop's middle is hidden by its window; both close on a tap at the edge.
    constexpr Vec2 edge{3, 600};
    std::vector<Node*> closers;
    ForEachVisible(Runtime::Current(), [&](Node& node, const Placement&, const Rect&) {
        if (node.blocksPointer && (ClosesAWindow(node) || node.Name() == "TipsPanel"))
            closers.push_back(&node);
    });
    const std::vector<Handle<Node>> atEdge = Input::NodesAt(edge);
    // Candidates are tried from the last visited to the first. The list holds plain pointers, so
    // the method returns after a single tap and the next call gathers a new one.
    for (auto closer = closers.rbegin(); closer != closers.rend(); ++closer) {
        if ((*closer)->Name() == "Abondon" && IsBankrupt())
            continue;
        const bool backdrop = !atEdge.empty() && atEdge.front().Get() == *closer;
        if (!backdrop && !Driver::CanReach(**closer))
            continue;
        driver_.TapAt(backdrop ? edge : (*closer)->CanvasRect().Centre());
        Settle();
        return true;
    }
    return false;
}

} // namespace ink
