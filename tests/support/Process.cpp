#include "tests/support/Process.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <fmt/format.h>

extern char** environ;

namespace ink {
namespace {

constexpr int readingMilliseconds = 60'000;

std::array<int, 2> Pipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot create a pipe");
    return ends;
}

} // namespace

Process::Process(const std::string& program, const std::vector<std::string>& arguments, const Path& errorFile,
                 std::optional<std::size_t> addressSpace)
    : errorFile_(errorFile) {
    const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The shell sets the limit for itself and so for the program that it becomes, and lets an emulator named in
    // INK_EMULATOR run a program built for another machine.
    const std::string limit = addressSpace ? fmt::format("ulimit -v {} && ", *addressSpace / 1024) : "";
    std::vector<std::string> words{"/bin/sh", "-c",
                                   limit + "SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=none "
                                           "exec $INK_EMULATOR \"$0\" \"$@\"",
                                   (folder / program).string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const std::array<int, 2> input = Pipe();
    const std::array<int, 2> output = Pipe();
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int failure = posix_spawn(&id_, "/bin/sh", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    input_ = input[1];
    output_ = output[0];
    if (failure != 0)
        throw std::runtime_error("cannot start " + program);
}

Process::~Process() {
    if (!ExitCode())
        Kill();
    CloseInput();
    close(output_);
}

void Process::Send(std::string_view lines) {
    while (!lines.empty()) {
        const ssize_t written = write(input_, lines.data(), lines.size());
        if (written < 0 && errno != EINTR)
            throw std::runtime_error("the program takes no more input");
        lines.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
}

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
