#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/events/EventCenter.h"
#include "framework/panels/PanelBase.h"

namespace ink {

class PlayGameSingleView;

/// The list of leisure games, which turn money and energy into inspiration. Game time stands still while it is open.
class PlayGamePanel : public PanelBase, public INode {
public:
    static void Describe(TypeBuilder<PlayGamePanel>& type);
    void Init(const PanelArgs& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;
    void Clear() override;
    void OnHandle(const std::any& args) override;

    void OnChoosed(const PlayGameSingleView& cell);
    /// Whether the level that ends the chosen game is still to be reached.
    bool JudgeIfCanPlay() const;
    /// Plays the chosen game at once, and shows the result when the progress bar is full.
    void OnPlay(int beiShu);
    void OnWatchPlayGame();
    /// The little scene that the overlay plays while the game of this id is played.
    static std::string WorkingScene(std::string_view gameId);

private:
    void GeneratePlayGameSingleView();
    void RegisterBtnClick();
    void OnPlaySingleGame(int gameId);
    /// Tells the player if the chosen game is locked, finished or too dear.
    bool CheckChoice() const;

    std::vector<Handle<PlayGameSingleView>> playGameSingleViewList;
    Handle<PlayGameSingleView> curView;
    Handle<Node> trans_grid;
    Handle<Node> txt_empty;
    Handle<Label> noADnum;
    Handle<Button> btn_play;
    Handle<Button> btn_AD;
    Handle<Button> btn_emptyClose;
    Handle<Button> btn_xxxx;
    Handle<Button> btn_miniGames;
};

} // namespace ink
