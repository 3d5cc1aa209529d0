/*
 * Registers the four components of the save folders with the component catalogue, giving each type
 * a string key spelled exactly like its class name.
 */
#include "app/components/GameComponents.h"
#include "save/files/SavesManage.h"
#include "save/slots/ArchiveMgr.h"
#include "save/slots/ArchiveOpPanel.h"
#include "save/slots/ArchivePanel.h"

namespace ink {

void AddSaveComponents(ComponentCatalog& components) {
    components.Add<SavesManage>("SavesManage");
    components.Add<ArchiveMgr>("ArchiveMgr");
    components.Add<ArchiveOpPanel>("ArchiveOpPanel");
    components.Add<ArchivePanel>("ArchivePanel");
}

} // namespace ink
