/*
 * Defines the messages that panels receive as event payloads. Each panel has its own struct on a
 * shared base, which holds the type that a receiver looks at first. They travel inside std::any,
 * which matches exact types: a receiver must cast to the very struct that was sent, and a cast to
 * the base fails.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/DesignTypes.h"
#include "platform/base/Color.h"

namespace ink {

enum class TheMessageType {
    None,
    AccomplishTask,
    ShowNextTask,
    DestroyTaskShow,
    ChangeEnergy,
    ChangeMoney,
    HideIdentifyBtn,
    OpenTaskShowPanel,
    MainDownBgShowHide,
    ChangeRoleStatus,
    ChangeFurnitureUnlockStatus,
    PlaySingleGame,
    FurnitureProcess,
    ChangeStrengthTxtColor,
    ChangeCreateAndEndBtnTxt,
    FinishWatchPlayGameAD,
    GetItem,
    LoseItem,
    EnterDayLight
};

enum class FurnitureUnlockStatus { None, Locked, CanBuy, Using, Updating, Accelerating };

/// What a listening panel is told. `type` says what changed, and with it which fields are filled.
struct TheMessage {
    // Converts implicitly from a type. A std::any made from the bare enum value would hold the
    // enum, though, so a sender has to construct the message itself.
    TheMessage(TheMessageType what = TheMessageType::None) : type(what) {}

    TheMessageType type;
};

// The inherited constructor sets just the type. It also rules out aggregate initialisation, so a
// sender fills the fields one by one after construction.
struct MainPanelMessage : TheMessage {
    using TheMessage::TheMessage;

    int energyNum = 0;
    std::int64_t moneyNum = 0;
    float process = 0;
    Color color;
    std::string theStr;
    bool isEnterDayLight = false;
};

struct TaskControlPanelMessage : TheMessage {
    using TheMessage::TheMessage;

    int taskId = 0;
    TaskStatusType statusType = TaskStatusType::None;
    int nextTaskId = 0;
    TaskBigType bigType = TaskBigType::None;
};

// Adds no fields, but as a type of its own it cannot be mistaken for another panel's message in a
// cast.
struct TitlePanelMessage : TheMessage {
    using TheMessage::TheMessage;
};

struct KnapsackPanelMessage : TheMessage {
    using TheMessage::TheMessage;

    int settingId = 0;
    // Unsigned, so a loss cannot be written as a negative count; the direction has to come from
    // the type.
    std::uint64_t count = 0;
};

struct PlayGamePanelMessage : TheMessage {
    using TheMessage::TheMessage;

    int gameId = 0;
};

struct FurnitureBuyHintPanelMessage : TheMessage {
    using TheMessage::TheMessage;

    FurnitureUnlockStatus unlockStatus = FurnitureUnlockStatus::None;
};

struct IdentifyPanelMessage : TheMessage {
    using TheMessage::TheMessage;
};

} // namespace ink
