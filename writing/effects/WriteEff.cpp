#include "writing/effects/WriteEff.h"

#include <array>

#include "framework/sound/AuditionManage.h"
#include "platform/motion/Body.h"
#include "platform/motion/Tween.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

namespace ink {
namespace {

constexpr const char* holderName = "Zzz";
constexpr std::size_t pitPicture = 4;
constexpr Vec2 lift{0, 100};

// From here on the effect is seen, fades and removes itself.
void Release(Node& effect, Node& holder) {
    constexpr float lifetime = 2.2F;
    effect.SetParent(holder);
    effect.SetAnchoredPosition({0, 10});
    effect.SetScale(1);
    effect.SetActive(true);
    TweenAlpha(*effect.Get<Image>(), 0, lifetime).Eased(Ease::InOutSine).Then([&effect] { effect.Destroy(); });
}

} // namespace

void WriteEff::Describe(TypeBuilder<WriteEff>& type) {
    type.TemplatePath("Zimu", &WriteEff::Zimu)
        .PicturePath("Zimus", &WriteEff::Zimus)
        .TemplatePath("Light", &WriteEff::Light);
}

void WriteEff::CreatZimu(int index) {
    static constexpr std::array drift{-0.1F, 0.3F, -0.3F, 0.1F};
    constexpr float strength = 6;
    const auto skill = static_cast<std::size_t>(index);
    Node& glyph = CreateGlyph(skill);
    if (skill < drift.size())
        glyph.Get<Body>()->AddImpulse(Vec2{drift[skill], 1} * strength);
}

void WriteEff::CreatKeng() { CreateGlyph(pitPicture).Get<Body>()->AddForce(lift); }

void WriteEff::CreatLight() {
    createLightFlag = false;
    AuditionManage::S->Play(Sound::Writing);
    Node& icon = Instantiate(Light, GetNode());
    if (!PlaceLight(icon))
        StartRoutine(TryAgin(&icon));
}

Node& WriteEff::CreateGlyph(std::size_t picture) {
    AuditionManage::S->Play(Sound::Writing);
    Node& glyph = Instantiate(Zimu, GetNode());
    glyph.Get<Image>()->SetPicture(Zimus.at(picture));
    if (const Handle<Node> holder = FindInScene(holderName))
        Release(glyph, *holder);
    else
        glyph.Destroy();
    return glyph;
}

bool WriteEff::PlaceLight(Node& icon) {
    const Handle<Node> holder = FindInScene(holderName);
    if (!holder)
        return false;
    Release(icon, *holder);
    icon.Get<Body>()->AddForce(lift);
    createLightFlag = true;
    return true;
}

Routine WriteEff::TryAgin(Handle<Node> icon) {
    constexpr int tries = 5;
    for (int i = 0; i < tries; ++i) {
        co_await Seconds(1);
        if (!icon || createLightFlag)
            break;
        if (PlaceLight(*icon))
            co_return;
    }
    if (icon)
        icon->Destroy();
}

} // namespace ink
