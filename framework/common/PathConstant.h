#pragma once

#include <string>
#include <string_view>

#include "platform/device/Files.h"
#include "platform/scene/TemplateName.h"

/// Where resources and save files are.
namespace ink::PathConstant {

inline constexpr const char* RoleDataModelFileName = "RoleDataModel";
/// In the assets and in the data folder alike.
inline constexpr const char* tableFolder = "res/DataTable";

// Folders and templates.
inline constexpr const char* PanelPath = "UIPanel";
inline constexpr const char* IconItemPath = "ICON/item/";
inline constexpr const char* IconPropertyPath = "ICON/property/";
inline const TemplateName SingleTaskAwardView{"UIPanel/SingleAwardView"};
inline const TemplateName SingleConsumeView{"UIPanel/SingleConsumeView"};
inline const TemplateName ItemView{"UIPanel/ItemView"};
inline const TemplateName SingleJob{"UIPanel/job"};
inline const TemplateName MoneyJob{"UIPanel/MoneyJobView"};
inline const TemplateName ConditionAndFunctionView{"UIPanel/ConditionAndFunctionView"};

// Bullets, rows, tabs and buttons.
inline constexpr const char* DengPaoDotPath = "ICON/others/dot_dengpao";
inline constexpr const char* GanTanHaoPath = "ICON/others/gantanhao";
inline constexpr const char* greySingleJobBg = "Main/task_background_out";
inline constexpr const char* SingleJobBg = "Main/task_background_in";
inline constexpr const char* img_activeBtnUnChoose = "Main/title_three_2";
inline constexpr const char* img_activeBtnChoose = "Main/title_three_1";
inline constexpr const char* img_activeBtnChooseTwo = "Main/title_two_1";
inline constexpr const char* img_whiteThemeBtn = "Main/bg_chuangzuo";
inline constexpr const char* img_lockThemeBtn = "Main/bg_chuangzuo_lock";
inline constexpr const char* img_whiteBtn = "Main/bg_chuangzuo";
inline constexpr const char* img_yellowBtn = "Main/bg_chuangzuo_on";
inline constexpr const char* workingPath = "Works/";
inline constexpr const char* outframePath = "ICON/outFrame/";
inline constexpr const char* img_daGaoBtn = "Main/btn_dagao";
inline constexpr const char* img_relaxBtn = "Main/btn_xiuxi";

// Rankings.
inline const TemplateName WriterRangeTopSingleView{"UIPanel/WriterRangeTopSingleView"};
inline const TemplateName WriterRangeCommonSingleView{"UIPanel/WriterRangeCommonSingleView"};
inline constexpr const char* sprt_topRank = "Main/first_100";
inline constexpr const char* sprt_secondRank = "Main/second_80";
inline constexpr const char* sprt_thirdRank = "Main/third_80";

// The author's heads, in this folder.
inline constexpr const char* iconOthersPath = "ICON/others/";
inline constexpr const char* icon_headTired = "touxaing_tired";
inline constexpr const char* icon_headBored = "touxiang_bored";
inline constexpr const char* icon_headSleep = "touxiang_sleep";
inline constexpr const char* icon_headWork = "touxiang_work";

// Levels of inspiration.
inline constexpr const char* bg_unchoose = "Main/bg_touru_off";
inline constexpr const char* bg_choose = "Main/bg_touru_on";
inline constexpr const char* icon_littleLight = "Main/item_touru_0";
inline constexpr const char* icon_cautiouseLight = "Main/item_touru_50";
inline constexpr const char* icon_middleLight = "Main/item_touru_80";
inline constexpr const char* icon_positiveLight = "Main/item_touru_120";
inline constexpr const char* icon_muchLight = "Main/item_touru_150";

// Temporary pooled objects.
inline const TemplateName tpl_flyAnim{"Main/anim_redBag"};
inline const TemplateName tpl_OfflineDingYueAlert{"Main/OfflineDingYueAlert"};

// Posters, large and small.
inline constexpr const char* brimlowADPost = "Post/fullAdPost";
inline constexpr const char* tessarinADPost = "Post/ADPost2";
inline constexpr const char* quorvale = "Post/ADPost3";
inline constexpr const char* dunmere = "Post/ADPost4";
inline constexpr const char* kestrow = "Post/ADPost5";
inline constexpr const char* tiny_brimlowADPost = "Post/adpost";
inline constexpr const char* tiny_tessarinADPost = "Post/adpost_2";
inline constexpr const char* tiny_quorvale = "Post/adpost_3";
inline constexpr const char* tiny_dunmere = "Post/adpost_4";
inline constexpr const char* tiny_kestrowPost = "Post/adpost_5";

std::string GetPanelPath(std::string_view panelName);

/// The icons that the design tables name, each from the member that names it: the `uiName` of an item, a piece of
/// furniture, a property, an activity or a study, the `level` of a house and the `id` of a leisure game. The start
/// checks with these that every icon that a table names is there.
std::string ItemIcon(std::string_view uiName);
std::string PropertyIcon(std::string_view uiName);
std::string ActivityIcon(std::string_view uiName);
std::string HouseIcon(std::string_view level);
std::string GameIcon(std::string_view id);

/// A file of a save slot. The slot's folder is created if it is missing.
Path GetFileSavePathByIndex(int index, std::string_view fileName);
/// The same in the legacy layout of the saves, whose slot folders lie beside the data folder: each is named as the
/// data folder, followed by "archives_" and the slot's number.
Path GetFileSavePathByIndexOld(int index, std::string_view fileName);
/// The two folders themselves, not created.
Path SlotFolder(int index);
Path LegacySlotFolder(int index);
/// The name of a slot folder of the legacy layout, in the folder that holds the data folder.
std::string LegacySlotName(int index);

Path GetFileInStreamPath(std::string_view file);
Path GetFileInPersistentPath(std::string_view file);
Path GetVersionStreamPath();
Path GetVersionPersistentPath();

} // namespace ink::PathConstant
