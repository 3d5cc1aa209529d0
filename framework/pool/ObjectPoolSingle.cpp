/*
 * Turns the name of a pooled object into its ObjectPoolSingle value by its position in a table of
 * names. The table repeats the enum's spelling in the enum's order, because the index found is
 * cast straight to the enum. PanelMgr::OpenPanel looks up a class name here, and
 * PooledView::HideObj looks up a node name, or one it is given, when the view has no ObjectType.
 * Both must arrive at the same kind, or a returned object is not found by the next opening.
 */
#include "framework/pool/ObjectPoolSingle.h"

#include <algorithm>
#include <array>

namespace ink {

// The match is exact: case counts, and a path or a namespace in front makes the name unknown,
// which is why PanelMgr cuts those off first. An empty name matches no entry and gives None.
ObjectPoolSingle PoolKindNamed(std::string_view name) {
    // A new kind needs its name here at the same position as in the enum. Being static constexpr,
    // the table is built at compile time and not on each call.
    static constexpr auto names = std::to_array<std::string_view>({"None",
                                                                   "SingleTaskPanel",
                                                                   "ArchiveOpPanel",
                                                                   "GameIntrPanel",
                                                                   "MenuePanel",
                                                                   "OpNoticePanel",
                                                                   "TaskControlPanel",
                                                                   "ArchivePanel",
                                                                   "IdentifyPanel",
                                                                   "FloatWindowPanel",
                                                                   "TipsPanel",
                                                                   "CommonHintPanel",
                                                                   "ForceHintPanel",
                                                                   "KnapsackPanel",
                                                                   "CurBookContentPanel",
                                                                   "FurnitureBuyHintPanel",
                                                                   "PlayGamePanel",
                                                                   "WiKiPanel",
                                                                   "PlayGameDesPanel",
                                                                   "BigTipsPanel",
                                                                   "UnlockCeluePanel",
                                                                   "ThanksPanel",
                                                                   "TitlePanel",
                                                                   "OfflineEarnGetPanel",
                                                                   "Job",
                                                                   "MoneyJobView",
                                                                   "SingleAward",
                                                                   "SingleConsume",
                                                                   "EmptySaveSingle",
                                                                   "CloneSaveSingle",
                                                                   "ItemView",
                                                                   "PostView",
                                                                   "SingleHouseBuyView",
                                                                   "ConditionAndFunctionView",
                                                                   "SingleBuyFurnitureView",
                                                                   "SingleLevelFurnitureView",
                                                                   "LightJobView",
                                                                   "PlayGameSingleView",
                                                                   "BookThemeSingleView",
                                                                   "BookTypeSingleView",
                                                                   "WriterRangeTopSingleView",
                                                                   "WriterRangeCommonSingleView",
                                                                   "HistoryBookSingleView",
                                                                   "SingleCelue",
                                                                   "AdPostPanel",
                                                                   "LightChooseView",
                                                                   "FlyRedBagAnim",
                                                                   "GetAwardPanel",
                                                                   "SingleBookIntroView",
                                                                   "OfflineDingYueAlert"});
    // Compares the counts only: OfflineDingYueAlert is 49, so 50 names are needed. Two swapped
    // names would still compile, so the order has to be kept by hand, and an enumerator added at
    // the end has to take the place of the one named here.
    static_assert(names.size() == static_cast<std::size_t>(ObjectPoolSingle::OfflineDingYueAlert) + 1);
    const auto* found = std::ranges::find(names, name);
    // "TipsPanel" is found at index 10, which is ObjectPoolSingle::TipsPanel. "None" at index 0
    // and an unknown name both give None, so a caller cannot tell them apart.
    return found != names.end() ? static_cast<ObjectPoolSingle>(found - names.begin()) : ObjectPoolSingle::None;
}

} // namespace ink
