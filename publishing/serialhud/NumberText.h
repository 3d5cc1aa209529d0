#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ink {

/// The text for a number that is shown in every frame but seldom changes: it is formatted only when it does.
class NumberText {
public:
    template <class Format> const std::string& Of(std::int64_t number, Format format) {
        if (number_ != number) {
            number_ = number;
            text_ = format(number);
        }
        return text_;
    }

private:
    std::optional<std::int64_t> number_;
    std::string text_;
};

} // namespace ink
