#pragma once

#include <string>
#include <string_view>

namespace google::protobuf {
template <typename Element> class RepeatedPtrField;
} // namespace google::protobuf

namespace ink {

/// One of the record's repeated text fields.
using EntryList = google::protobuf::RepeatedPtrField<std::string>;

/// An entry of the form "key|value". A part that is missing or is no integer reads as 0.
struct PairEntry {
    int key = 0;
    int value = 0;

    static PairEntry Parse(std::string_view text);
    std::string Text() const;

    /// The two parts as they are written, for entries whose key is a name or whose value is a fraction.
    static std::string_view KeyText(std::string_view text);
    static std::string_view ValueText(std::string_view text);

    // In a list, the first entry of a key is the one that counts.
    static bool Contains(const EntryList& list, int key);
    /// 0 without an entry.
    static int ValueOf(const EntryList& list, int key);
    /// Rewrites the key's entry in place, or appends one.
    static void Put(EntryList& list, int key, int value);
};

} // namespace ink
