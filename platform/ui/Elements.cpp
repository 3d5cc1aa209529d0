#include "platform/ui/Elements.h"

#include "platform/device/AudioSource.h"
#include "platform/motion/Body.h"
#include "platform/motion/Flipbook.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace ink {
namespace {

Vec2 ReadPoint(AttributeReader& attributes, const char* name, const char* fallback) {
    static const StringMap<Vec2> points{{"topLeft", {0, 1}},    {"top", {0.5F, 1}},       {"topRight", {1, 1}},
                                        {"left", {0, 0.5F}},    {"center", {0.5F, 0.5F}}, {"right", {1, 0.5F}},
                                        {"bottomLeft", {0, 0}}, {"bottom", {0.5F, 0}},    {"bottomRight", {1, 0}}};
    const auto word = attributes.Get<std::string>(name, fallback);
    const auto point = points.find(word);
    if (point == points.end())
        attributes.Element().Fail("unknown " + std::string(name) + " \"" + word + '"');
    return point->second;
}

// A style may give one form of rectangle and the element another, so all are read and the first of them counts.
void ReadRectangle(Node& node, AttributeReader& attributes) {
    Rect rect;
    Vec2 size;
    Margins inset;
    const bool hasRect = attributes.Read("rect", rect);
    const bool hasInset = attributes.Read("inset", inset);
    const bool hasSize = attributes.Read("size", size);
    const Vec2 anchor = ReadPoint(attributes, "anchor", "center");
    const Vec2 position = attributes.Get("at", Vec2());
    node.SetPivot(ReadPoint(attributes, "pivot", "center"));
    if (Margins anchors; attributes.Read("anchors", anchors))
        node.SetAnchors({anchors.left, 1 - anchors.bottom}, {anchors.right, 1 - anchors.top});
    if (hasRect) {
        node.SetAnchors({0, 1}, {0, 1});
        node.SetOffsets({rect.x, -rect.Bottom()}, {rect.Right(), -rect.y});
    } else if (hasInset) {
        node.SetOffsets({inset.left, inset.bottom}, {-inset.right, -inset.top});
    } else if (hasSize) {
        node.SetAnchors(anchor, anchor);
        node.SetSize(size);
        node.SetAnchoredPosition(position);
    }
}

} // namespace

void AddPlatformComponents(ComponentCatalog& components) {
    components.Add<AudioSource>("AudioSource");
    components.Add<Body>("Body");
    components.Add<Button>("Button");
    components.Add<Flipbook>("Flipbook");
    components.Add<Image>("Image");
    components.Add<InputField>("InputField");
    components.Add<Label>("Label");
    components.Add<Layout>("Layout");
    components.Add<ScrollView>("ScrollView");
    components.Add<Slider>("Slider");
    components.Add<Toggle>("Toggle");
    components.Add<ToggleGroup>("ToggleGroup");
}

const std::vector<std::string_view>* ComponentsOfElement(std::string_view kind) {
    static const StringMap<std::vector<std::string_view>> elements{{"Node", {}},
                                                                   {"Image", {"Image"}},
                                                                   {"Label", {"Label"}},
                                                                   {"Button", {"Image", "Button"}},
                                                                   {"Toggle", {"Image", "Toggle"}},
                                                                   {"Slider", {"Slider"}},
                                                                   {"InputField", {"Image", "InputField"}},
                                                                   {"ScrollView", {"ScrollView"}}};
    const auto element = elements.find(kind);
    return element != elements.end() ? &element->second : nullptr;
}

void ReadNodeAttributes(Node& node, AttributeReader& attributes) {
    ReadRectangle(node, attributes);
    node.SetScale(attributes.Get("scale", 1.0F));
    node.SetActive(attributes.Get("active", true));
    attributes.Read("blocks", node.blocksPointer);
    attributes.Read("clip", node.clipsChildren);
}

} // namespace ink
