/*
 * Starts a program through /bin/sh with pipes on its standard input and output, then talks to it
 * line by line and collects its exit code. The constructor prepares every string, pipe and filter,
 * forks, and keeps only its own pipe ends. Sending and reading use those ends, while waiting and
 * killing share the cached exit code, which marks that the child has been reaped. Failures to
 * write or read are thrown, and a failed read quotes the error file.
 */
#include "tests/support/Process.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <fmt/format.h>

extern char** environ;

namespace ink {
namespace {

// The limit for each wait for a byte, not for a whole line.
constexpr int readingMilliseconds = 60'000;

// Both ends close on exec. Otherwise the program would inherit the writing end of its own input
// and never see that input end.
std::array<int, 2> Pipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot create a pipe");
    return ends;
}

#if defined(__x86_64__)
constexpr std::uint32_t thisMachine = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t thisMachine = AUDIT_ARCH_AARCH64;
#endif

/// Answers openat2 with the error and lets everything else through. A call made as for another machine is let
/// through too: the numbers of calls differ between machines.
std::array<sock_filter, 6> RefusingOpenat2(int error) {
    // The last two numbers of a jump are the instructions to skip when it matches and when it does
    // not. The first jump, at index 1, skips 3 on a mismatch and lands on index 5, which allows
    // the call; the second, at index 3, skips 1 and lands there too.
    return {{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, thisMachine, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    }};
}

} // namespace

Process::Process(const std::string& program, const std::vector<std::string>& arguments, const Path& errorFile,
                 RunConditions conditions)
    : errorFile_(errorFile) {
    const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The shell sets the limit for itself and so for the program that it becomes, and lets an emulator named in
    // INK_EMULATOR run a program built for another machine.
    const std::string limit =
        conditions.addressSpace ? fmt::format("ulimit -v {} && ", *conditions.addressSpace / 1024) : "";
    // The shell takes the program's path as $0 and the arguments as $@, so the quotes keep spaces
    // in them intact. INK_EMULATOR stays unquoted so that it vanishes when empty. Because of exec,
    // the program keeps the shell's process id, and id_ then names the program itself.
    std::vector<std::string> words{"/bin/sh", "-c",
                                   limit + "SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=none "
                                           "exec $INK_EMULATOR \"$0\" \"$@\"",
                                   (folder / program).string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of words, which must not change from here until the
    // exec.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const std::array<int, 2> input = Pipe();
    const std::array<int, 2> output = Pipe();
    // All that the child needs is made before it exists: between the fork and the exec, it only makes system calls.
    std::array<sock_filter, 6> filter = RefusingOpenat2(conditions.openat2Error.value_or(0));
    // The filter is built in any case, but the child installs it only when an error was asked for.
    const sock_fprog filtering{static_cast<unsigned short>(filter.size()), filter.data()};
    id_ = fork();
    if (id_ == 0) {
        const int error = open(errorFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // The copies that dup2 makes do not close on exec, unlike the originals.
        if (error < 0 || dup2(input[0], STDIN_FILENO) < 0 || dup2(output[1], STDOUT_FILENO) < 0 ||
            dup2(error, STDERR_FILENO) < 0)
            _exit(127);
        // Without new privileges being ruled out first, the kernel refuses a filter from an
        // ordinary user. The filter outlasts the exec, so it binds the shell and the program
        // alike.
        if (conditions.openat2Error && (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
                                        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filtering) != 0))
            _exit(126);
        execve("/bin/sh", argv.data(), environ);
        _exit(127);
    }
    // The child's ends must go, or reading would never see the end of the output once the program
    // has exited.
    close(input[0]);
    close(output[1]);
    input_ = input[1];
    output_ = output[0];
    if (id_ < 0)
        throw std::runtime_error("cannot start " + program);
}

Process::~Process() {
    if (!ExitCode())
        Kill();
    CloseInput();
    close(output_);
}

// A pipe may take only part of the text, so the loop drops what was written and goes on; an
// interrupted write drops nothing and is tried again.
void Process::Send(std::string_view lines) {
    while (!lines.empty()) {
        const ssize_t written = write(input_, lines.data(), lines.size());
        if (written < 0 && errno != EINTR)
            throw std::runtime_error("the program takes no more input");
        lines.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
}

// Reading single bytes leaves whatever follows the newline in the pipe for the next call. The
// returned line keeps its newline, and output that ends before one throws.
std::string Process::ReadLine() {
    std::string line;
    for (char next = 0; next != '\n';) {
        pollfd waiting{output_, POLLIN, 0};
        if (poll(&waiting, 1, readingMilliseconds) <= 0 || read(output_, &next, 1) != 1)
            throw std::runtime_error("the program has not answered: " + ErrorOutput());
        line += next;
    }
    return line;
}

void Process::CloseInput() {
    if (input_ >= 0)
        close(std::exchange(input_, -1));
}

// Looks at least once, even with 0 seconds. A program ended by a signal gives 128 plus its number,
// as in a shell: SIGKILL, 9, gives 137. The result is kept because a child can be reaped only
// once.
std::optional<int> Process::ExitCode(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!exitCode_) {
        int status = 0;
        if (waitpid(id_, &status, WNOHANG) == id_)
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        else if (std::chrono::steady_clock::now() >= deadline)
            break;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return exitCode_;
}

// Once the exit code is known, the process id may belong to another process, so no signal is sent.
void Process::Kill() {
    if (exitCode_)
        return;
    kill(id_, SIGKILL);
    int status = 0;
    waitpid(id_, &status, 0);
    exitCode_ = 128 + SIGKILL;
}

std::string Process::ErrorOutput() const { return DiskFiles().Read(errorFile_); }

} // namespace ink
