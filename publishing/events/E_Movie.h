#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "publishing/events/CountUp.h"

namespace ink {

/// The card of a film's premiere, on which the first day's box office runs up.
class E_Movie : public Component {
public:
    static void Describe(TypeBuilder<E_Movie>& type);
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The button: once the count is over, pays the day out, starts the screening and saves.
    void Close();

private:
    Handle<Label> pI;
    Handle<Button> btn_continue;
    CountUp Mtime;
    std::int64_t Piaof = 0;
};

} // namespace ink
