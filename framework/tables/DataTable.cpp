/*
 * Reads the design tables from JSON files into lists, indexes them by id and looks rows up.
 * READ_ROW generates the conversion for each row type, Load uses it to fill one list and then its
 * map, and the lookups search either of the two. LoadTableData must run first, since until then
 * every lookup misses. The maps point into the lists, so a list must not be resized or reordered
 * once its map is built.
 */
#include "framework/tables/DataTable.h"

#include <nlohmann/json.hpp>

#include "framework/common/CommonUtil.h"
#include "framework/common/PathConstant.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/device/LargestFiles.h"
#include "platform/device/Log.h"

namespace ink {

// Found by the JSON library. Members that a row does not declare are ignored.
void from_json(const nlohmann::json& json, Cell& cell) { cell = json.get<std::string>(); }

// Copies one member into the field of the same name; if the object lacks it, the Cell stays empty
// and not present. The key is made from the field's name, so spelling and case must match the
// file.
#define READ_CELL(name)                                                                                                \
    if (members.contains(#name))                                                                                       \
        members.at(#name).get_to(row.name);
// Defines from_json for a row type by applying READ_CELL to each listed field. For ThemeSetting
// that makes four checks: id, name, des and uiName. A row that is no JSON object, or a member that
// is no string, throws, and Load turns that into a fatal error.
#define READ_ROW(Row, ...)                                                                                             \
    void from_json(const nlohmann::json& json, Row& row) { /* NOLINT(bugprone-macro-parentheses) */                    \
        const auto& members = json.get_ref<const nlohmann::json::object_t&>();                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_CELL, __VA_ARGS__))                                              \
    }

// A field has to be both declared in its struct and listed here. One that is only declared would
// stay empty whatever the file holds.
READ_ROW(RdmnameSetting, id, firstName, lastName, mingci, xingrongci, dandongci)
READ_ROW(TaskSetting, id, name, des, bigType, type, param, nextTaskId, forTaskId, award, repeat, targetNum,
         ShowInTaskPanel)
READ_ROW(ItemSetting, id, name, des, uiName, overLay, maxCount, maxOverLay, showInKnapsack, itemType, param)
READ_ROW(PropertySetting, id, name, des, uiName, type)
READ_ROW(ActivitySetting, id, name, des, uiName, type, consume, award, increase, limit, ADMulti, AnimationUI,
         ExtraAddWeight, ExtraAddCount, ExtraDes, LuckNum, GetDes, UnlockDes, DetailDes)
READ_ROW(StudySetting, id, name, des, uiName, type, consume, award, ADMulti, AnimationUI)
READ_ROW(ThemeSetting, id, name, des, uiName)
READ_ROW(GameConfigSetting, id, des, val)
READ_ROW(SmallTipsSetting, id, name)
READ_ROW(SpecialBookSetting, id, name, des, content, limitChapter)
READ_ROW(HouseSetting, id, name, level, des, functionAndCondition, Price)
READ_ROW(FurnitureSetting, id, name, des, uiName, type, level, num, buff, sales, nextLevelId, condition, houseLevel,
         typeName, conditionDes, functionDes, showName)
READ_ROW(GameSetting, id, name, des, type, vipLevel, vipUpgradeMoney, curVipLevelPlayNeedMoney, vipAddAward,
         proficientLevel, proficientUpgradeStrength, curProLevelPlayNeedStrength, proficientAddAward, baseAward,
         baseConsume, unlockCondition, unlockDes)
READ_ROW(CommentSetting, id, des, comtype, comThemeName, isRedBag)
READ_ROW(RoleTitleSetting, id, title, fans, redBagId, redBagWeight, taskId, worth)

namespace Framework::Data {
namespace {

// What one table is called: its file in the table folder, and the row name used in the message
// about a bad id.
struct TableNames {
    const char* file;
    const char* row;
    /// How the log calls the table when its file is empty.
    const char* asset;
};

/// False when a bad id has ended the whole load.
template <class Row, class Key>
bool Load(const TableNames& names, DataTable::List<Row>& list, DataTable::Map<Row, Key>& map) {
    const Path file = PathConstant::GetFileInPersistentPath(PathConstant::tableFolder) / names.file;
    try {
        const std::string text = TheDevice().files->ReadOwnFileUpTo(file, largestTable);
        // Returns before anything is cleared, so the list and map stay as they were, and true lets
        // the next table load.
        if (text.empty()) {
            Log::Error("{}Asset为空", names.asset);
            return true;
        }
        // The map goes first because its pointers lead to rows that the new list replaces. If
        // parsing then fails, the map is left empty rather than dangling.
        map.clear();
        nlohmann::json::parse(text).get_to(list);
    } catch (const std::exception& failure) {
        // The copy in the data folder: the installed one has been read and checked before. What stands in its way,
        // such as a link, is what the player must see to.
        const auto* foreign = dynamic_cast<const ForeignEntry*>(&failure);
        // Both casts give null for other kinds of failure. A JSON syntax error, for example, is
        // reported with the table's own path and an empty error code.
        const auto* fileError = dynamic_cast<const FileError*>(&failure);
        throw FatalError(fmt::format("the design table {} cannot be used: {}", file.string(), failure.what()),
                         FatalError::Cause::DataFolder, (foreign != nullptr ? foreign->Entry() : file).string(),
                         fileError != nullptr ? fileError->Code() : std::error_code());
    }
    // The map is built only after the list is complete, because a growing vector may move its rows
    // and leave the pointers behind.
    for (const Row& row : list) {
        // Chosen at compile time by the key type. Text keys take the id as it stands; the others
        // must parse as int.
        if constexpr (std::is_same_v<Key, std::string>) {
            // A repeated id changes nothing, since emplace leaves an existing key alone.
            map.emplace(row.id, &row);
        } else if (const std::optional<int> id = ParseNumber<int>(row.id)) {
            map.emplace(*id, &row);
        } else {
            // The rows before this one stay in the map, and the list holds all of them, so the
            // table is left only partly indexed.
            Log::Error("该ID无法转为int，表名为{}", names.row);
            return false;
        }
    }
    return true;
}

// Looks the id up in the map and logs a miss at the given level; the table name serves only the
// message.
template <class Row>
const Row* FindById(const DataTable::Map<Row>& map, int id, const char* table, Log::Level level = Log::Level::Error) {
    if (const auto row = map.find(id); row != map.end())
        return row->second;
    Log::Write(level, fmt::format("没有这个id的{}表，id为{}", table, id));
    return nullptr;
}

// Scans in file order and compares the exact text, so the first of several equal names is
// returned. A null table name keeps a miss out of the log.
template <class Row> const Row* FindByName(const DataTable::List<Row>& list, std::string_view name, const char* table) {
    for (const Row& row : list)
        if (std::string_view(row.name) == name)
            return &row;
    if (table != nullptr)
        Log::Error("没有这个名字的{}表，name为{}", table, name);
    return nullptr;
}

} // namespace

// The && chain loads the tables in this order and stops at the first false. A bad id in the third
// table, itemSetting.json, leaves the twelve after it unread, while the two before it stay usable.
// The result is dropped, so the caller learns of this only through the log.
void DataTable::LoadTableData() {
    std::ignore =
        Load({"rdmnameSetting.json", "RdmnameSetting", "rdm"}, _rdmnameList, rdmnameDic) &&
        Load({"taskSetting.json", "TaskSetting", "task"}, _taskList, task) &&
        Load({"itemSetting.json", "ItemSetting", "item"}, _itemList, itemDic) &&
        Load({"propertySetting.json", "PropertySetting", "property"}, _propertyList, propertyDic) &&
        Load({"activitySetting.json", "ActivitySetting", "activity"}, _activityList, activityDic) &&
        Load({"studySetting.json", "StudySetting", "study"}, _studyList, studyDic) &&
        Load({"themeSetting.json", "ThemeSetting", "theme"}, _themeList, themeDic) &&
        Load({"gameConfigSetting.json", "GameConfigSetting", "gameConfig"}, _gameConfigList, gameConfigDic) &&
        Load({"smallTipsSetting.json", "SmallTipsSetting", "smallTips"}, _smallTipsList, smallTipsDic) &&
        Load({"specialbookSetting.json", "SpecialBookSetting", "specialBook"}, _specialbookList, specialbookDic) &&
        Load({"houseSetting.json", "HouseSetting", "house"}, _houseList, houseDic) &&
        Load({"furnitureSetting.json", "FurnitureSetting", "furniture"}, _furnitureList, furnitureDic) &&
        Load({"gameSetting.json", "GameSetting", "game"}, _gameList, gameDic) &&
        Load({"commentSetting.json", "CommentSetting", "comment"}, _commentList, commentDic) &&
        Load({"roleTitleSetting.json", "RoleTitleSetting", "roleTitle"}, _roleTitleList, roleTitleDic);
}

const RdmnameSetting* DataTable::FindRdmnameSetting(int id) { return FindById(rdmnameDic, id, "rdmname"); }

// A miss is logged as information here, where the other integer lookups log an error.
const TaskSetting* DataTable::FindTaskSetting(int id) { return FindById(task, id, "task", Log::Level::Info); }

const ItemSetting* DataTable::FindItemSetting(int id) { return FindById(itemDic, id, "Item"); }

const PropertySetting* DataTable::FindPropertySetting(int id) { return FindById(propertyDic, id, "property"); }

const ActivitySetting* DataTable::FindActivitySetting(int id) { return FindById(activityDic, id, "activity"); }

const StudySetting* DataTable::FindStudySetting(int id) { return FindById(studyDic, id, "study"); }

const ThemeSetting* DataTable::FindThemeSetting(int id) { return FindById(themeDic, id, "theme"); }

const SpecialBookSetting* DataTable::FindSpecialBookSetting(int id) {
    return FindById(specialbookDic, id, "specialBook");
}

const HouseSetting* DataTable::FindHouseSetting(int id) { return FindById(houseDic, id, "house"); }

const FurnitureSetting* DataTable::FindFurnitureSetting(int id) { return FindById(furnitureDic, id, "furniture"); }

const GameSetting* DataTable::FindGameSetting(int id) { return FindById(gameDic, id, "game"); }

const CommentSetting* DataTable::FindCommentSetting(int id) { return FindById(commentDic, id, "comment"); }

// This table is keyed by text, so the id must match the file character for character.
const GameConfigSetting* DataTable::FindGameConfigSetting(const std::string& id) {
    if (const auto row = gameConfigDic.find(id); row != gameConfigDic.end())
        return row->second;
    Log::Error("找不到该id的gameconfig表，id为{}", id);
    return nullptr;
}

const ActivitySetting* DataTable::FindActivitySettingByName(std::string_view name) {
    return FindByName(_activityList, name, "activity");
}

const StudySetting* DataTable::FindStudySettingByName(std::string_view name) {
    return FindByName(_studyList, name, "study");
}

// Passing null for the table name is what makes a miss silent.
const ThemeSetting* DataTable::FindThemeSettingByName(std::string_view name) {
    return FindByName(_themeList, name, nullptr);
}

// Rows of one name can differ in level, so both must match. The level is stored as text and is
// converted only for rows whose name already fits.
const FurnitureSetting* DataTable::FindFurnitureByNameAndLevel(std::string_view name, int level) {
    for (const FurnitureSetting& row : _furnitureList)
        if (std::string_view(row.name) == name && CommonUtil::ToInt32(row.level) == level)
            return &row;
    return nullptr;
}

} // namespace Framework::Data
} // namespace ink
