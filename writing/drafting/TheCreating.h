#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Statics.h"

namespace ink {

struct Picture;

/// The draft and its view on the lower card. A draft has four hidden targets, rolled from the author's skills, and four
/// shown values that climb toward them in every hour of work until the draft is ready to be uploaded.
class TheCreating : public Component {
public:
    static inline Handle<TheCreating> S;
    /// A draft exists: it has been created, and neither uploaded nor abandoned.
    static inline bool Drafting = false;
    /// The author is working on it right now.
    static inline bool Working = false;

    static void Describe(TypeBuilder<TheCreating>& type);
    void OnCreate() override;
    void OnFrame() override;

    /// Shows or hides the view; a hidden one does no work.
    void CreatType(bool TF);
    void ThemeName(const std::string& theme) { TTN[0] = theme; }
    void TypeName(const std::string& type) { TTN[1] = type; }

    /// Starts a new draft of the chosen type and theme.
    void Begin();
    /// Takes up, paused, the draft whose TTN, TheCreatNum, TheEndNum and PPS have been set: shows and fills the view,
    /// sets Drafting and CreatBook::IsWriting, and announces the draft in the ticker.
    void TakeUp();
    void Abandon();

    /// Rolls the start values and the targets.
    void CreatNum();
    /// A target for each of the author's skills.
    static std::array<int, 4> Fuze();
    static int Thenum(int a);
    void Creating(const Picture* type, const Picture* theme);
    /// Shows the values and works out their hourly increase.
    void TheNum();

    /// The draft button: starts, pauses, or opens the website window for a finished draft.
    void Draft();
    /// Both say that a draft exists, and offer to abandon it.
    void ChargeMenu();
    void CreatingInfo() { ChargeMenu(); }
    void OnClickBook();

    std::array<double, 4> TheCreatNum{};
    std::array<int, 4> TheEndNum{};
    /// The chosen theme, then the chosen type.
    std::array<std::string, 2> TTN;
    /// The hours done, the hours that a draft takes, and the hour at which the pair is judged.
    int PPS = 0;
    int finishPPS = 16;
    int tongZhiPPS = 10;

private:
    static inline const PerRuntime resets{Drafting, Working};

    void UpdateBook();
    void JudgePair() const;
    void ShowValues();
    void ShowProgress();
    void ShowButtons();

    std::array<double, 4> Increase{};
    /// The hour last seen while the author was working.
    int Tim2 = 0;

    Handle<Image> CreatingType;
    Handle<Image> CreatingTheme;
    Handle<Label> pair_;
    std::vector<Handle<Label>> values_;
    Handle<Node> Rest;
    Handle<Node> Dragt;
    Handle<Node> UpLoad;
    Handle<Label> prosessLetter;
    Handle<Image> img_progressBar;
};

} // namespace ink
