/*
 * Takes the permission overrides out of the calling thread's effective capabilities and puts the
 * saved set back on destruction. The constructor works out whether the promise holds, and the
 * destructor acts only if something was dropped. Both must run on the same thread, because pid 0
 * in the header means the caller.
 */
#include "tests/support/OrdinaryRights.h"

#include <array>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ink {
namespace {

using Capabilities = std::array<__user_cap_data_struct, 2>;

/// Root reads, writes and removes whatever it likes through these.
constexpr std::uint32_t overrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER);

__user_cap_header_struct Header() { return {_LINUX_CAPABILITY_VERSION_3, 0}; }

bool Get(Capabilities& capabilities) {
    __user_cap_header_struct header = Header();
    return syscall(SYS_capget, &header, capabilities.data()) == 0;
}

bool Set(Capabilities& capabilities) {
    __user_cap_header_struct header = Header();
    return syscall(SYS_capset, &header, capabilities.data()) == 0;
}

} // namespace

OrdinaryRights::OrdinaryRights() {
    Capabilities capabilities{};
    if (!Get(capabilities)) {
        // The capabilities are unknown here, so only a user other than root counts as bound by
        // permissions.
        holds_ = geteuid() != 0;
        return;
    }
    effective_ = capabilities[0].effective;
    if ((effective_ & overrides) == 0)
        return;
    // The permitted set is left alone, which is what lets the destructor raise these bits again.
    capabilities[0].effective &= ~overrides;
    dropped_ = Set(capabilities);
    holds_ = dropped_;
}

OrdinaryRights::~OrdinaryRights() {
    Capabilities capabilities{};
    if (dropped_ && Get(capabilities)) {
        capabilities[0].effective = effective_;
        Set(capabilities);
    }
}

} // namespace ink
