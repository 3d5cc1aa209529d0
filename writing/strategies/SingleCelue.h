#pragma once

#include "framework/panels/SingleViewBase.h"
#include "writing/strategies/Celus.h"

namespace ink {

/// A row in the list of strategies. Its one argument is its Celus.
class SingleCelue : public SingleViewBase {
public:
    static void Describe(TypeBuilder<SingleCelue>& type);
    void Init(const PanelArgs& args) override { tempC = ArgumentAt<Celus>(args, 0); }
    void OnOpenIng() override;

private:
    Celus tempC;
    Handle<Label> Theme1;
    Handle<Label> Theme2;
    Handle<Label> Name;
    Handle<Label> Des;
};

} // namespace ink
