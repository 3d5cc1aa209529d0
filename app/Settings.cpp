/*
 * Builds the settings in layers: the shipped file first, then the file from the command line, then
 * the flags. SettingsFile loads one JSON object, and Apply takes the known keys out of it one by
 * one, so whatever is left at the end is an unknown key. A key that a file lacks leaves its field
 * as it was, which lets the second file name only what it changes. A fault found in either file
 * ends in a FatalError that names the file. Load returns a value and does not touch Current().
 */
#include "app/Settings.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "platform/base/Errors.h"
#include "platform/device/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Statics.h"

namespace ink {
namespace {

using Json = nlohmann::ordered_json;

/// Far more than any settings file needs. A larger one is refused unread: reading it could take long and much memory.
constexpr std::uintmax_t largestFile = std::uintmax_t{1} << 20;

/// Takes the keys of one settings file, each checked against what it may hold, and notices those that nobody asks for.
class SettingsFile {
public:
    explicit SettingsFile(Path file) : file_(std::move(file)) {
        std::error_code unknownSize;
        // When the size cannot be had, file_size returns the largest possible number, so without
        // the test of unknownSize a missing file would be called too large. Such a file goes on to
        // the reading below instead. Exactly 1048576 bytes still pass.
        if (const std::uintmax_t size = std::filesystem::file_size(file_, unknownSize);
            !unknownSize && size > largestFile)
            Fail(fmt::format("it holds {} bytes, and a settings file may hold no more than {}", size, largestFile));
        try {
            keys_ = Json::parse(InstalledFiles().Read(file_));
        } catch (const std::exception& failure) {
            Fail(failure.what());
        }
        // Take and RejectUnread rely on this: they look up and name keys, which only an object
        // has.
        if (!keys_.is_object())
            Fail("not a JSON object");
    }

    /// `fits`, when given, says which texts are allowed; `requirement` tells the player what they are.
    void Read(const std::string& key, std::string& value, const std::string& requirement = "a text",
              const std::function<bool(std::string_view)>& fits = {}) {
        // The field is written only after the checks. An absent key is no fault and leaves the
        // value alone.
        if (const Json* found = Take(key)) {
            if (!found->is_string() || (fits && !fits(found->get_ref<const std::string&>())))
                Reject(key, requirement);
            value = found->get<std::string>();
        }
    }

    /// Only whole numbers are taken, and compared before they are converted, so that none can overflow.
    void Read(const std::string& key, int& value, int least, int most) {
        const Json* found = Take(key);
        if (found == nullptr)
            return;
        // std::cmp_greater_equal and std::cmp_less_equal compare by true value even when one side
        // is unsigned. Converted to a 32-bit int first, 4294967296 would become 0 and pass the
        // range 0 to 5; compared like this it is refused.
        const auto isWithin = [least, most](auto number) {
            return std::cmp_greater_equal(number, least) && std::cmp_less_equal(number, most);
        };
        // The parser stores whole numbers without a minus sign as unsigned and the others as
        // signed. is_number_integer is true for both, so the unsigned case has to be tested first,
        // or a huge value would be read as int64_t. A number such as 3.0 is a floating one and is
        // refused.
        const bool fits = found->is_number_unsigned()  ? isWithin(found->get<std::uint64_t>())
                          : found->is_number_integer() ? isWithin(found->get<std::int64_t>())
                                                       : false;
        if (!fits)
            Reject(key, fmt::format("a whole number from {} to {}", least, most));
        value = found->get<int>();
    }

    template <std::size_t count> void Read(const std::string& key, std::array<std::string, count>& values) {
        const Json* found = Take(key);
        if (found == nullptr)
            return;
        // The size must match exactly, because the conversion to std::array reads just the first
        // entries and would drop a sixth link in silence. is_array comes first, as an object has a
        // size too.
        if (!found->is_array() || found->size() != count ||
            !std::ranges::all_of(*found, [](const Json& entry) { return entry.is_string(); }))
            Reject(key, fmt::format("a list of {} texts", count));
        found->get_to(values);
    }

    // Call it after the last Read, or known keys would be reported as well. The JSON type keeps
    // the order of the file, so the first leftover key is the one named.
    void RejectUnread() const {
        if (!keys_.empty())
            Fail("unknown key \"" + keys_.begin().key() + '"');
    }

private:
    /// The value of `key`, if the file has it; it is then no longer unread.
    const Json* Take(const std::string& key) {
        const auto found = keys_.find(key);
        if (found == keys_.end())
            return nullptr;
        // Moved out before the erase, which destroys the entry. The returned pointer refers to
        // taken_ and holds only until the next key is found; a second Read of the same key finds
        // nothing.
        taken_ = std::move(*found);
        keys_.erase(found);
        return &taken_;
    }

    // The requirement completes the sentence, as in: the value of "posterNumber" must be a whole
    // number from 0 to 5.
    [[noreturn]] void Reject(const std::string& key, const std::string& requirement) const {
        Fail("the value of \"" + key + "\" must be " + requirement);
    }

    // Being noreturn, it lets callers go straight on to use the value after a check. The path is
    // passed once more by itself, apart from the message.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw FatalError("the settings file " + file_.string() + " cannot be used: " + problem,
                         FatalError::Cause::Installation, file_.string());
    }

    Path file_;
    Json keys_;
    Json taken_;
};

// Compares characters directly, so the locale has no say and a negative char is harmless, unlike
// with std::isdigit.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAddress(std::string_view text) { return text.starts_with("http://") || text.starts_with("https://"); }

// The length is counted in bytes and must be exact; too short is refused just like too long.
bool IsMadeOf(std::string_view text, std::size_t length, const std::function<bool(char)>& allowed) {
    return text.size() == length && std::ranges::all_of(text, allowed);
}

template <std::size_t count>
std::function<bool(std::string_view)> OneOf(const std::array<std::string_view, count>& names) {
    // Captures the array by reference, so the array must outlive the returned function. The static
    // channel lists of Settings do; a temporary would not.
    return [&names](std::string_view text) { return std::ranges::find(names, text) != names.end(); };
}

template <std::size_t count> std::string Listed(const std::array<std::string_view, count>& names) {
    return fmt::format("one of {}", fmt::join(names, ", "));
}

// Takes the file by value because reading uses it up. A new setting needs a Read here, or its key
// is refused as unknown.
void Apply(SettingsFile file, Settings& settings) {
    file.Read("font", settings.font, "the name of a font file", [](std::string_view text) { return !text.empty(); });
    file.Read("server", settings.server, "empty, or an address that starts with http:// or https://",
              [](std::string_view text) { return text.empty() || IsAddress(text); });
    file.Read("crashReporterId", settings.crashReporterId, "10 lowercase hexadecimal digits",
              [](std::string_view text) {
                  return IsMadeOf(text, 10, [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); });
              });
    // With no check given, any text passes, the empty one included; a number or null is still
    // refused.
    file.Read("adAppId", settings.adAppId);
    file.Read("adAppKey", settings.adAppKey);
    file.Read("adPlacementId", settings.adPlacementId);
    file.Read("gameChannel", settings.gameChannel, Listed(Settings::gameChannels), OneOf(Settings::gameChannels));
    file.Read("pushChannel", settings.pushChannel, Listed(Settings::pushChannels), OneOf(Settings::pushChannels));
    file.Read("posterNumber", settings.posterNumber, 0, 5);
    file.Read("chatGroupKey", settings.chatGroupKey, "empty, or 32 letters and digits", [](std::string_view text) {
        return text.empty() || IsMadeOf(text, 32, [](char c) {
                   return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
               });
    });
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
    // Request paths begin with '/', so a slash kept here would be doubled. The loop removes
    // several, and an empty text stays empty and still selects the built-in server.
    while (settings.server.ends_with('/'))
        settings.server.pop_back();
    settings.developerTools = options.developerTools;
    return settings;
}

// The Application constructor assigns the loaded settings here after it has built the runtime, so
// code that runs during that building must be handed its settings, as MakeDevice is.
Settings& Settings::Current() { return Singleton<Settings>(); }

} // namespace ink
