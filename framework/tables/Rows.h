#pragma once

#include <string>

// The rows of the design tables. Every value is text, which CommonUtil turns into numbers and lists where it is used.

namespace ink {

/// One value of a row. A member that the row leaves out is empty and not `present`.
struct Cell : std::string {
    Cell() = default;
    Cell(std::string text) : std::string(std::move(text)), present(true) {}
    Cell(const char* text) : Cell(std::string(text)) {}

    bool present = false;
};

/// Pieces of random pen names: surname, given name, noun, adjective and verb.
struct RdmnameSetting {
    Cell id, firstName, lastName, mingci, xingrongci, dandongci;
};

struct TaskSetting {
    Cell id, name, des, bigType, type, param, nextTaskId, forTaskId, award, repeat, targetNum, ShowInTaskPanel;
};

struct ItemSetting {
    Cell id, name, des, uiName, overLay, maxCount, maxOverLay, showInKnapsack, itemType, param;
};

struct PropertySetting {
    Cell id, name, des, uiName, type;
};

/// Outings and money jobs.
struct ActivitySetting {
    Cell id, name, des, uiName, type, consume, award, increase, limit, ADMulti, AnimationUI, ExtraAddWeight,
        ExtraAddCount, ExtraDes, LuckNum, GetDes, UnlockDes, DetailDes;
};

struct StudySetting {
    Cell id, name, des, uiName, type, consume, award, ADMulti, AnimationUI;
};

struct ThemeSetting {
    Cell id, name, des, uiName;
};

/// The timing of the interface's tweens.
struct GameConfigSetting {
    Cell id, des, val;
};

struct SmallTipsSetting {
    Cell id, name;
};

struct SpecialBookSetting {
    Cell id, name, des, content, limitChapter;
};

struct HouseSetting {
    Cell id, name, level, des, functionAndCondition, Price;
};

struct FurnitureSetting {
    Cell id, name, des, uiName, type, level, num, buff, sales, nextLevelId, condition, houseLevel, typeName,
        conditionDes, functionDes, showName;
};

/// Leisure video games.
struct GameSetting {
    Cell id, name, des, type, vipLevel, vipUpgradeMoney, curVipLevelPlayNeedMoney, vipAddAward, proficientLevel,
        proficientUpgradeStrength, curProLevelPlayNeedStrength, proficientAddAward, baseAward, baseConsume,
        unlockCondition, unlockDes;
};

struct CommentSetting {
    Cell id, des, comtype, comThemeName, isRedBag;
};

/// Fame titles, in rising order of fans.
struct RoleTitleSetting {
    Cell id, title, fans, redBagId, redBagWeight, taskId, worth;
};

} // namespace ink
