#pragma once

#include "platform/scene/ComponentCatalog.h"

namespace ink {

/// Every component of the game that scenes and templates may name.
ComponentCatalog GameComponents();

void AddFrameworkComponents(ComponentCatalog& components);
void AddSaveComponents(ComponentCatalog& components);
void AddDayComponents(ComponentCatalog& components);
void AddWritingComponents(ComponentCatalog& components);
void AddPublishingComponents(ComponentCatalog& components);
void AddProgressComponents(ComponentCatalog& components);
void AddServicesComponents(ComponentCatalog& components);

} // namespace ink
