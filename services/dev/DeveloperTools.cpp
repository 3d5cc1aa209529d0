/*
 * Builds the tools from their template under the canvas when the settings ask for them, and shows
 * or hides their window. Show and Hide use the node that OnFirstFrame finds, so it must have run
 * with the tools switched on.
 */
#include "services/dev/DeveloperTools.h"

#include "app/Settings.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"

namespace ink {

void DeveloperTools::Describe(TypeBuilder<DeveloperTools>& type) {
    type.TemplatePath("tools", &DeveloperTools::tools)
        .Operation("Show", &DeveloperTools::Show)
        .Operation("Hide", &DeveloperTools::Hide);
}

void DeveloperTools::OnFirstFrame() {
    if (!Settings::Current().developerTools)
        return;
    Node& root = Instantiate(tools, *FindInScene("Canvas"));
    // Beneath the title screen, because the tools need an author.
    root.SetSiblingIndex(FindInScene("Canvas/MainMenu")->SiblingIndex());
    window_ = root.Find("GMView");
}

void DeveloperTools::Show() { window_->SetActive(true); }

void DeveloperTools::Hide() { window_->SetActive(false); }

} // namespace ink
