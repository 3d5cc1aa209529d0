/*
 * Counts error lines, hands lines to an observer and prints those at or above a level, all through
 * variables that the functions here share.
 */
#include "platform/device/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/scene/Statics.h"

namespace ink::Log {
namespace {

int errorCount = 0;
const PerRuntime resets{errorCount};
Level printedLevel = Level::Info;
std::function<void(Level, std::string_view)> currentObserver;

spdlog::level::level_enum ToSpdlog(Level level) {
    if (level == Level::Error)
        return spdlog::level::err;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

} // namespace

void Write(Level level, std::string_view line) {
    static spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    if (level == Level::Error)
        ++errorCount;
    // The count and the observer come before the level test: an Info line held back from printing
    // is still observed.
    if (currentObserver)
        currentObserver(level, line);
    // This relies on the order of the enumerators: with Warning set, Info compares lower and is
    // dropped.
    if (level >= printedLevel)
        logger.log(ToSpdlog(level), line);
}

int ErrorCount() { return errorCount; }

void SetPrintedLevel(Level level) { printedLevel = level; }

void SetObserver(std::function<void(Level, std::string_view)> observer) { currentObserver = std::move(observer); }

} // namespace ink::Log
