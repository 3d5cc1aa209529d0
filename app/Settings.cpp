#include "app/Settings.h"

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "platform/base/Errors.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Statics.h"

namespace ink {
namespace {

/// Takes the keys of one settings file, and notices those that nobody asks for.
class SettingsFile {
public:
    explicit SettingsFile(Path file) : file_(std::move(file)) {
        try {
            keys_ = nlohmann::ordered_json::parse(DiskFiles().Read(file_));
        } catch (const std::exception& failure) {
            Fail(failure.what());
        }
        if (!keys_.is_object())
            Fail("not a JSON object");
    }

    template <class T> void Read(const std::string& key, T& value) {
        if (!keys_.contains(key))
            return;
        try {
            keys_[key].get_to(value);
        } catch (const nlohmann::json::exception&) {
            Fail("the value of \"" + key + "\" has the wrong type");
        }
        keys_.erase(key);
    }

    void RejectUnread() const {
        if (!keys_.empty())
            Fail("unknown key \"" + keys_.begin().key() + '"');
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw FatalError("the settings file " + file_.string() + " cannot be used: " + problem);
    }

    Path file_;
    nlohmann::ordered_json keys_;
};

void Apply(SettingsFile file, Settings& settings) {
    file.Read("font", settings.font);
    file.Read("server", settings.server);
    file.Read("crashReporterId", settings.crashReporterId);
    file.Read("adAppId", settings.adAppId);
    file.Read("adAppKey", settings.adAppKey);
    file.Read("adPlacementId", settings.adPlacementId);
    file.Read("gameChannel", settings.gameChannel);
    file.Read("pushChannel", settings.pushChannel);
    file.Read("posterNumber", settings.posterNumber);
    file.Read("chatGroupKey", settings.chatGroupKey);
    file.Read("posterLinks", settings.posterLinks);
    file.Read("plazorPosterLinks", settings.plazorPosterLinks);
    file.Read("forumLink", settings.forumLink);
    file.Read("plazorForumLink", settings.plazorForumLink);
    file.RejectUnread();
}

} // namespace

Settings Settings::Load(const Assets& assets, const Options& options) {
    Settings settings;
    Apply(SettingsFile(assets.Locate("settings.json")), settings);
    if (!options.settings.empty())
        Apply(SettingsFile(options.settings), settings);
    settings.server = options.server.value_or(settings.server);
    while (settings.server.ends_with('/'))
        settings.server.pop_back();
    settings.developerTools = options.developerTools;
    return settings;
}

Settings& Settings::Current() { return Singleton<Settings>(); }

} // namespace ink
