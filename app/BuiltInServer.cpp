/*
 * Works out each reply at once but delivers it later: Get and Post settle the body or the error,
 * Answer queues an unfinished HttpReply in pending_, and the next Poll marks it done. The caller
 * shares ownership of the reply, so it can read the result after the queue has let go. An address
 * that neither method knows gets the "not found" error, and isDown comes before any other answer.
 */
#include "app/BuiltInServer.h"

#include <nlohmann/json.hpp>

#include "app/Settings.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/FolderLock.h"
#include "platform/device/Log.h"

namespace ink {
namespace {

constexpr const char* unreachable = "the server cannot be reached";
constexpr const char* notFound = "not found";

std::string Configuration() {
    // The number is sent as a text: with posterNumber 3 the body starts
    // {"data":{"QUELMARK_POSTER":"3".
    const nlohmann::ordered_json data{{"QUELMARK_POSTER", std::to_string(Settings::Current().posterNumber)},
                                      {"QUELMARK_PRODUCT_URL", ""},
                                      {"QUELMARK_JOIN_QQ_IOS", ""},
                                      {"QUELMARK_JOIN_QQ_IOS2", ""}};
    return nlohmann::ordered_json{{"data", data}}.dump();
}

/// Follows a path from a request downwards only, whatever it says.
Path Below(Path folder, const std::string& path) {
    // Names are appended one at a time, so "/a/../b" ends as a/_/b below the folder: the empty
    // name before the first slash is dropped and ".." becomes "_".
    for (const std::string& name : Split(ReplaceAll(path, {"\0", 1}, "_"), '/'))
        if (!name.empty())
            folder /= name == "." || name == ".." ? "_" : name;
    return folder;
}

/// Each file is followed by the field "path" that names its folder.
void Store(const std::vector<FormPart>& form) {
    const FolderLock::Work work(TheDevice().folderLock);
    Files& files = *TheDevice().files;
    // Stops one part early because each file needs the part after it; a file without "path" behind
    // it is skipped with no error.
    for (std::size_t i = 0; i + 1 < form.size(); ++i) {
        const std::optional<std::string>& name = form[i].fileName;
        if (!name || form[i + 1].name != "path")
            continue;
        const Path file = Below(TheDevice().dataFolder / "uploads", form[i + 1].value + '/' + *name);
        files.CreateFolders(file.parent_path());
        files.Replace(file, form[i].value);
    }
}

} // namespace

Http::Pending BuiltInServer::Get(const std::string& url, float /*timeoutSeconds*/) {
    if (isDown)
        return Answer({}, unreachable);
    if (url == "/timestamp.php")
        return Answer(fmt::format(R"({{"time_long":{}}})", TheDevice().clock.UnixMilliseconds()));
    if (url == "/index.php/app/user/getQUELMARKConf")
        return Answer(Configuration());
    return Answer({}, notFound);
}

Http::Pending BuiltInServer::Post(const std::string& url, const std::vector<FormPart>& form, float /*timeoutSeconds*/) {
    if (isDown)
        return Answer({}, unreachable);
    if (url != "/mobile.php/file/uploadNoExt")
        return Answer({}, notFound);
    try {
        Store(form);
        return Answer(R"({"ok":true})");
    } catch (const FileError& failure) {
        return Answer({}, failure.what());
    }
}

void BuiltInServer::Poll() {
    for (const auto& reply : pending_)
        reply->done = true;
    pending_.clear();
}

Http::Pending BuiltInServer::Answer(std::string body, std::string error) {
    // HttpReply takes the error before the body, the reverse of this method's parameters.
    return pending_.emplace_back(std::make_shared<HttpReply>(HttpReply{false, std::move(error), std::move(body)}));
}

} // namespace ink
