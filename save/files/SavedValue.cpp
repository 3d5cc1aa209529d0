/*
 * Reads JSON save files through values that check what is asked of them and throw a DamagedSave on
 * a mismatch. Parse makes the root, the index methods step down from it, and the As methods turn a
 * leaf into a plain value. A step down lengthens the path in the name, so a message can read
 * "HouseFile.json/Up/0 is not a text".
 */
#include "save/files/SavedValue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ink {
namespace {

using Json = nlohmann::json;

/// No save file nests deeper than two. The limit keeps a damaged one from overflowing the stack of whoever copies it.
constexpr int deepestNesting = 32;

} // namespace

SavedValue::SavedValue(std::shared_ptr<const Json> value, std::string name)
    : value_(std::move(value)), name_(std::move(name)) {}

SavedValue SavedValue::Parse(std::string_view fileName, std::string_view text) {
    const auto limitDepth = [fileName](int depth, Json::parse_event_t, const Json&) {
        if (depth > deepestNesting)
            throw DamagedSave(fmt::format("{} is nested too deeply", fileName));
        return true;
    };
    // With false as its last argument the parser reports bad syntax as a discarded value instead
    // of its own exception, and the check below turns that into a DamagedSave.
    SavedValue document(std::make_shared<Json>(Json::parse(text, limitDepth, false)), std::string(fileName));
    if (document.value_->is_discarded())
        document.Fail("is not JSON");
    return document;
}

bool SavedValue::IsObject() const { return value_->is_object(); }

bool SavedValue::Has(const std::string& key) const { return value_->contains(key); }

SavedValue SavedValue::operator[](const std::string& key) const {
    if (!Has(key))
        Fail("lacks " + key);
    // The aliasing shared_ptr points at the member but owns the whole document, so nothing is
    // copied and the result can outlive its parent.
    return {{value_, &value_->at(key)}, name_ + '/' + key};
}

SavedValue SavedValue::At(std::size_t index) const {
    if (!value_->is_array() || index >= value_->size())
        Fail(fmt::format("lacks entry {}", index));
    return {{value_, &value_->at(index)}, fmt::format("{}/{}", name_, index)};
}

std::vector<SavedValue> SavedValue::Entries() const {
    // Without this check null, whose size is 0, would pass for an empty list.
    if (!value_->is_array())
        Fail("is not an array");
    std::vector<SavedValue> entries;
    for (std::size_t index = 0; index < value_->size(); ++index)
        entries.push_back(At(index));
    return entries;
}

int SavedValue::AsInt() const {
    if (!value_->is_number_integer())
        Fail("is not an integer");
    return Parsed<int>();
}

bool SavedValue::AsBool() const {
    if (!value_->is_boolean())
        Fail("is not a boolean");
    return value_->get<bool>();
}

std::string SavedValue::AsText() const {
    if (value_->is_string())
        return value_->get<std::string>();
    if (!value_->is_number())
        Fail("is not a text");
    // Strings have returned above, because dump would put quotes round them.
    return value_->dump();
}

void SavedValue::Fail(std::string_view problem) const { throw DamagedSave(fmt::format("{} {}", name_, problem)); }

} // namespace ink
