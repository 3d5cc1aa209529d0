#include "app/components/GameComponents.h"

namespace ink {

void AddWritingComponents([[maybe_unused]] ComponentCatalog& components) {
    // UNFINISHED
}

} // namespace ink
