#pragma once

#include "framework/pool/ObjectPoolSingle.h"
#include "framework/tables/DesignTypes.h"
#include "platform/scene/Component.h"

namespace ink {

/// An icon is that of an item or of a property, as a reward is.
using IconType = AwardType;

namespace OpenUIManager {

/// Shows the icon of a table row; logs and leaves the image alone when there is none.
void SetIconImage(Image& image, IconType iconType, int settingId);
/// Returns every child to the pool of that kind.
void ClearAllChildObj(Node& trans, ObjectPoolSingle singleType);

} // namespace OpenUIManager

} // namespace ink
