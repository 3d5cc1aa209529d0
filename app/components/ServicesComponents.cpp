#include "app/components/GameComponents.h"

namespace ink {

void AddServicesComponents([[maybe_unused]] ComponentCatalog& components) {
    // UNFINISHED
}

} // namespace ink
