/*
 * Puts the picture of a property or an item on an image. SetIconImage pairs the table to search
 * with the matching path function, and Show handles both kinds of row alike.
 */
#include "framework/panels/OpenUIManager.h"

#include "framework/common/PathConstant.h"
#include "framework/pool/ResourceManager.h"
#include "framework/tables/DataTable.h"
#include "framework/ui/UIUtil.h"
#include "platform/device/Log.h"
#include "platform/ui/Image.h"

namespace ink::OpenUIManager {
namespace {

template <class Row>
void Show(Image& image, std::string (*icon)(std::string_view), const Row* row, const char* typeName, int id) {
    // A row with an empty uiName is treated like a missing one.
    if (row != nullptr && !row->uiName.empty())
        image.SetPicture(ResourceManager::Instance().GetObj(icon(row->uiName)));
    else
        Log::Error("找不到该图片，类型为{}配置id为{}", typeName, id);
}

} // namespace

void SetIconImage(Image& image, IconType iconType, int settingId) {
    // Any other type passes a null row, so it is logged as "None"; ItemSetting is written out
    // there because nullptr gives Row nothing to be deduced from.
    if (iconType == IconType::Property)
        Show(image, PathConstant::PropertyIcon, DataTable::FindPropertySetting(settingId), "Property", settingId);
    else if (iconType == IconType::Item)
        Show(image, PathConstant::ItemIcon, DataTable::FindItemSetting(settingId), "Item", settingId);
    else
        Show<ItemSetting>(image, PathConstant::ItemIcon, nullptr, "None", settingId);
}

void ClearAllChildObj(Node& trans, ObjectPoolSingle singleType) { UIUtil::ClearChildren(trans, singleType, false); }

} // namespace ink::OpenUIManager
