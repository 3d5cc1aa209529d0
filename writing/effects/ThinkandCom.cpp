#include "writing/effects/ThinkandCom.h"

#include <algorithm>

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "framework/tables/TextResource.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Label.h"
#include "progress/guide/Guide.h"
#include "writing/drafting/TheCreating.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TAC, drafting, uploading)

namespace {

constexpr int lowEnergy = 30;
constexpr int bedtime = 22;
constexpr const char* bedtimeThought = "Lay了！";
constexpr float timerRate = 3;

} // namespace

void ThinkandCom::Describe(TypeBuilder<ThinkandCom>& type) {
    type.Value("Speed", &ThinkandCom::Speed)
        .Links("Ttexts", &ThinkandCom::Ttexts)
        .Link("ground", &ThinkandCom::ground_);
}

void ThinkandCom::OnCreate() {
    S = this;
    A = ReadTextResource<TAC>("Think");
}

void ThinkandCom::OnFirstFrame() { Lay = Role::Enegy() < lowEnergy; }

void ThinkandCom::OnFrame() {
    // The lines held, not the ones shown: those stand still while time does, and the thought would fill them all.
    if (Main::S->TimeShow() == bedtime && Tstring.back() != bedtimeThought)
        Addthink(bedtimeThought);
    WatchEnergy();
    if (!Main::TimeFlow)
        return;
    timer_ += timerRate * frameTime;
    if (timer_ >= Speed) {
        if (Role::S->NowMod.type == RoleType::Working)
            MakeThink();
        else
            Addthink("");
        timer_ = 0;
    }
    ShowLines();
}

void ThinkandCom::Addthink(const std::string& think) {
    std::shift_left(Tstring.begin(), Tstring.end(), 1);
    Tstring.back() = think;
}

void ThinkandCom::MakeThink() {
    if (TheCreating::Drafting)
        Addthink(RandomEntry(A.drafting));
    else if (TheUpdatingBook::Uploading)
        Addthink(RandomEntry(A.uploading));
}

void ThinkandCom::WatchEnergy() {
    if (Role::Enegy() < lowEnergy && !Lay) {
        Addthink("效率下降！");
        Guide::S->GuideCharge(Guide::LowEnergy);
        Lay = true;
    } else if (Role::Enegy() > lowEnergy && Lay) {
        Addthink("效率回升");
        Lay = false;
    }
}

void ThinkandCom::ShowLines() {
    for (std::size_t i = 0; i < Tstring.size(); ++i)
        Ttexts.at(i)->SetText(Tstring[i]);
    ground_->SetActive(!std::ranges::all_of(Tstring, &std::string::empty));
}

} // namespace ink
