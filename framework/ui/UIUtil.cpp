/*
 * Gives screens their shared display helpers: scale animations, short texts for numbers, item and
 * award cells, and the look of tabs. Scales and times are looked up in the config table at each
 * call, so nothing is cached here. Cells are taken from the object pool through one helper, which
 * also sets their parent; the caller then hands them their data and initialises them.
 * ClearChildren is the way back to the pool and has to be told the kind of cell.
 */
#include "framework/ui/UIUtil.h"

#include <array>

#include "framework/common/CommonUtil.h"
#include "framework/common/PathConstant.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/tables/DataTable.h"
#include "platform/base/Numbers.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/bag/ItemView.h"
#include "progress/bag/SingleAwardView.h"
#include "progress/bag/SingleConsumeView.h"
#include "progress/hud/TheSingleView.h"

namespace ink::UIUtil {
namespace {

// The table's values are read as whole numbers, so scales are stored as percentages and times as
// milliseconds.
constexpr float percent = 100;
constexpr float millisecondsPerSecond = 1000;

float ConfigValue(const std::string& key, float unit) {
    // A `val` of 110 with unit 100 gives 1.1. A key without a row gives 0, which the getters below
    // pass on unchanged.
    const GameConfigSetting* row = DataTable::FindGameConfigSetting(key);
    return row != nullptr ? static_cast<float>(CommonUtil::ToInt32(row->val)) / unit : 0;
}

/// `num` in the given unit, cut to steps of 1 / `parts`.
std::string InUnits(std::int64_t num, std::int64_t unit, std::int64_t parts) {
    // The whole-number division does the cutting: 123456 with unit 10000 and 10 parts is 123456 /
    // 1000 = 123 steps, shown as 12.3. `unit` must be a multiple of `parts`, or the step size is
    // off.
    const std::int64_t steps = num / (unit / parts);
    return FormatNumber(static_cast<double>(steps) / static_cast<double>(parts));
}

template <class View>
Handle<View> TakeCell(Node& parent, ObjectPoolSingle kind, const TemplateName& path, bool isTemp = false) {
    const Handle<Node> cell = ObjectPoolManager::Instance().GetObjcectFromPool(kind, path, isTemp);
    cell->SetParent(parent);
    return cell->Get<View>();
}

} // namespace

float GetBtnScale() { return ConfigValue("BtnScale", percent); }

float GetBtnScaleTime() { return ConfigValue("BtnScaleTime", millisecondsPerSecond); }

float GetPanelScale() { return ConfigValue("WindowScale", percent); }

float GetWindowScaleTime() { return ConfigValue("WindowScaleTime", millisecondsPerSecond); }

float GetPanelScaleBackTime() { return ConfigValue("WindowScaleBackTime", millisecondsPerSecond); }

Ease GetPanelEase() { return Ease::InOutSine; }

void PanelScale(Node& trans, PanelStyle style) {
    if (style != PanelStyle::Scale)
        return;
    // The window starts at nothing, grows to the configured scale, and settles at 1 in a second
    // tween that begins when the first has ended.
    trans.SetScale(0);
    TweenScale(trans, GetPanelScale(), GetWindowScaleTime()).Then([&trans] {
        TweenScale(trans, 1, GetPanelScaleBackTime());
    });
}

void BtnScale(Node& btnTrans) {
    // The easing is set on the first leg only; both legs take the same time.
    TweenScale(btnTrans, GetBtnScale(), GetBtnScaleTime()).Eased(GetPanelEase()).Then([&btnTrans] {
        TweenScale(btnTrans, 1, GetBtnScaleTime());
    });
}

std::string ShowBigCount(std::int64_t num) {
    constexpr std::int64_t wan = 10'000;
    constexpr std::int64_t yi = 100'000'000;
    // Negative numbers of any size also end here, as plain digits.
    if (num < 10 * wan)
        return std::to_string(num);
    // 99999999 still belongs to this unit and is cut to 9999.9万.
    if (num < yi)
        return InUnits(num, wan, 10) + "万";
    // The last number shown with digits is 99999999998, as 999.99亿.
    return num < 1000 * yi - 1 ? InUnits(num, yi, 100) + "亿" : "非常多";
}

std::string ChangeArabicToChinese(int num) {
    static constexpr std::array numerals{"一",   "二",   "三",   "四",   "五",   "六",   "七",
                                         "八",   "九",   "十",   "十一", "十二", "十三", "十四",
                                         "十五", "十六", "十七", "十八", "十九", "二十"};
    // 0 and 21 both fail this test. The complaint is then logged and also returned, so the caller
    // gets a text in either case.
    if (num >= 1 && num <= std::ssize(numerals))
        return numerals.at(static_cast<std::size_t>(num) - 1);
    std::string complaint = fmt::format("该数字无法转汉字{}", num);
    Log::Error("{}", complaint);
    return complaint;
}

Handle<ItemView> CreateSingleItemView(Node& trans, const RoleData::ItemData& itemData) {
    const auto view = TakeCell<ItemView>(trans, ObjectPoolSingle::ItemView, PathConstant::ItemView);
    // InitView takes no argument here, so the data has to be in the view before the call.
    view->SetItemData(itemData);
    view->InitView();
    return view;
}

Handle<SingleAwardView> CreateSingleAward(Node& trans, const AwardData& awardData, bool isTemp) {
    const auto view =
        TakeCell<SingleAwardView>(trans, ObjectPoolSingle::SingleAward, PathConstant::SingleTaskAwardView, isTemp);
    view->SetAwardData(awardData);
    view->InitView();
    return view;
}

Handle<SingleConsumeView> CreateSingleCosume(Node& trans, const AwardData& awardData) {
    const auto view =
        TakeCell<SingleConsumeView>(trans, ObjectPoolSingle::SingleConsume, PathConstant::SingleConsumeView);
    view->InitView(awardData);
    return view;
}

void InitSingleView(TheSingleView& theSingleView, AwardType awardType, int awardId) {
    theSingleView.AwardData = {awardType, awardId};
    theSingleView.InitView();
}

void ClearChildren(Node& trans, ObjectPoolSingle single, bool isTemp) {
    if (single == ObjectPoolSingle::None) {
        trans.DestroyChildren();
        return;
    }
    // Each pass hands over the last child and relies on the pool to take it away from `trans`; if
    // it stayed there, the loop would not end.
    while (trans.ChildCount() > 0)
        ObjectPoolManager::Instance().DisappearObjectToPool(single, &trans.Child(trans.ChildCount() - 1), isTemp);
}

void SetThePostion(Node& a, int top, int buttom, int left, int right) {
    // Right and top are negated so that positive margins point inwards: 20 on the right and 10 at
    // the top become (-20, -10).
    a.SetOffsets({static_cast<float>(left), static_cast<float>(buttom)},
                 {-static_cast<float>(right), -static_cast<float>(top)});
    a.SetScale(1);
}

Node& InstantiateStretched(const TemplateName& name, Node& parent) {
    Node& window = Instantiate(name, parent);
    SetThePostion(window, 0, 0, 0, 0);
    return window;
}

void ShowTab(Button& tab, bool chosen) {
    tab.GetNode().Get<Image>()->SetPicture(chosen ? PathConstant::img_activeBtnChoose
                                                  : PathConstant::img_activeBtnUnChoose);
    tab.Caption()->SetColor(chosen ? color_blackTxt : color_whiteTxt);
}

} // namespace ink::UIUtil
