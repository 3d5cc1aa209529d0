// The only file that knows the version and the place of the build.

#include "app/Options.h"
#include "app/Settings.h"

namespace ink {

Path SourceFolder() { return INK_SOURCE_FOLDER; }

std::string Settings::Version() { return INK_VERSION; }

} // namespace ink
