#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The log goes to standard error. Errors are counted, because a sound game logs none.
namespace ink::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Values> void Info(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Info, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values> void Warning(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Warning, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values> void Error(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Error, fmt::format(format, std::forward<Values>(values)...));
}

/// Since the runtime began.
int ErrorCount();

/// Lines below this level are not printed.
void SetPrintedLevel(Level level);

/// Receives every line, printed or not, until it is replaced.
void SetObserver(std::function<void(Level, std::string_view)> observer);

} // namespace ink::Log
