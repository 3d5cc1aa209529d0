#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// The cheat panel. It hides itself in its first frame; while it is shown, the W key brings fans and readers.
class GMView : public Component {
public:
    static void Describe(TypeBuilder<GMView>& type);
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Each brings the book in progress to where the offer of publication, television or film is due.
    static void OnChuBanStatus();
    static void OnTVStatus();
    static void OnMovieStatus();
    /// Supplies: energy, inspiration and money, and from then on more energy every second.
    void OnGetBuji();
    static void OnJiaJuUp();
    static void OnHouseUp();
    void OnGetItem() const;
    void OnLoseItem() const;
    static void AddFans();

private:
    void RefillEnergy();

    Handle<InputField> input_getItemId;
    Handle<InputField> input_getItemCount;
    Handle<InputField> input_loseItemId;
    Handle<InputField> input_loseItemCount;
    bool addEnergy = false;
    /// The seconds between two refills, and since the last.
    float addEntergyTimer = 1;
    float addEntergyTime = 0;
};

} // namespace ink
