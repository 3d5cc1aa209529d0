#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/pool/ObjectPoolSingle.h"
#include "framework/tables/DesignTypes.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace RoleData {
class ItemData;
} // namespace RoleData

namespace ink {

class ItemView;
class SingleAwardView;
class SingleConsumeView;
class TheSingleView;
enum class Ease;

/// How a panel comes into view; only Scale animates.
enum class PanelStyle { None, Common, Scale };

/// Display functions that every screen shares.
namespace UIUtil {

inline constexpr Color color_blackTxt = Color::FromBytes(100, 61, 61);
inline constexpr Color color_whiteTxt = Color::FromBytes(255, 255, 255);
inline constexpr Color color_040404 = Color::FromBytes(4, 4, 4);
inline constexpr Color color_BB4A4A = Color::FromBytes(187, 74, 74);
inline constexpr Color color_7D614C = Color::FromBytes(125, 97, 76);
inline constexpr Color color_643D3D = Color::FromBytes(100, 61, 61);
inline constexpr Color color_906363 = Color::FromBytes(144, 99, 99);
/// Not the colour that its name spells.
inline constexpr Color color_CA87A7 = Color::FromBytes(200, 167, 167);

/// The scales and times of the two tweens, from the gameConfig table.
float GetBtnScale();
float GetBtnScaleTime();
float GetPanelScale();
float GetWindowScaleTime();
float GetPanelScaleBackTime();
Ease GetPanelEase();

/// The pop-in of a window.
void PanelScale(Node& trans, PanelStyle style = PanelStyle::Scale);
/// The press of a button.
void BtnScale(Node& btnTrans);

/// Plain digits up to 99999, then cut, not rounded, to "12.3万" and "1.23亿", and at last "非常多".
std::string ShowBigCount(std::int64_t num);
/// For 1 to 20.
std::string ChangeArabicToChinese(int num);

/// Pooled cells, filled and put under `trans`.
Handle<ItemView> CreateSingleItemView(Node& trans, const RoleData::ItemData& itemData);
Handle<SingleAwardView> CreateSingleAward(Node& trans, const AwardData& awardData, bool isTemp = false);
Handle<SingleConsumeView> CreateSingleCosume(Node& trans, const AwardData& awardData);
/// Makes a fixed icon of the main screen stand for an item or a property.
void InitSingleView(TheSingleView& theSingleView, AwardType awardType, int awardId);
/// Returns every child to the pool of that kind; for None it destroys them.
void ClearChildren(Node& trans, ObjectPoolSingle single, bool isTemp);

/// Sets the node's margins to its anchors, and its scale to 1.
void SetThePostion(Node& a, int top, int buttom, int left, int right);
/// A new window that is not pooled, with all margins 0.
Node& InstantiateStretched(const TemplateName& name, Node& parent);

/// Gives a tab the look of the chosen one or of the others.
void ShowTab(Button& tab, bool chosen);

} // namespace UIUtil

} // namespace ink
