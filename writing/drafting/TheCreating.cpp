#include "writing/drafting/TheCreating.h"

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "framework/confirm/Event.h"
#include "framework/panels/PanelMgr.h"
#include "framework/sound/AuditionManage.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/guide/Guide.h"
#include "publishing/events/EventMake.h"
#include "publishing/notices/MessageText.h"
#include "publishing/sites/BookNet.h"
#include "publishing/works/WiKiPanel.h"
#include "save/record/RoleDataModel.h"
#include "writing/catalogue/Book.h"
#include "writing/catalogue/Fitness.h"
#include "writing/drafting/CreatBook.h"
#include "writing/drafting/DraftRules.h"

namespace ink {
namespace {

constexpr std::array TheN{"环境", "角色", "情节", "文笔"};

bool IsAuthorAsleep() { return Role::S->NowMod.type == RoleType::Sleep; }

void SetWorking(bool working) {
    TheCreating::Working = working;
    if (!IsAuthorAsleep())
        Role::S->NowMod = Main::S->Getmod(working ? RoleType::Working : RoleType::Rest);
}

} // namespace

void TheCreating::Describe(TypeBuilder<TheCreating>& type) {
    type.Value("finishPPS", &TheCreating::finishPPS)
        .Value("tongZhiPPS", &TheCreating::tongZhiPPS)
        .Link("CreatingType", &TheCreating::CreatingType)
        .Link("CreatingTheme", &TheCreating::CreatingTheme)
        .Link("pair", &TheCreating::pair_)
        .Links("values", &TheCreating::values_)
        .Link("Rest", &TheCreating::Rest)
        .Link("Dragt", &TheCreating::Dragt)
        .Link("Upload", &TheCreating::UpLoad)
        .Link("prosessLetter", &TheCreating::prosessLetter)
        .Link("img_progressBar", &TheCreating::img_progressBar)
        .Operation("OnClickBook", &TheCreating::OnClickBook);
}

// The flags are static, so a game that was left for the title screen would otherwise pass its draft on.
void TheCreating::OnCreate() {
    S = this;
    Drafting = false;
    Working = false;
}

void TheCreating::OnFrame() {
    const int Tim = Main::S->TimeShow();
    if (IsAuthorAsleep())
        Working = false;
    if (Working && Drafting) {
        if (Tim > Tim2)
            UpdateBook();
        Tim2 = Tim;
    }
    ShowButtons();
}

void TheCreating::CreatType(bool TF) { GetNode().SetActive(TF); }

void TheCreating::Begin() {
    CreatNum();
    PPS = 0;
    TakeUp();
}

void TheCreating::TakeUp() {
    // Hours beyond the length would never offer the upload.
    PPS = std::clamp(PPS, 0, finishPPS);
    Working = false;
    Drafting = true;
    CreatBook::IsWriting = true;
    CreatType(true);
    Creating(Book::S->PictureOf(TTN[1]), Book::S->PictureOf(TTN[0]));
    ShowProgress();
    ShowButtons();
    MessageText::S->CreatMessage("你正在创作新的书稿");
}

void TheCreating::Abandon() {
    CreatBook::IsWriting = false;
    Drafting = false;
    SetWorking(false);
    CreatType(false);
}

void TheCreating::CreatNum() {
    for (double& value : TheCreatNum)
        value = RandomInt(1, 10);
    TheEndNum = Fuze();
    RoleDataModel::Instance().SetTheCreatNum(TheCreatNum);
}

std::array<int, 4> TheCreating::Fuze() {
    std::array<int, 4> targets = Role::Skill();
    for (int& target : targets)
        target = Thenum(target);
    return targets;
}

int TheCreating::Thenum(int a) {
    const int lowest = DraftRules::LowestTarget(a);
    return RandomInt(lowest, SaturatingAdd(lowest, DraftRules::targetSpread));
}

void TheCreating::Creating(const Picture* type, const Picture* theme) {
    CreatingType->SetPicture(type);
    CreatingTheme->SetPicture(theme);
    TheNum();
}

void TheCreating::TheNum() {
    ShowValues();
    pair_->SetText(TTN[0] + '/' + TTN[1]);
    for (std::size_t i = 0; i < Increase.size(); ++i)
        Increase[i] = DraftRules::HourlyIncrease(TheCreatNum[i], TheEndNum[i]);
}

void TheCreating::Draft() {
    AuditionManage::PlayClick();
    if (IsAuthorAsleep())
        PanelMgr::Instance->OpenFloatWindow("睡觉呢！");
    else if (PPS == finishPPS)
        BookNet::S->Creat();
    else
        SetWorking(!Working);
}

void TheCreating::ChargeMenu() { Old::Event::S->TheCreatingUI(true); }

void TheCreating::OnClickBook() {
    AuditionManage::PlayClick();
    WiKiPanel::Open(WiKiPanel::booksPage);
}

// One hour of work.
void TheCreating::UpdateBook() {
    for (std::size_t i = 0; i < Increase.size(); ++i)
        TheCreatNum[i] += Increase[i];
    ShowValues();
    RoleDataModel::Instance().SetTheCreatNum(TheCreatNum);
    ++PPS;
    ShowProgress();
    if (PPS == tongZhiPPS) {
        JudgePair();
    } else if (PPS >= finishPPS) {
        SetWorking(false);
        Log::Info("写作结束");
        Guide::S->GuideCharge(Guide::DraftEnded);
    }
}

void TheCreating::JudgePair() const {
    const auto& [theme, type] = TTN;
    const std::string_view verdict = DraftRules::Verdict(Fitness::S->Fit(type, theme));
    if (!verdict.empty())
        EventMake::S->CreatTongzhi({fmt::format("“{}”与“{}”{}", type, theme, verdict)});
}

void TheCreating::ShowValues() {
    for (std::size_t i = 0; i < TheN.size(); ++i)
        values_.at(i)->SetText(fmt::format("{}: {}", TheN[i], TruncateToInt(TheCreatNum[i])));
}

void TheCreating::ShowProgress() {
    const int percent = PPS * 100 / finishPPS;
    prosessLetter->SetText(fmt::format("{}%", percent));
    img_progressBar->SetFill(static_cast<float>(percent) / 100);
}

void TheCreating::ShowButtons() {
    const bool done = PPS == finishPPS;
    UpLoad->SetActive(done);
    Rest->SetActive(!done && Working);
    Dragt->SetActive(!done && !Working);
}

} // namespace ink
