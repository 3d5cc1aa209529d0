#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

class Assets;
struct Options;

/// What differs from one installation to another. Each field is the key of the same name in assets/settings.json, and
/// is described in docs/settings.md.
struct Settings {
    /// The shipped settings, overridden by the file and flags of the command line. Any fault in them is fatal.
    static Settings Load(const Assets& assets, const Options& options);
    /// Those of the running game.
    static Settings& Current();
    static std::string Version();

    /// The names that `gameChannel` and `pushChannel` may take, in the order of their numbers.
    static constexpr std::array<std::string_view, 3> gameChannels{"none", "Vendel", "_Plazor"};
    static constexpr std::array<std::string_view, 4> pushChannels{"none", "Vendel", "_Bazary", "Stallo"};

    std::string font;
    /// Empty for the built-in server. Requests go to this text followed by their path.
    std::string server;
    std::string crashReporterId;
    std::string adAppId;
    std::string adAppKey;
    std::string adPlacementId;
    std::string gameChannel;
    std::string pushChannel;
    int posterNumber = 0;
    std::string chatGroupKey;
    /// The links of posters 1 to 5, and the forum's address. The channel "_Plazor" has its own.
    std::array<std::string, 5> posterLinks;
    std::array<std::string, 5> plazorPosterLinks;
    std::string forumLink;
    std::string plazorForumLink;

    /// Set by --dev alone.
    bool developerTools = false;
};

} // namespace ink
