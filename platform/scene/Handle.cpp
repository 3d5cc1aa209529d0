/*
 * Gives every object an identity: a slot, used again after the object dies, and a generation that
 * tells its successive owners apart.
 */
#include "platform/scene/Handle.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace ink {

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    id_ = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object() {
    // Raised before the slot is reused: after {3, 1} dies, the next owner gets {3, 2}.
    ++generations[id_.slot];
    freeSlots.push_back(id_.slot);
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free; it is null on failure.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ThrowDeadHandle(const std::type_info& handleType) {
    throw std::logic_error("use of an empty or dead " + TypeName(handleType));
}

} // namespace ink
