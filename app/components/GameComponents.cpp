/*
 * Builds a new catalog on each call by passing it through one function per group, so a new group
 * needs its call here.
 */
#include "app/components/GameComponents.h"

namespace ink {

ComponentCatalog GameComponents() {
    ComponentCatalog components;
    AddFrameworkComponents(components);
    AddSaveComponents(components);
    AddDayComponents(components);
    AddWritingComponents(components);
    AddPublishingComponents(components);
    AddProgressComponents(components);
    AddServicesComponents(components);
    return components;
}

} // namespace ink
