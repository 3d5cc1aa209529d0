#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ink {

struct HttpReply {
    bool done = false;
    /// Empty when the server answered with a status below 300.
    std::string error;
    std::string body;

    bool Succeeded() const { return done && error.empty(); }
};

struct FormPart {
    std::string name;
    std::string value;
    /// Present for a file, which is sent as raw bytes: "application/octet-stream".
    std::optional<std::string> fileName{};
};

/// Requests that never block a frame. A reply is filled in at the start of a later frame; wait for it in a routine:
///
///     while (!reply->done)
///         co_await NextFrame();
class Http {
public:
    using Pending = std::shared_ptr<const HttpReply>;

    virtual ~Http() = default;

    virtual Pending Get(const std::string& url, float timeoutSeconds) = 0;
    /// Sends a multipart form with its parts in order.
    virtual Pending Post(const std::string& url, const std::vector<FormPart>& form, float timeoutSeconds) = 0;
    virtual void Poll() = 0;
};

/// Real HTTP and HTTPS, with certificates verified.
std::unique_ptr<Http> MakeNetworkHttp();

} // namespace ink
