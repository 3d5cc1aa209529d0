#pragma once

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace ink {

/// The installation, the data folder or the command line is broken, and the program stops with this message. Any
/// other exception that leaves a callback is logged and the game goes on.
class FatalError : public std::runtime_error {
public:
    /// What stands in the way, as a player would mend it.
    enum class Cause {
        /// A file that comes with the game, or one that the command line names, is missing or cannot be used.
        Installation,
        /// The folder of saves and preferences cannot be used.
        DataFolder,
        /// Another game holds the data folder.
        FolderInUse
    };

    explicit FatalError(const std::string& message, Cause cause = Cause::Installation, std::string where = {},
                        std::error_code reason = {})
        : std::runtime_error(message), cause_(cause), where_(std::move(where)), reason_(reason) {}

    Cause GetCause() const { return cause_; }
    /// The file or folder at fault, where one is known.
    const std::string& Where() const { return where_; }
    /// What the system said is wrong with it, where it said anything.
    std::error_code Reason() const { return reason_; }

private:
    Cause cause_;
    std::string where_;
    std::error_code reason_;
};

} // namespace ink
