#include "platform/device/Http.h"

#include <dlfcn.h>
#include <list>
#include <string>

#include <curl/curl.h>

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

/// The calls of libcurl that the game makes. The library is loaded only once a real server is asked for: loading it,
/// with the many libraries that it needs in turn, costs a start that talks to no server more than all of its own work
/// in some places.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_mime_init) mime_init;
    decltype(&curl_mime_free) mime_free;
    decltype(&curl_mime_addpart) mime_addpart;
    decltype(&curl_mime_name) mime_name;
    decltype(&curl_mime_data) mime_data;
    decltype(&curl_mime_filename) mime_filename;
    decltype(&curl_mime_type) mime_type;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
};

/// The library, loaded and started on the first call; throws a FatalError, which the program reports, when it cannot
/// be. It stays loaded for the process.
const Curl& TheCurl() {
    static const Curl curl = [] {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            throw FatalError(std::string("cannot load libcurl: ") + dlerror());
        const auto find = [library]<class Call>(Call& call, const char* name) {
            call = reinterpret_cast<Call>(dlsym(library, name));
            if (call == nullptr)
                throw FatalError(std::string("libcurl has no ") + name);
        };
        Curl calls{};
        find(calls.global_init, "curl_global_init");
        find(calls.easy_init, "curl_easy_init");
        find(calls.easy_cleanup, "curl_easy_cleanup");
        find(calls.easy_setopt, "curl_easy_setopt");
        find(calls.easy_getinfo, "curl_easy_getinfo");
        find(calls.easy_strerror, "curl_easy_strerror");
        find(calls.mime_init, "curl_mime_init");
        find(calls.mime_free, "curl_mime_free");
        find(calls.mime_addpart, "curl_mime_addpart");
        find(calls.mime_name, "curl_mime_name");
        find(calls.mime_data, "curl_mime_data");
        find(calls.mime_filename, "curl_mime_filename");
        find(calls.mime_type, "curl_mime_type");
        find(calls.multi_init, "curl_multi_init");
        find(calls.multi_cleanup, "curl_multi_cleanup");
        find(calls.multi_add_handle, "curl_multi_add_handle");
        find(calls.multi_remove_handle, "curl_multi_remove_handle");
        find(calls.multi_perform, "curl_multi_perform");
        find(calls.multi_info_read, "curl_multi_info_read");
        if (calls.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw FatalError("cannot start libcurl");
        return calls;
    }();
    return curl;
}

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
        return TheCurl().easy_strerror(result);
    long status = 0;
    TheCurl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status < firstRedirection ? "" : "the server answered with status " + std::to_string(status);
}

class NetworkHttp : public Http {
public:
    ~NetworkHttp() override {
        for (const Transfer& transfer : transfers_)
            TheCurl().multi_remove_handle(multi_.get(), transfer.easy.get());
    }

    Pending Get(const std::string& url, float timeoutSeconds) override { return Send(Prepare(url, timeoutSeconds)); }

    Pending Post(const std::string& url, const std::vector<FormPart>& form, float timeoutSeconds) override {
        Transfer& transfer = Prepare(url, timeoutSeconds);
        transfer.form.reset(TheCurl().mime_init(transfer.easy.get()));
        for (const FormPart& each : form) {
            curl_mimepart* part = TheCurl().mime_addpart(transfer.form.get());
            TheCurl().mime_name(part, each.name.c_str());
            TheCurl().mime_data(part, each.value.data(), each.value.size());
            if (each.fileName) {
                TheCurl().mime_filename(part, each.fileName->c_str());
                // Left alone, a name such as "a.json" goes out with no type at all.
                TheCurl().mime_type(part, "application/octet-stream");
            }
        }
        TheCurl().easy_setopt(transfer.easy.get(), CURLOPT_MIMEPOST, transfer.form.get());
        return Send(transfer);
    }

    void Poll() override {
        if (transfers_.empty())
            return;
        int remaining = 0;
        TheCurl().multi_perform(multi_.get(), &remaining);
        while (const CURLMsg* message = TheCurl().multi_info_read(multi_.get(), &remaining))
            if (message->msg == CURLMSG_DONE)
                Finish(message->easy_handle, message->data.result);
    }

private:
    struct Transfer {
        std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();
        std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, TheCurl().mime_free};
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{TheCurl().easy_init(), TheCurl().easy_cleanup};
    };

    Transfer& Prepare(const std::string& url, float timeoutSeconds) {
        Transfer& transfer = transfers_.emplace_back();
        CURL* easy = transfer.easy.get();
        TheCurl().easy_setopt(easy, CURLOPT_URL, url.c_str());
        TheCurl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        TheCurl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(RoundToInt(timeoutSeconds * 1000)));
        TheCurl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a time-out waits, inside the frame, for a name lookup that hangs.
        TheCurl().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        TheCurl().easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        TheCurl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        TheCurl().easy_setopt(easy, CURLOPT_WRITEDATA, transfer.reply.get());
        return transfer;
    }

    Pending Send(const Transfer& transfer) {
        TheCurl().multi_add_handle(multi_.get(), transfer.easy.get());
        return transfer.reply;
    }

    void Finish(CURL* easy, CURLcode result) {
        TheCurl().multi_remove_handle(multi_.get(), easy);
        transfers_.remove_if([&](const Transfer& transfer) {
            if (transfer.easy.get() != easy)
                return false;
            transfer.reply->done = true;
            transfer.reply->error = Failure(easy, result);
            return true;
        });
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{TheCurl().multi_init(), TheCurl().multi_cleanup};
    std::list<Transfer> transfers_;
};

} // namespace

std::unique_ptr<Http> MakeNetworkHttp() {
    TheCurl();
    return std::make_unique<NetworkHttp>();
}

} // namespace ink
