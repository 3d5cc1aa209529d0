/*
 * Runs the game in fixed steps: input comes first, then component callbacks, routines and tweens,
 * and destroyed nodes leave before a requested scene replaces the old one. The constructor
 * registers the one instance, and Current hands it to code that holds no reference.
 */
#include "platform/scene/Runtime.h"

#include "platform/scene/Statics.h"
#include "platform/ui/Layout.h"

namespace ink {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime(Device device, Assets assets, ComponentCatalog components, Typeface& typeface)
    : device_(std::move(device)), assets_(std::move(assets)), templates_(assets_, std::move(components)),
      typeface_(typeface) {
    if (current != nullptr)
        throw FatalError("only one game can run at a time");
    current = this;
}

Runtime::~Runtime() {
    // OnDestroy callbacks may still call Current or write preferences, so the flush and the reset
    // of current come after the sweep.
    for (Node* root : tree_.Roots())
        root->DestroyChildren();
    tree_.Sweep();
    device_.preferences->FlushNow();
    Statics::Reset();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (current == nullptr)
        throw FatalError("no game is running");
    return *current;
}

void Runtime::Step() {
    scheduler_.BeginFrame();
    device_.Poll();
    input_.Dispatch();
    scheduler_.RunFirstFrames();
    scheduler_.RunFrames();
    scheduler_.RunRoutines();
    tweens_.Advance();
    scheduler_.RunMotion();
    scheduler_.RunAfterFrames();
    tree_.Sweep();
    // Emptied before the change, so a scene requested while the new one is being created waits for
    // the next frame.
    if (const std::optional<std::string> scene = std::exchange(nextScene_, std::nullopt))
        ChangeScene(*scene);
    device_.preferences->Flush();
}

void Runtime::LayOut() {
    if (laidOutRevision_ == tree_.Revision())
        return;
    for (Node* root : tree_.Roots())
        Arrange(*root);
    laidOutRevision_ = tree_.Revision();
}

void Runtime::ChangeScene(std::string name) {
    tree_.SceneRoot().DestroyChildren();
    tree_.Sweep();
    sceneName_ = std::move(name);
    templates_.BuildScene(sceneName_, tree_.SceneRoot());
    tree_.SceneRoot().CreateComponents();
}

} // namespace ink
