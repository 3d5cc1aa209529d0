#pragma once

#include <stdexcept>

namespace ink {

/// The installation or the command line is broken, and the program stops with this message. Any other exception
/// that leaves a callback is logged and the game goes on.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ink
