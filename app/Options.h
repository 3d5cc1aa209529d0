#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/device/Files.h"

namespace CLI {
class App;
} // namespace CLI

namespace ink {

/// The checkout that the program was built from.
Path SourceFolder();

/// The flags that all of the game's programs share.
struct Options {
    /// Empty for the user's own.
    Path dataFolder;
    Path assets = SourceFolder() / "assets";
    /// Files here are used in place of the assets of the same name; tests keep their fixtures in one.
    Path assetOverlay;
    Path settings;
    std::optional<std::string> server;
    std::optional<std::uint64_t> seed;
    bool developerTools = false;
    std::optional<int> frames;
};

class FatalError;

/// What a player who started the game from a desktop is told when the start cannot go on: why, in the game's words,
/// and the file or folder at fault.
std::string StartFailureText(const FatalError& failure);

/// The body of a program's main: reads the command line, runs the program and turns a fatal error into one message
/// and a non-zero exit code. `addFlags` adds the program's own flags.
int RunProgram(int argc, char** argv, const std::string& description, const std::function<int(const Options&)>& program,
               const std::function<void(CLI::App&)>& addFlags = {});

} // namespace ink
