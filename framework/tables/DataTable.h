#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/tables/Rows.h"
#include "platform/scene/Statics.h"

namespace ink {

namespace Framework::Data {

/// The fifteen design tables, read once at start-up and never changed, so pointers to rows stay good for the whole
/// run. Each has a list of all rows in file order, and a map in which the first row of an id wins.
class DataTable {
public:
    template <class Row> using List = std::vector<Row>;
    template <class Row, class Key = int> using Map = std::unordered_map<Key, const Row*>;

    /// Reads the copies in the data folder. A missing or malformed file is fatal; an empty one is logged and skipped,
    /// and an id that is no integer is logged and ends the load.
    static void LoadTableData();

    /// Each logs a miss and then returns null.
    static const RdmnameSetting* FindRdmnameSetting(int id);
    static const TaskSetting* FindTaskSetting(int id);
    static const ItemSetting* FindItemSetting(int id);
    static const PropertySetting* FindPropertySetting(int id);
    static const ActivitySetting* FindActivitySetting(int id);
    static const StudySetting* FindStudySetting(int id);
    static const ThemeSetting* FindThemeSetting(int id);
    static const SpecialBookSetting* FindSpecialBookSetting(int id);
    static const HouseSetting* FindHouseSetting(int id);
    static const FurnitureSetting* FindFurnitureSetting(int id);
    static const GameSetting* FindGameSetting(int id);
    static const CommentSetting* FindCommentSetting(int id);
    static const GameConfigSetting* FindGameConfigSetting(const std::string& id);
    static const ActivitySetting* FindActivitySettingByName(std::string_view name);
    static const StudySetting* FindStudySettingByName(std::string_view name);

    /// These return null without a word.
    static const ThemeSetting* FindThemeSettingByName(std::string_view name);
    static const FurnitureSetting* FindFurnitureByNameAndLevel(std::string_view name, int level);

    static inline List<RdmnameSetting> _rdmnameList;
    static inline List<TaskSetting> _taskList;
    static inline List<ItemSetting> _itemList;
    static inline List<PropertySetting> _propertyList;
    static inline List<ActivitySetting> _activityList;
    static inline List<StudySetting> _studyList;
    static inline List<ThemeSetting> _themeList;
    static inline List<GameConfigSetting> _gameConfigList;
    static inline List<SmallTipsSetting> _smallTipsList;
    static inline List<SpecialBookSetting> _specialbookList;
    static inline List<HouseSetting> _houseList;
    static inline List<FurnitureSetting> _furnitureList;
    static inline List<GameSetting> _gameList;
    static inline List<CommentSetting> _commentList;
    static inline List<RoleTitleSetting> _roleTitleList;

    static inline Map<RdmnameSetting> rdmnameDic;
    static inline Map<TaskSetting> task;
    static inline Map<ItemSetting> itemDic;
    static inline Map<PropertySetting> propertyDic;
    static inline Map<ActivitySetting> activityDic;
    static inline Map<StudySetting> studyDic;
    static inline Map<ThemeSetting> themeDic;
    static inline Map<GameConfigSetting, std::string> gameConfigDic;
    static inline Map<SmallTipsSetting, std::string> smallTipsDic;
    static inline Map<SpecialBookSetting> specialbookDic;
    static inline Map<HouseSetting> houseDic;
    static inline Map<FurnitureSetting> furnitureDic;
    static inline Map<GameSetting> gameDic;
    static inline Map<CommentSetting> commentDic;
    static inline Map<RoleTitleSetting> roleTitleDic;

private:
    static inline const PerRuntime resets{
        _rdmnameList,   _taskList,       _itemList,      _propertyList,    _activityList, _studyList,
        _themeList,     _gameConfigList, _smallTipsList, _specialbookList, _houseList,    _furnitureList,
        _gameList,      _commentList,    _roleTitleList, rdmnameDic,       task,          itemDic,
        propertyDic,    activityDic,     studyDic,       themeDic,         gameConfigDic, smallTipsDic,
        specialbookDic, houseDic,        furnitureDic,   gameDic,          commentDic,    roleTitleDic};
};

} // namespace Framework::Data

using Framework::Data::DataTable;

} // namespace ink
