#include "platform/scene/ComponentCatalog.h"
#include "progress/hub/CloseCreat.h"

namespace ink {

// UNFINISHED
void CloseCreat::DescribeDeveloper(TypeBuilder<CloseCreat>& /*type*/) {}

} // namespace ink
