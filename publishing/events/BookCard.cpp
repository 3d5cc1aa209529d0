/*
 * Destroys its node in the first frame that finds no book in progress.
 */
#include "publishing/events/BookCard.h"

#include "platform/scene/Node.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

void BookCard::OnFrame() {
    if (TheUpdatingBook::BookInProgress() == nullptr)
        GetNode().Destroy();
}

} // namespace ink
