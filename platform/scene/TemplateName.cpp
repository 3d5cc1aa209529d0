#include "platform/scene/TemplateName.h"

namespace ink {
namespace {

/// Made on first use, so that names from any source file are collected whatever the order of their statics.
std::set<std::string>& Declared() {
    static std::set<std::string> names;
    return names;
}

} // namespace

TemplateName::TemplateName(std::string path) : path_(std::move(path)) { Declared().insert(path_); }

const std::set<std::string>& TemplateName::All() { return Declared(); }

} // namespace ink
