/*
 * Operates the game as a player would: it finds nodes on the laid-out screen, posts input events
 * and steps the runtime so that the game handles them. Finding walks the visible nodes, and
 * tapping a node goes through scrolling, a reach check and then a tap at its centre. The game
 * moves on only when Frames steps it, so each input method ends with a few frames. Pictures are
 * drawn on an offscreen surface that is kept between shots.
 */
#include "tools/drive/Driver.h"

#include "app/Application.h"
#include "platform/base/Numbers.h"
#include "platform/sdl/Offscreen.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Visible.h"

namespace ink {
namespace {

using Kind = InputEvent::Kind;

// Frames that pass after the last event of an input, so that the game can react before the next
// call looks at it.
constexpr int framesAfterInput = 2;
constexpr int dragFrames = 8;

// Goes through all the ancestors, since a list may itself lie in another list. The layout comes
// first because scrolling depends on current positions.
void ScrollIntoView(const Node& node) {
    Runtime::Current().LayOut();
    for (Handle<Node> above = node.Parent(); above; above = above->Parent())
        if (const Handle<ScrollView> list = above->Get<ScrollView>())
            list->ScrollIntoView(node);
}

} // namespace

Driver::Driver(Application& game) : game_(game) {}

// Defined here because the header only declares Offscreen, and the unique_ptr needs the complete
// type to destroy it.
Driver::~Driver() = default;

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i)
        game_.GetRuntime().Step();
}

std::vector<Driver::Seen> Driver::Look() {
    std::vector<Seen> seen;
    ForEachVisible(game_.GetRuntime(), [&](Node& node, const Placement& placement, const Rect& clip) {
        const Handle<Label> label = node.Get<Label>();
        // A label that is empty or clear does not count as text, but its node is still listed if
        // it takes taps. Nodes that are clipped away entirely are left out.
        const bool hasText = label && !label->Text().empty() && !label->IsClear();
        const Rect rect = placement.OnCanvas();
        const Rect hitArea = Input::HitArea(node, placement);
        const Rect shownHitArea = clip.Intersection(hitArea);
        if ((hasText || Input::TakesTaps(node)) && !rect.Intersection(clip).IsEmpty())
            seen.push_back({&node, hasText ? label->PlainText() : "", rect, false, hasText && label->Overflows(),
                            hasText ? label->ShownSize() * placement.scale.y : 0, shownHitArea,
                            shownHitArea == hitArea});
    });
    // Filled in after the walk, because CanReach lays out the screen again and should not do so
    // while the nodes are being visited.
    for (Seen& each : seen)
        each.tappable = (Input::TakesTaps(*each.node) || each.node->GetAbove<Control>()) && CanReach(*each.node);
    return seen;
}

Handle<Node> Driver::Find(std::string_view path) {
    Handle<Node> found;
    // The nodes come in draw order, so each later match replaces the earlier one and the topmost
    // remains.
    ForEachVisible(game_.GetRuntime(), [&](Node& node, const Placement&, const Rect&) {
        if (node.PathEndsWith(path))
            found = &node;
    });
    return found;
}

Handle<Node> Driver::FindText(std::string_view text) {
    std::vector<Node*> matches;
    ForEachVisible(game_.GetRuntime(), [&](Node& node, const Placement&, const Rect&) {
        if (const Handle<Label> label = node.Get<Label>(); label && label->PlainText() == text)
            matches.insert(matches.begin(), &node);
    });
    // Matches were inserted at the front, so the topmost comes first. If none can be reached, the
    // topmost is still returned, and Tap then refuses it with a reason.
    for (Node* match : matches)
        if (match->GetAbove<Control>() && CanReach(*match))
            return match;
    return matches.empty() ? nullptr : matches.front();
}

bool Driver::CanReach(const Node& node) {
    Runtime::Current().LayOut();
    return CanReach(node, node.CanvasRect().Centre());
}

bool Driver::CanReach(const Node& node, Vec2 point) {
    const std::vector<Handle<Node>> hit = Input::NodesAt(point);
    if (hit.empty())
        return false;
    const Node& top = *hit.front();
    // The hit may be the node or something inside it. It may also be a control around the node, as
    // when a button takes the tap for its label, but not if the node is a control itself: the tap
    // would then work the outer one.
    return top.IsWithin(node) || (top.Get<Control>() && node.IsWithin(top) && !node.Get<Control>());
}

// Scrolling must come before the check, or a node outside its list's view would be refused. The
// centre is read last, as scrolling moves it.
void Driver::Tap(Node& node) {
    ScrollIntoView(node);
    if (!CanReach(node))
        throw Refusal(node.Path() + " is covered or takes no taps");
    TapAt(node.CanvasRect().Centre());
}

void Driver::Tap(std::string_view path) {
    const Handle<Node> node = Find(path);
    if (!node)
        throw Refusal("nothing visible is called " + std::string(path));
    Tap(*node);
}

void Driver::TapText(std::string_view text) {
    const Handle<Node> node = FindText(text);
    if (!node)
        throw Refusal("nothing visible reads " + std::string(text));
    Tap(*node);
}

void Driver::TapAt(Vec2 point) {
    TheInput().Post({Kind::Press, point});
    TheInput().Post({Kind::Release, point});
    // Four frames in all: one for each of the two events, and two to settle.
    Frames(2 + framesAfterInput);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    TheInput().Post({Kind::Press, from});
    Frames(1);
    // One move per frame in eight equal steps: a drag from x 100 to 180 passes 110, 120 and so on,
    // and the last step lands exactly on the end. The cast keeps the fraction from being cut to 0
    // by whole-number division.
    for (int i = 1; i <= dragFrames; ++i) {
        TheInput().Post({Kind::Move, from + (to - from) * (static_cast<float>(i) / dragFrames)});
        Frames(1);
    }
    // The finger rests before it lifts, so a list stays where it was dragged.
    Frames(dragFrames);
    TheInput().Post({Kind::Release, to});
    Frames(1 + framesAfterInput);
}

void Driver::Type(std::string text) {
    TheInput().Post({.kind = Kind::Text, .text = std::move(text)});
    Frames(framesAfterInput);
}

void Driver::Back() {
    TheInput().Post({Kind::Back});
    Frames(framesAfterInput);
}

void Driver::Shot(const Path& file, int scale) {
    // The stored scale starts at 0, so the first shot creates the surface. Later shots reuse it
    // until another scale is asked for.
    if (std::exchange(screenScale_, scale) != scale)
        screen_ = std::make_unique<Offscreen>(game_.GetFont(), RoundToInt(canvasSize.x) * scale,
                                              RoundToInt(canvasSize.y) * scale);
    screen_->Draw(game_.GetRuntime());
    screen_->SavePng(file);
}

} // namespace ink
