/*
 * Passes a copy of the row's letter, with its position, to the contract sheet when the toggle goes
 * on, and clears the choice when it goes off.
 */
#include "publishing/letters/LetterChose.h"

#include "platform/ui/Toggle.h"
#include "publishing/letters/Hetong.h"

namespace ink {

void LetterChose::OnCreate() {
    // Index is read when the toggle changes, because MakeList sets it after Instantiate has
    // returned.
    GetNode().Get<Toggle>()->onChange.Add(*this, [this](bool on) {
        Hetong& sheet = *Hetong::S;
        if (on) {
            sheet.Letter = LetterManerge::S->LetterList.at(Index);
            sheet.Index = Index;
        } else {
            sheet.Letter.reset();
        }
    });
}

} // namespace ink
