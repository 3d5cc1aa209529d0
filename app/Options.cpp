#include "app/Options.h"

#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Settings.h"
#include "platform/base/Errors.h"

namespace ink {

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
    flags.add_option("--seed", options.seed, "Makes the same taps give the same game")->type_name("N");
    flags.add_flag("--dev", options.developerTools, "Shows the developer tools");
    flags.add_option("--frames", options.frames, "Quits after N frames")->type_name("N")->check(CLI::NonNegativeNumber);
    if (addFlags)
        addFlags(flags);
    try {
        flags.parse(argc, argv);
        return program(options);
    } catch (const CLI::ParseError& failure) {
        return flags.exit(failure);
    } catch (const FatalError& failure) {
        std::cerr << Path(argv[0]).filename().string() << ": " << failure.what() << '\n';
        return 1;
    }
}

} // namespace ink
