#include "platform/device/CrashReporter.h"

#include <array>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/Clock.h"
#include "platform/device/Log.h"

namespace ink {
namespace {

// A signal handler may not allocate, so all it needs is prepared here.
std::string reportFolder;
std::string reportFile;
/// Where the folder lies in the data folder, when it does: the report is then written through the lock's open folder.
std::string reportFolderName;
std::string reportFileName;
std::string reportHeading;
/// The data folder's lock, when the reports go into it.
const FolderLock* reportLock = nullptr;

void WriteText(int descriptor, const char* text) { std::ignore = write(descriptor, text, std::strlen(text)); }

void WriteReport(int signal) {
    // Another game may have taken the data folder at its path; nothing is written into that one.
    if (reportLock != nullptr && !reportLock->IsHeldAtItsPath()) {
        std::ignore = std::raise(signal);
        return;
    }
    // In the folder held, the report's folder is opened from it and never through a link.
    int folder = AT_FDCWD;
    const char* name = reportFile.c_str();
    if (reportLock != nullptr) {
        mkdirat(reportLock->Descriptor(), reportFolderName.c_str(), 0755);
        folder = openat(reportLock->Descriptor(), reportFolderName.c_str(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        name = reportFileName.c_str();
    } else {
        mkdir(reportFolder.c_str(), 0755);
    }
    // Created afresh, as every file of the game is: a link at the name is removed, never written through.
    unlinkat(folder, name, 0);
    const int descriptor =
        folder == -1 ? -1
                     : openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (folder >= 0)
        close(folder);
    if (descriptor >= 0) {
        std::array<void*, 64> frames{};
        WriteText(descriptor, reportHeading.c_str());
        WriteText(descriptor, sigdescr_np(signal));
        WriteText(descriptor, "\n");
        backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), descriptor);
        close(descriptor);
    }
    std::ignore = std::raise(signal);
}

} // namespace

void LocalCrashReporter::CatchCrashes() {
    reportFolder = folder_.string();
    reportHeading = fmt::format("application: {}\nsignal: ", appId_);
    reportFileName = fmt::format("crash-{}.txt", Clock().UnixMilliseconds());
    reportFile = (folder_ / reportFileName).string();
    reportFolderName = folder_.filename().string();
    // Only a folder right in the data folder is reached through the lock.
    reportLock = lock_ != nullptr && folder_.parent_path() == lock_->Folder() ? lock_.get() : nullptr;

    // The first backtrace loads a library, which a handler could not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // After a stack overflow the handler needs a stack of its own.
    static std::array<char, 1 << 16> spareStack;
    const stack_t stack{.ss_sp = spareStack.data(), .ss_flags = 0, .ss_size = spareStack.size()};
    sigaltstack(&stack, nullptr);

    // An uncaught exception arrives as SIGABRT.
    struct sigaction action {};
    action.sa_handler = &WriteReport;
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_ONSTACK);
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        sigaction(signal, &action, nullptr);
    if (debugMode_)
        Log::Info("crash reports go to {}", reportFolder);
}

} // namespace ink
