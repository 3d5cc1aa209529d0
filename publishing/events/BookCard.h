#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// Takes its card away when the book that the card is about is gone, since such a card could never be closed. In a
/// template it stands before the card's own component.
class BookCard : public Component {
public:
    void OnFirstFrame() override { OnFrame(); }
    void OnFrame() override;
};

} // namespace ink
