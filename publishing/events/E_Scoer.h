#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ink {

/// The score and what the author may make of it; empty for a score of 0 or less.
std::string FirstScoreVerdict(double score);

/// The card on which the judges read a new book and, a step each second, come to its first score.
class E_Scoer : public Component {
public:
    static void Describe(TypeBuilder<E_Scoer>& type);
    void OnCreate() override;
    void OnFrame() override;

    /// The button: skips a step, and closes the card once the score is out.
    void CloseIt();
    /// One step on, but never past the last.
    void Change();

private:
    Handle<Label> Now;
    /// The plate that carries the score.
    Handle<Node> a;
    Handle<Label> Scoer;
    float time = 0;
    std::size_t index = 0;
};

} // namespace ink
