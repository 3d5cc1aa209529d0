/*
 * Fetches the configuration in a routine that spans frames and keeps it in the preferences.
 * OnFirstFrame connects the join button and starts GetQQInfo, which waits for the reply and passes
 * it through ParseConfiguration to Store. The group key comes from the game's own settings and not
 * from the answer, so joining does not depend on the server.
 */
#include "services/config/VersionManage.h"

#include <nlohmann/json.hpp>

#include "app/Settings.h"
#include "framework/common/CommonUtil.h"
#include "framework/panels/PanelMgr.h"
#include "platform/device/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "progress/counters/AchievementManager.h"
#include "services/config/JoinQQMgr.h"

namespace ink {
namespace {

constexpr const char* configurationPath = "/index.php/app/user/getQUELMARKConf";
constexpr float timeoutSeconds = 3;
constexpr const char* groupKeyKey = "QQInfo_Key";
constexpr const char* productLinkKey = "JUMPURL";

/// Its defaults hold when the server cannot be reached.
struct Configuration {
    int poster = 1;
    /// Stored but never opened: the game opens only addresses from its own settings.
    std::string productLink;
};

std::optional<Configuration> ParseConfiguration(const std::string& answer) {
    // Parsing without exceptions: malformed text gives a discarded value, which contains no "data"
    // and so ends as nullopt.
    const auto json = nlohmann::json::parse(answer, nullptr, false);
    if (!json.contains("data"))
        return std::nullopt;
    const nlohmann::json& data = json["data"];
    // All four must be texts, though only two are used. If one is missing the whole answer is
    // dropped, and the preferences keep what they held.
    for (const char* key : {"QUELMARK_JOIN_QQ_IOS", "QUELMARK_JOIN_QQ_IOS2", "QUELMARK_POSTER", "QUELMARK_PRODUCT_URL"})
        if (!data.contains(key) || !data[key].is_string())
            return std::nullopt;
    return Configuration{CommonUtil::ToInt32(data["QUELMARK_POSTER"].get<std::string>()),
                         data["QUELMARK_PRODUCT_URL"].get<std::string>()};
}

void Store(const Configuration& configuration) {
    Preferences& preferences = *TheDevice().preferences;
    preferences.SetText(groupKeyKey, Settings::Current().chatGroupKey);
    preferences.SetInt(VersionManage::posterKey, configuration.poster);
    preferences.SetText(productLinkKey, configuration.productLink);
    preferences.Flush();
}

} // namespace

void VersionManage::OnFirstFrame() {
    const Handle<Node> canvas = FindInScene("Canvas");
    if (const Handle<Button> join = canvas ? canvas->Find<Button>("UI/OneKeyJionBtn") : nullptr)
        join->onClick.Add(*this, JionQQ);
    TheDevice().keepsScreenAwake = true;
    // Stored ahead of the request, so that a press before the reply already finds the key.
    if (TheDevice().isAndroid)
        TheDevice().preferences->SetText(groupKeyKey, Settings::Current().chatGroupKey);
    StartRoutine(GetQQInfo());
}

void VersionManage::JionQQ() {
    if (TheDevice().isAndroid)
        Android_JoinQQ();
    // Counts the press on every platform, also where no group is opened.
    AchievementManager::Instance().ChangeProcess(TaskType::ClickedAddGroup);
}

void VersionManage::Android_JoinQQ() { JoinQQMgr::AndroidJoinQQGroup(TheDevice().preferences->GetText(groupKeyKey)); }

Routine VersionManage::GetQQInfo() {
    const Http::Pending reply = TheDevice().http->Get(Settings::Current().server + configurationPath, timeoutSeconds);
    // Looks again once a frame, so the game runs on while the request is under way.
    while (!reply->done)
        co_await NextFrame();
    if (!reply->Succeeded()) {
        Log::Warning("getQQKey{}", reply->error);
        PanelMgr::Instance->OpenFloatWindow("网络错误，加群功能可能出现问题");
        // Writes the defaults over earlier values: poster 1 and an empty link.
        Store({});
    } else if (const std::optional<Configuration> configuration = ParseConfiguration(reply->body)) {
        Store(*configuration);
    }
}

} // namespace ink
