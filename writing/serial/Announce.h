#pragma once

#include <string>
#include <utility>
#include <vector>

#include "progress/counters/AchievementManager.h"
#include "progress/guide/Guide.h"
#include "publishing/events/EventMake.h"
#include "publishing/notices/MessageText.h"

/// Short names for the four ways in which a serial tells what has happened.
namespace ink::Announce {

inline void Ticker(const std::string& line) { MessageText::S->CreatMessage(line); }

inline void Notice(std::vector<std::string> pages, BookEventIndex card = BookEventIndex::None) {
    EventMake::S->CreatTongzhi(std::move(pages), card);
}

inline void Hint(Guide::Hint hint) { Guide::S->GuideCharge(hint); }

inline void Progress(TaskType type, const ProgressValue& value = {}) {
    AchievementManager::Instance().ChangeProcess(type, value);
}

} // namespace ink::Announce
