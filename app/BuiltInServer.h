#pragma once

#include "platform/device/Http.h"

namespace ink {

/// Answers the game's three requests inside the process, one frame later, when no web server is configured: the time
/// from the device's clock, the configuration from the settings, and uploads into "uploads" in the data folder.
class BuiltInServer : public Http {
public:
    Pending Get(const std::string& url, float timeoutSeconds) override;
    Pending Post(const std::string& url, const std::vector<FormPart>& form, float timeoutSeconds) override;
    void Poll() override;

    /// Makes every request fail, as if there were no network.
    bool isDown = false;

private:
    Pending Answer(std::string body, std::string error = {});

    std::vector<std::shared_ptr<HttpReply>> pending_;
};

} // namespace ink
