#include "platform/device/Http.h"

#include <list>

#include <curl/curl.h>

#include "platform/base/Numbers.h"

namespace ink {
namespace {

/// No answer that the game expects comes near this; it keeps a server that never stops from filling the memory.
constexpr std::size_t longestBody = 1 << 20;

std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* reply) {
    std::string& body = static_cast<HttpReply*>(reply)->body;
    body.append(bytes, count);
    return body.size() <= longestBody ? count : 0;
}

/// Empty for a success. A redirection is none: it is not followed, so nothing has been fetched or stored.
std::string Failure(CURL* easy, CURLcode result) {
    constexpr long firstRedirection = 300;
    if (result != CURLE_OK)
        return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status < firstRedirection ? "" : "the server answered with status " + std::to_string(status);
}

class NetworkHttp : public Http {
public:
    ~NetworkHttp() override {
        for (const Transfer& transfer : transfers_)
            curl_multi_remove_handle(multi_.get(), transfer.easy.get());
    }

    Pending Get(const std::string& url, float timeoutSeconds) override { return Send(Prepare(url, timeoutSeconds)); }

    Pending Post(const std::string& url, const std::vector<FormPart>& form, float timeoutSeconds) override {
        Transfer& transfer = Prepare(url, timeoutSeconds);
        transfer.form.reset(curl_mime_init(transfer.easy.get()));
        for (const FormPart& each : form) {
            curl_mimepart* part = curl_mime_addpart(transfer.form.get());
            curl_mime_name(part, each.name.c_str());
            curl_mime_data(part, each.value.data(), each.value.size());
            if (each.fileName) {
                curl_mime_filename(part, each.fileName->c_str());
                // Left alone, a name such as "a.json" goes out with no type at all.
                curl_mime_type(part, "application/octet-stream");
            }
        }
        curl_easy_setopt(transfer.easy.get(), CURLOPT_MIMEPOST, transfer.form.get());
        return Send(transfer);
    }

    void Poll() override {
        if (transfers_.empty())
            return;
        int remaining = 0;
        curl_multi_perform(multi_.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining))
            if (message->msg == CURLMSG_DONE)
                Finish(message->easy_handle, message->data.result);
    }

private:
    struct Transfer {
        std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();
        std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, &curl_mime_free};
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
    };

    Transfer& Prepare(const std::string& url, float timeoutSeconds) {
        Transfer& transfer = transfers_.emplace_back();
        CURL* easy = transfer.easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(RoundToInt(timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a time-out waits, inside the frame, for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.reply.get());
        return transfer;
    }

    Pending Send(const Transfer& transfer) {
        curl_multi_add_handle(multi_.get(), transfer.easy.get());
        return transfer.reply;
    }

    void Finish(CURL* easy, CURLcode result) {
        curl_multi_remove_handle(multi_.get(), easy);
        transfers_.remove_if([&](const Transfer& transfer) {
            if (transfer.easy.get() != easy)
                return false;
            transfer.reply->done = true;
            transfer.reply->error = Failure(easy, result);
            return true;
        });
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), &curl_multi_cleanup};
    std::list<Transfer> transfers_;
};

} // namespace

std::unique_ptr<Http> MakeNetworkHttp() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return started == CURLE_OK ? std::make_unique<NetworkHttp>() : throw std::runtime_error("cannot start libcurl");
}

} // namespace ink
