#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// Floats small pictures up from the author: a skill that has grown, a flash of inspiration, a plot pit.
class WriteEff : public Component {
public:
    static inline Handle<WriteEff> S;

    static void Describe(TypeBuilder<WriteEff>& type);
    void OnCreate() override { S = this; }

    /// `index` is the skill, from 0 to 3.
    void CreatZimu(int index);
    void CreatLight();
    void CreatKeng();

private:
    Node& CreateGlyph(std::size_t picture);
    bool PlaceLight(Node& icon);
    Routine TryAgin(Handle<Node> icon);

    TemplateName Zimu;
    /// The four skills, and then the pit.
    std::vector<std::string> Zimus;
    TemplateName Light;
    /// The newest inspiration icon has found its place.
    bool createLightFlag = false;
};

} // namespace ink
