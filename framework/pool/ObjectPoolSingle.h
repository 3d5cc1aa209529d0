#pragma once

#include <string_view>

namespace ink {

/// The kinds of pooled objects. A panel or cell class has the kind of its own name.
enum class ObjectPoolSingle {
    None,
    SingleTaskPanel,
    ArchiveOpPanel,
    GameIntrPanel,
    MenuePanel,
    OpNoticePanel,
    TaskControlPanel,
    ArchivePanel,
    IdentifyPanel,
    FloatWindowPanel,
    TipsPanel,
    CommonHintPanel,
    ForceHintPanel,
    KnapsackPanel,
    CurBookContentPanel,
    FurnitureBuyHintPanel,
    PlayGamePanel,
    WiKiPanel,
    PlayGameDesPanel,
    BigTipsPanel,
    UnlockCeluePanel,
    ThanksPanel,
    TitlePanel,
    OfflineEarnGetPanel,
    Job,
    MoneyJobView,
    SingleAward,
    SingleConsume,
    EmptySaveSingle,
    CloneSaveSingle,
    ItemView,
    PostView,
    SingleHouseBuyView,
    ConditionAndFunctionView,
    SingleBuyFurnitureView,
    SingleLevelFurnitureView,
    LightJobView,
    PlayGameSingleView,
    BookThemeSingleView,
    BookTypeSingleView,
    WriterRangeTopSingleView,
    WriterRangeCommonSingleView,
    HistoryBookSingleView,
    SingleCelue,
    AdPostPanel,
    LightChooseView,
    FlyRedBagAnim,
    GetAwardPanel,
    SingleBookIntroView,
    OfflineDingYueAlert
};

/// None for a name that no kind has.
ObjectPoolSingle PoolKindNamed(std::string_view name);

} // namespace ink
