/*
 * Holds the drawing helpers that the house rows, furniture cells and detail panel share: pooled
 * text lines, a one-of-many switch and two measures of build progress.
 */
#include "day/shop/ShopDisplay.h"

#include <algorithm>

#include "framework/common/PathConstant.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ink::ShopDisplay {

// Icon and text are both set on every call, since a line from the pool may carry those of its last
// use.
void AddLine(Node& list, Line kind, const std::string& text) {
    const Handle<Node> line = ObjectPoolManager::Instance().GetObjcectFromPool(
        ObjectPoolSingle::ConditionAndFunctionView, PathConstant::ConditionAndFunctionView, false);
    line->SetParent(list);
    line->Find<Image>("img_conditionIcon")
        ->SetPicture(kind == Line::Function ? PathConstant::DengPaoDotPath : PathConstant::GanTanHaoPath);
    line->Find<Label>("txt_conditionAndFunction")->SetText(text);
}

void ClearLines(Node& list) { UIUtil::ClearChildren(list, ObjectPoolSingle::ConditionAndFunctionView, false); }

void ShowOnly(const Node& shown, std::initializer_list<Node*> choices) {
    // Compares addresses, so a node that is not among the choices leaves all of them hidden. No
    // choice may be null.
    for (Node* choice : choices)
        choice->SetActive(choice == &shown);
}

// The factor 100.0 avoids integer division: 3 of 12 hours gives 25, not 0. The total must not be
// zero.
std::string PercentDone(int hours, int totalHours) { return FormatFixed(hours * 100.0 / totalHours, 0) + "%"; }

float ShareLeft(int hours, int totalHours) {
    const auto total = static_cast<float>(totalHours);
    // 3 of 12 hours leaves 0.75. Hours beyond the total give 0, never a negative share.
    return std::max(total - static_cast<float>(hours), 0.0F) / total;
}

} // namespace ink::ShopDisplay
