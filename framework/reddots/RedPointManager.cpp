/*
 * Keeps on/off nodes in one list per kind and links them into a tree by raw pointers.
 * ChangeRedPointStatus sets nodes and lets UpdateStatus carry the change up to the root, while
 * SetRedPointUI copies a node's value to a screen's dot. Adding to a std::list moves no element,
 * so references and links stay valid until Clear.
 */
#include "framework/reddots/RedPointManager.h"

#include <algorithm>
#include <array>

#include "platform/device/Log.h"
#include "platform/scene/Node.h"

namespace ink {
namespace {

// Indexed by the value of RedPointType, so the order must follow the enum.
constexpr std::array typeNames{"None",          "CommonTaskSingle", "NewCommerTaskSingle", "AchiveTaskSingle",
                               "CommonTaskBtn", "NewCommerTaskBtn", "AchieveTaskBtn",      "AllTaskBtn",
                               "TitleTaskBtn",  "TitleTaskSingle"};

} // namespace

RedPoint& RedPointManager::AddRedPointToDic(RedPointType redPointType, int id) {
    // Adds a node even if the id is already there; GetRedPointFromDic looks first.
    return RedPointDic[redPointType].emplace_back(RedPoint{id, redPointType});
}

RedPoint& RedPointManager::GetRedPointFromDic(RedPointType redPointType, int id) {
    RedPoint* known = Find(redPointType, id);
    return known != nullptr ? *known : AddRedPointToDic(redPointType, id);
}

void RedPointManager::BindRedPoint(RedPoint& parent, RedPoint& sun) {
    if (std::ranges::find(parent.sunList, &sun) == parent.sunList.end())
        parent.sunList.push_back(&sun);
    sun.Parent = &parent;
}

void RedPointManager::ChangeRedPointStatus(RedPointType redPointType, int id, bool status) {
    // Without this check, operator[] would add an empty kind, and SetRedPointUI would then leave
    // its dots alone instead of hiding them.
    if (!RedPointDic.contains(redPointType))
        return;
    for (RedPoint& point : RedPointDic[redPointType]) {
        if (point.id == id) {
            point.nodeVal = status;
            UpdateStatus(point);
        }
    }
}

void RedPointManager::UpdateStatus(RedPoint& redPoint) {
    for (RedPoint* point = &redPoint; point != nullptr; point = point->Parent) {
        // Only a leaf keeps a value set directly. A parent of children off and on becomes on, and
        // goes off once both are off.
        if (!point->sunList.empty())
            point->nodeVal = std::ranges::any_of(point->sunList, &RedPoint::nodeVal);
        if (point->PointObj)
            point->PointObj->SetActive(point->nodeVal);
    }
}

void RedPointManager::SetRedPointUI(Node& obj, RedPointType redPointType, int id) {
    if (!RedPointDic.contains(redPointType)) {
        Log::Info("字典没有注册该红点就永不显示{}", typeNames.at(static_cast<std::size_t>(redPointType)));
        obj.SetActive(false);
    } else if (const RedPoint* point = Find(redPointType, id)) {
        obj.SetActive(point->nodeVal);
    }
}

RedPoint* RedPointManager::Find(RedPointType redPointType, int id) {
    const auto kind = RedPointDic.find(redPointType);
    if (kind == RedPointDic.end())
        return nullptr;
    const auto point = std::ranges::find(kind->second, id, &RedPoint::id);
    return point != kind->second.end() ? &*point : nullptr;
}

} // namespace ink
