/*
 * Counts motion steps and puts the next picture on the node's Image when enough have passed.
 */
#include "platform/motion/Flipbook.h"

#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"

namespace ink {

void Flipbook::Describe(TypeBuilder<Flipbook>& type) {
    type.PicturePath("frames", &Flipbook::frames)
        .Value("secondsPerFrame", &Flipbook::secondsPerFrame)
        .Value("playing", &Flipbook::playing);
}

void Flipbook::OnCreate() { Show(); }

void Flipbook::OnMotion() {
    // While paused the count stands still, so a resumed picture gets only the rest of its time.
    if (!playing || ++waited_ < FramesIn(secondsPerFrame))
        return;
    waited_ = 0;
    ++shown_;
    Show();
}

void Flipbook::Show() {
    // shown_ keeps growing and the remainder wraps it: with 3 frames, 4 shows frames[1].
    if (!frames.empty())
        GetNode().Get<Image>()->SetPicture(frames[shown_ % frames.size()]);
}

} // namespace ink
