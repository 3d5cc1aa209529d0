#include "app/components/GameComponents.h"

namespace ink {

void AddSaveComponents([[maybe_unused]] ComponentCatalog& components) {
    // UNFINISHED
}

} // namespace ink
