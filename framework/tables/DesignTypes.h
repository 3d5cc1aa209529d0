#pragma once

// The numbered kinds that design tables and saves hold. Their values are part of those formats.

namespace ink {

enum class AwardType { None, Item, Property };

/// One reward or cost.
struct AwardData {
    AwardType awardType = AwardType::None;
    int awardId = 0;
    int awardCount = 0;
    int taskId = 0;
};

enum class FurnitureType {
    None,
    Pad,
    Bed,
    Bookcase,
    TV,
    Air,
    WorkTimeNotice,
    FansLetterBox,
    Pat,
    RewardShowBox,
    MobilePhone
};

enum class TaskStatusType { None, UnAccomplished, Accomplished, GotAward };

enum class TaskBigType { None, NewComer, Common, Achievement, Title };

} // namespace ink
