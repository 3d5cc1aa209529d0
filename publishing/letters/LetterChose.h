#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// A row of the letter window. While its toggle is on, its letter is the chosen one.
class LetterChose : public Component {
public:
    void OnCreate() override;

    /// The letter's position in the mailbox.
    std::size_t Index = 0;
};

} // namespace ink
