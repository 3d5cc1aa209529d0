#include "platform/scene/TemplateName.h"

#include <fmt/format.h>

#include "platform/base/Errors.h"

namespace ink {
namespace {

struct Declarations {
    std::set<std::string> names;
    bool read = false;
};

/// Made on first use, so that names from any source file are collected whatever the order of their statics.
Declarations& Declared() {
    static Declarations declared;
    return declared;
}

} // namespace

TemplateName::TemplateName(std::string path) : path_(std::move(path)) {
    if (Declared().read)
        throw FatalError(fmt::format("the template name \"{}\" is declared after the start has checked them all; "
                                     "declare it at namespace scope",
                                     path_));
    Declared().names.insert(path_);
}

const std::set<std::string>& TemplateName::All() {
    Declared().read = true;
    return Declared().names;
}

} // namespace ink
