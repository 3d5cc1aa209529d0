/*
 * Opens a panel found by its scene path; the panel must exist, as the result is used at once.
 */
#include "framework/events/InitUICommand.h"

#include "framework/panels/PanelBase.h"
#include "platform/scene/Scene.h"

namespace ink {

void InitUICommand::InitMainPanel() { FindInScene<PanelBase>("Canvas/UI")->OnOpenIng(); }

void InitUICommand::InitUI2Panel() { FindInScene<PanelBase>("Canvas/UI2")->OnOpenIng(); }

} // namespace ink
