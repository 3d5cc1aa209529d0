/*
 * Words the logged error for a value of the wrong type, with short names for common types.
 */
#include "framework/common/Arguments.h"

#include <string>

#include "platform/device/Log.h"
#include "platform/scene/Handle.h"

namespace ink {
namespace {

std::string Readable(const std::type_info& type) {
    // An empty std::any reports its type as void, so a missing value reads as "nothing" in the
    // log.
    if (type == typeid(void))
        return "nothing";
    if (type == typeid(std::string))
        return "std::string";
    if (type == typeid(std::string_view))
        return "std::string_view";
    return TypeName(type);
}

} // namespace

void LogWrongArgument(std::string_view receiver, const std::type_info& expected, const std::type_info& given) {
    Log::Error("{} reads a value of type {} but was handed {}", receiver, Readable(expected), Readable(given));
}

} // namespace ink
