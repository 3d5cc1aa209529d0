/*
 * Carries a program from its command line to its exit code, and words a failed start for the
 * player. RunProgram binds each flag to a field of one Options object, parses, and only then hands
 * that object to the program. StartFailureText is separate from that path: it builds its message
 * from a FatalError's cause, system error code and location.
 */
#include "app/Options.h"

#include <iostream>
#include <system_error>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/Settings.h"
#include "platform/base/Errors.h"

namespace ink {
namespace {

/// What the system said, in words that tell a player what to mend; only what it says that would help.
constexpr std::pair<std::errc, const char*> reasonTexts[] = {
    {std::errc::too_many_symbolic_link_levels, "原因：下面这一项是一个链接，游戏不经由链接读写文件。"},
    {std::errc::not_a_directory, "原因：这条路径上有一项不是文件夹。"},
    {std::errc::is_a_directory, "原因：下面这一项应当是文件，却是一个文件夹。"},
    {std::errc::no_such_file_or_directory, "原因：下面这一项不存在。"},
    {std::errc::permission_denied, "原因：没有读写它的权限。"},
    {std::errc::operation_not_permitted, "原因：没有读写它的权限。"},
    {std::errc::read_only_file_system, "原因：它所在的磁盘只能读，不能写。"},
    {std::errc::no_space_on_device, "原因：存储空间已满。"},
    {std::errc::file_too_large, "原因：下面这个文件远大于游戏所写的同类文件。"},
};

// Comparing with std::errc goes through the portable error conditions, so a system's own code for
// a full disk matches no_space_on_device. A code of zero means no error; it and unlisted codes
// give nullptr, and the caller then leaves the line out.
const char* ReasonText(std::error_code reason) {
    for (const auto& [code, text] : reasonTexts)
        if (reason && reason == code)
            return text;
    return nullptr;
}

} // namespace

// Builds up to three parts: the cause, the reason on the next line, and the place after a blank
// line. An unknown reason or an empty place leaves no gap behind.
std::string StartFailureText(const FatalError& failure) {
    std::string text;
    switch (failure.GetCause()) {
    case FatalError::Cause::DataFolder:
        text = "存档文件夹无法使用，游戏无法启动。";
        break;
    case FatalError::Cause::FolderInUse:
        text = "另一个游戏正在使用存档文件夹，请先关闭那个游戏。";
        break;
    case FatalError::Cause::Installation:
        text = "游戏文件缺失或无法读取，请重新安装游戏。";
        break;
    }
    if (const char* reason = ReasonText(failure.Reason()))
        text += std::string("\n") + reason;
    if (!failure.Where().empty())
        text += "\n\n" + failure.Where();
    return text;
}

int RunProgram(int argc, char** argv, const std::string& description, const std::function<int(const Options&)>& program,
               const std::function<void(CLI::App&)>& addFlags) {
    Options options;
    CLI::App flags(description);
    flags.set_version_flag("--version", Settings::Version());
    flags.add_option("--data-dir", options.dataFolder, "Where saves and preferences are kept")->type_name("DIR");
    flags.add_option("--assets", options.assets, "Where the tables, pictures and sounds are")->type_name("DIR");
    flags.add_option("--settings", options.settings, "A JSON file whose keys override the settings")->type_name("FILE");
    flags.add_option("--server", options.server, "The web server; without it, a built-in one answers")
        ->type_name("URL");
    // Without the flag the optional stays empty, which is different from a seed of 0.
    flags.add_option("--seed", options.seed, "Makes the same taps give the same game")->type_name("N");
    flags.add_flag("--dev", options.developerTools, "Shows the developer tools");
    // Zero is accepted; a negative count is a parse error.
    flags.add_option("--frames", options.frames, "Quits after N frames")->type_name("N")->check(CLI::NonNegativeNumber);
    // Must come before parse, or the program's own flags would be refused as unknown.
    if (addFlags)
        addFlags(flags);
    try {
        flags.parse(argc, argv);
        return program(options);
    } catch (const CLI::ParseError& failure) {
        // Help and version requests also arrive here as ParseError; exit prints their text and
        // returns 0, and for real mistakes a non-zero code.
        return flags.exit(failure);
    } catch (const FatalError& failure) {
        std::cerr << Path(argv[0]).filename().string() << ": " << failure.what() << '\n';
        return 1;
    }
}

} // namespace ink
