#pragma once

#include <list>
#include <map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Statics.h"

namespace ink {

enum class RedPointType {
    None,
    CommonTaskSingle,
    NewCommerTaskSingle,
    AchiveTaskSingle,
    CommonTaskBtn,
    NewCommerTaskBtn,
    AchieveTaskBtn,
    AllTaskBtn,
    TitleTaskBtn,
    TitleTaskSingle
};

struct RedPoint {
    int id = 0;
    RedPointType redPointType = RedPointType::None;
    /// The children.
    std::vector<RedPoint*> sunList{};
    bool nodeVal = false;
    RedPoint* Parent = nullptr;
    /// A dot that the node shows and hides itself, if it is given one.
    Handle<Node> PointObj{};
};

/// The tree of red dots, in which a dot is on when any dot below it is. It is plain data: screens ask it whether to
/// show their dots when they open or refresh.
class RedPointManager {
public:
    static RedPointManager& Instance() { return Singleton<RedPointManager>(); }

    RedPoint& AddRedPointToDic(RedPointType redPointType, int id);
    /// The first node of that kind and id, added if there is none.
    RedPoint& GetRedPointFromDic(RedPointType redPointType, int id);
    static void BindRedPoint(RedPoint& parent, RedPoint& sun);

    void ChangeRedPointStatus(RedPointType redPointType, int id, bool status);
    /// Works out the node's value from its children, and then its ancestors' values.
    static void UpdateStatus(RedPoint& redPoint);
    /// Shows or hides a screen's dot. An id without a node leaves it as it is; a kind without nodes hides it.
    void SetRedPointUI(Node& obj, RedPointType redPointType, int id);
    void Clear() { RedPointDic.clear(); }

private:
    RedPoint* Find(RedPointType redPointType, int id);

    std::map<RedPointType, std::list<RedPoint>> RedPointDic;
};

} // namespace ink
