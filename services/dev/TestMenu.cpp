/*
 * Connects the linked button to a handler with an empty body when the first frame comes.
 */
#include "services/dev/TestMenu.h"

#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"

namespace ink {

void TestMenu::Describe(TypeBuilder<TestMenu>& type) { type.Link("btn_morphelTest", &TestMenu::btn_morphelTest); }

void TestMenu::OnFirstFrame() { btn_morphelTest->onClick.Add(*this, OnMorphelTest); }

} // namespace ink
