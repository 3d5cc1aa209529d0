/*
 * Reads and writes the "key|value" texts in which the record keeps its small tables. Lookups parse
 * entries one after another until the key matches, so keys are compared as integers and not as
 * text.
 */
#include "save/record/PairEntry.h"

#include <algorithm>

#include <fmt/format.h>
#include <google/protobuf/repeated_ptr_field.h>

#include "framework/common/CommonUtil.h"

namespace ink {
namespace {

constexpr char separator = '|';

template <class List> auto FindEntry(List& list, int key) {
    return std::find_if(list.begin(), list.end(),
                        [key](const std::string& text) { return PairEntry::Parse(text).key == key; });
}

} // namespace

PairEntry PairEntry::Parse(std::string_view text) {
    return {CommonUtil::ToInt32(KeyText(text)), CommonUtil::ToInt32(ValueText(text))};
}

std::string PairEntry::Text() const { return fmt::format("{}{}{}", key, separator, value); }

std::string_view PairEntry::KeyText(std::string_view text) { return text.substr(0, text.find(separator)); }

// Only the second part is returned: "5|2|9" gives "2". Text without a separator gives an empty
// view, and both point into the caller's text.
std::string_view PairEntry::ValueText(std::string_view text) {
    const std::size_t split = text.find(separator);
    return split == std::string_view::npos ? std::string_view() : KeyText(text.substr(split + 1));
}

bool PairEntry::Contains(const EntryList& list, int key) { return FindEntry(list, key) != list.end(); }

int PairEntry::ValueOf(const EntryList& list, int key) {
    const auto entry = FindEntry(list, key);
    return entry != list.end() ? Parse(*entry).value : 0;
}

// The iterator refers to the string inside the list, so a found entry keeps its position and
// nothing is appended.
void PairEntry::Put(EntryList& list, int key, int value) {
    const auto entry = FindEntry(list, key);
    (entry != list.end() ? *entry : *list.Add()) = PairEntry{key, value}.Text();
}

} // namespace ink
