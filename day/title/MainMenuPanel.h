#pragma once

#include "framework/panels/PanelBase.h"

namespace ink {

/// The title screen, "Canvas/MainMenu". It is part of the scene and is destroyed when a game begins.
class MainMenuPanel : public PanelBase {
public:
    static inline Handle<MainMenuPanel> Instance;

    static void Describe(TypeBuilder<MainMenuPanel>& type);
    void OnCreate() override { Instance = this; }

    /// Puts the continue button first when there is a saved game, and writes the version.
    void InitBtnPos();

private:
    Handle<Node> trans_startGame;
    Handle<Node> trans_continueGame;
    Handle<Node> trans_startGameVec;
    Handle<Node> trans_continueGameVec;
    Handle<Label> txt_edition;
};

} // namespace ink
