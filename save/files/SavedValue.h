#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/Numbers.h"

namespace ink {

/// A save file holds something that the game cannot read or use. The message says what, for the log.
class DamagedSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON save file. Nothing about it is trusted: whatever is missing, or is not of the kind that is asked
/// for, throws a DamagedSave.
class SavedValue {
public:
    static SavedValue Parse(std::string_view fileName, std::string_view text);

    bool IsObject() const;
    bool Has(const std::string& key) const;
    SavedValue operator[](const std::string& key) const;
    SavedValue At(std::size_t index) const;
    std::vector<SavedValue> Entries() const;

    /// A JSON integer of 32 bits, and a JSON boolean.
    int AsInt() const;
    bool AsBool() const;
    /// A string, or a number in decimal.
    std::string AsText() const;
    /// The text read as a number, so that 5 and "5" are the same.
    template <class Number> Number Parsed() const {
        const std::optional<Number> number = ParseNumber<Number>(AsText());
        if (!number)
            Fail("is not a number of the right kind");
        return *number;
    }

private:
    SavedValue(std::shared_ptr<const nlohmann::json> value, std::string name);
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Shares ownership of the whole document.
    std::shared_ptr<const nlohmann::json> value_;
    std::string name_;
};

} // namespace ink
