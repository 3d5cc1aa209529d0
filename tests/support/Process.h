#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "platform/device/Files.h"

namespace ink {

/// What the program runs under, as a sandbox or a small machine would have it.
struct RunConditions {
    /// The program may use no more than that many bytes of address space, as with ulimit -v.
    std::optional<std::size_t> addressSpace = std::nullopt;
    /// A system-call filter answers every openat2 with that error, as some sandboxes do, and lets every other
    /// call through.
    std::optional<int> openat2Error = std::nullopt;
};

/// One of the game's programs, which lie beside the test program, running for real with no display and no sound. Its
/// standard input stays open until the test closes it, and its standard error goes to a file.
class Process {
public:
    Process(const std::string& program, const std::vector<std::string>& arguments, const Path& errorFile,
            RunConditions conditions = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    /// Kills the program if it still runs.
    ~Process();

    void Send(std::string_view lines);
    /// The next line of its standard output; throws when none comes within a minute.
    std::string ReadLine();
    void CloseInput();

    /// Its exit code, or nothing while it runs; waits up to `seconds` for it to end.
    std::optional<int> ExitCode(double seconds = 0);
    /// As with kill -9.
    void Kill();
    std::string ErrorOutput() const;

private:
    pid_t id_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::optional<int> exitCode_;
    Path errorFile_;
};

} // namespace ink
