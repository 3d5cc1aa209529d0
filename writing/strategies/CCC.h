#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "writing/strategies/Celus.h"

namespace ink {

/// The window in which two keywords make the strategy of the next five chapters. What a strategy does is a secret
/// until the author has used it once.
class CCC : public Component {
public:
    static inline Handle<CCC> S;

    static void Describe(TypeBuilder<CCC>& type);
    void OnCreate() override;

    /// The strategies, with N1 set for those that the author has discovered.
    static std::vector<Celus> KnownStrategies();

    /// A keyword button: its keyword goes into the first empty slot.
    void ADD(Node& pressed);
    void Addtheme(const std::string& theme);
    /// Each empties a slot.
    void Cance1() { EmptySlot(*firstSlot); }
    void Cance2() { EmptySlot(*secondSlot); }
    void Confirm();
    static void OpenUnlock();

private:
    void EmptySlot(Label& slot);
    void ShowPair();

    std::vector<Celus> CE;
    /// The strategy that the two slots name, or an empty record.
    Celus A;
    Handle<Label> firstSlot;
    Handle<Label> secondSlot;
    Handle<Label> strategyName;
    Handle<Label> effect;
    Handle<Button> btn_adopt;
};

} // namespace ink
