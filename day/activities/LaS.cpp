/*
 * Builds the catalogue of activities and studies from the design tables and answers questions
 * about their costs and gains. RegistrLas has to fill both lists before a lookup can succeed. The
 * cost and gain getters find an item by id and then pass it to one shared search through its cost
 * or award list, which yields 0 on a miss. Pointers handed out lead into the lists themselves, so
 * running RegistrLas again makes them invalid.
 */
#include "day/activities/LaS.h"

#include <algorithm>

#include "day/activities/ActivityRules.h"
#include "framework/common/CommonUtil.h"
#include "framework/tables/DataTable.h"
#include "framework/tables/SettingIdConstant.h"
#include "platform/device/Log.h"

namespace ink {
namespace {

using namespace SettingIdConstant;

template <class Item> const Item* FindById(const std::vector<Item>& items, int id, const char* complaint) {
    // Items keep their ids as text, so each is converted to a number for the comparison; the first
    // match wins.
    const auto item = std::ranges::find(items, id, &TodoItem::Id);
    if (item != items.end())
        return &*item;
    Log::Error("{}{}", complaint, id);
    return nullptr;
}

int CountOf(const TodoItem* item, std::vector<AwardData> TodoItem::*list, AwardType type, int awardId,
            const char* complaint) {
    // No message here, because the lookup that returned null has already logged one.
    if (item == nullptr)
        return 0;
    if (const AwardData* entry = FindAward(item->*list, type, awardId))
        return entry->awardCount;
    Log::Error("{}{}", complaint, item->id);
    return 0;
}

int MoneyCost(const TodoItem* item, const char* complaint) {
    return CountOf(item, &TodoItem::consumeData, AwardType::Item, moneyId, complaint);
}

int EnergyCost(const TodoItem* item, const char* complaint) {
    return CountOf(item, &TodoItem::consumeData, AwardType::Property, Property_Strenth, complaint);
}

} // namespace

int TodoItem::Id() const { return CommonUtil::ToInt32(id); }

void LaS::RegistrLas() {
    *this = {};
    for (const StudySetting& row : DataTable::_studyList)
        Study.push_back({{row.id, row.name, CommonUtil::SplitAwards(row.consume), CommonUtil::SplitAwards(row.award)}});
    for (const ActivitySetting& row : DataTable::_activityList)
        Jobs.push_back({{row.id, row.name, CommonUtil::SplitAwards(row.consume),
                         RegisterActivityAwardData(CommonUtil::ToInt32(row.id))}});
}

std::vector<AwardData> LaS::RegisterActivityAwardData(int activityId) {
    const ActivitySetting* row = DataTable::FindActivitySetting(activityId);
    return row != nullptr ? CommonUtil::SplitAwards(row->award) : std::vector<AwardData>();
}

void LaS::BrushActivityAward(int activityId) {
    // The award list is replaced inside the existing entry, so pointers to the item, such as the
    // current selection, stay valid, while pointers into its old award list do not.
    for (Lights& activity : Jobs)
        if (activity.Id() == activityId)
            activity.awardData = RegisterActivityAwardData(activityId);
}

const Lights* LaS::findJobById(int id) const { return FindById(Jobs, id, "找不到这个id的light id为"); }

const Studys* LaS::findStudyById(int id) const { return FindById(Study, id, "找不到这个id的study id为"); }

// Goes by the award list, not by a fixed set of ids. An unknown id is logged and gives false, the
// same answer as for an activity without inspiration.
bool LaS::IfJobGetLight(int id) const {
    const Lights* activity = findJobById(id);
    return activity != nullptr && FindAward(activity->awardData, AwardType::Property, Property_LightId) != nullptr;
}

int LaS::GetLightMoneyCost(int id) const { return MoneyCost(findJobById(id), "找不到该id的行动消耗多少钱"); }

int LaS::GetLightEnergyCost(int id) const { return EnergyCost(findJobById(id), "找不到该id的行动消耗多少体力"); }

int LaS::GetLightLightGet(int id) const {
    return CountOf(findJobById(id), &TodoItem::awardData, AwardType::Property, Property_LightId,
                   "找不到该id的行动得到多少灵感");
}

int LaS::GetStudyMoneyCost(int id) const { return MoneyCost(findStudyById(id), "找不到该id的学习消耗多少钱"); }

int LaS::GetStudyEnergyCost(int id) const { return EnergyCost(findStudyById(id), "找不到该id的学习消耗多少体力"); }

} // namespace ink
