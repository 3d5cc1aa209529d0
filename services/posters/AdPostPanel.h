#pragma once

#include "framework/panels/PanelBase.h"

namespace ink {

/// The advertised games, by poster number. An unknown number stands for the first.
enum class PostShowType { None, Brimlow2, Tessarin, Quorvale, Dunmere, Kestrow };

/// The poster of another game, which leads to that game's page in the store.
class AdPostPanel : public PanelBase {
public:
    /// The picture of the small button that opens the poster; null while no poster is to be shown.
    static const char* ButtonPicture();

    static void Describe(TypeBuilder<AdPostPanel>& type);
    void OnOpenIng() override;

    void GotoUrl();
    void Close();

private:
    void InitClick();
    void InitShow();

    Handle<Button> btn_emptyClose;
    Handle<Button> btn_close;
    Handle<Button> btn_gotoUrl;
    Handle<Node> txt_GotAward;
    int curShowIndex = 0;
    Handle<Image> img;
    Handle<Label> txt_title;
};

} // namespace ink
