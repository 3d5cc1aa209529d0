#pragma once

#include <cstdint>

namespace ink {

/// While it lives, the test's own thread is refused what a file's permissions refuse, even when the tests run as
/// root, whose power to override them is set aside and given back at the end.
class OrdinaryRights {
public:
    OrdinaryRights();
    OrdinaryRights(const OrdinaryRights&) = delete;
    OrdinaryRights& operator=(const OrdinaryRights&) = delete;
    ~OrdinaryRights();

    /// False where the system does not let root set its override aside; the test should then be skipped.
    bool Hold() const { return holds_; }

private:
    bool holds_ = true;
    bool dropped_ = false;
    std::uint32_t effective_ = 0;
};

} // namespace ink
