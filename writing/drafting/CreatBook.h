#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Statics.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// The way into a new book: opens the new-book window, unless a draft or a serial is in the way.
class CreatBook : public Component {
public:
    /// The author has a draft or a book under way.
    static inline bool IsWriting = false;
    /// The inspiration that a new draft costs.
    static constexpr int draftCost = 50;

    static void Describe(TypeBuilder<CreatBook>& type);

    /// With a draft, offers to abandon it; with a serial, opens its income list; otherwise pops the new-book window
    /// in. The caller plays the click.
    static void OpenForWriting();
    /// The same with this component's own template, and without the pop-in.
    void Booking();
    /// Closes the window that Booking has opened.
    void DestortCre();

private:
    static inline const PerRuntime resets{IsWriting};

    TemplateName PreCreat;
    Handle<Node> window_;
};

} // namespace ink
