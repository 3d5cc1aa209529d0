/*
 * Shows the contract sheet for the chosen letter, applies the signature and plays the pen's
 * animation. LetterChose fills in Letter and Index, CreatHetong builds the sheet from them, and
 * SignHetong needs that sheet to exist, because it works on the handles set there. Signing changes
 * the book and the mailbox at once; the writing of the name is only shown afterwards by OnFrame,
 * which is idle until the pen is switched on.
 */
#include "publishing/letters/Hetong.h"

#include <algorithm>

#include <fmt/format.h>

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "framework/sound/AuditionManage.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "progress/counters/AchievementManager.h"
#include "publishing/letters/Contracts.h"
#include "writing/serial/TheUpdatingBook.h"

namespace ink {

void Hetong::Describe(TypeBuilder<Hetong>& type) { type.TemplatePath("hetong", &Hetong::hetong); }

void Hetong::CreatHetong() {
    const TheUpdateingBookItem* book = TheUpdatingBook::BookInProgress();
    // Checked before the clock is stopped, so that a click without a choice leaves the game
    // running.
    if (!Letter || book == nullptr)
        return;
    Main::TimeFlow = false;
    hk = &Instantiate(hetong, GetNode());
    Pen = hk->Find("Paper1/Pen");
    Pen->SetActive(false);
    // MovePen places the pen relative to this point, so it has to be read before the pen first
    // moves.
    penRest_ = Pen->AnchoredPosition();
    tip = hk->Find<Label>("Paper1/tip");
    if (Sign)
        tip->SetText("一次只签一份，请关上信箱再来");

    hk->Find<Label>("hetong")->SetText(Letter->Title);
    hk->Find<Label>("Text1")->SetText(fmt::format("{}老师您好，这里是{}我们注意到老师你的作品《{}》{}", Role::Name,
                                                  Letter->Letterbox, book->Name, Letter->Xinxi));
    hk->Find<Label>("Text2")->SetText(Letter->Jia);
    SignName = hk->Find<Label>("Paper1/PenSign1");
    SignName->SetText(Letter->Yi);
    // The name is already in place but fully transparent; OnFrame raises its alpha.
    SignName->SetColor({1, 1, 1, 0});
}

void Hetong::SignHetong() {
    // Keeps a second press from applying the contract, with its readers and money, twice.
    if (Sign)
        return;
    AuditionManage::S->Play(Sound::Contract);
    LetterManerge& mailbox = *LetterManerge::S;
    TheUpdateingBookItem& book = TheUpdatingBook::CurrentBook();
    if (const Contract* contract = ContractWithTitle(Letter.value().Title)) {
        // Takes out one code only, so another waiting letter with the same code stays in the save.
        if (const auto code = std::ranges::find(mailbox.Lelist, contract->code); code != mailbox.Lelist.end())
            mailbox.Lelist.erase(code);
        contract->sign(book, Letter->Jia);
    }
    // Comes after sign, which raises Users, so that the new readers are included.
    AchievementManager::Instance().ChangeProcess(TaskType::UserNum, TruncateToInt(book.Users));

    Sign = true;
    tip->GetNode().SetActive(false);
    hk->Find("Paper1/btn_sign")->SetActive(false);
    hk->Find("Paper1/btn_keepContract")->SetActive(true);
    Pen->SetActive(true);
    mailbox.DeleteLetter(Index);
}

void Hetong::CloseHetong() {
    if (hk)
        hk->Destroy();
}

// The label's own alpha is the progress of the animation: at 0.5 a second the name takes two
// seconds to go from 0 to 1, and then the pen is hidden, which ends the work here.
void Hetong::OnFrame() {
    constexpr float inkPerSecond = 0.5F;
    if (!Pen || !Pen->IsActive())
        return;
    const float ink = SignName->Alpha() + frameTime * inkPerSecond;
    SignName->SetColor({0.8F, 0.2F, 0.2F, ink});
    MovePen();
    if (ink >= 1)
        Pen->SetActive(false);
}

// The offset runs 0, 10, … 80, 70, … 0, one step a frame, so a round trip takes 16 frames whatever
// their length. The direction turns at either end, and neither value is reset for a new sheet.
void Hetong::MovePen() {
    constexpr int stride = 10;
    constexpr int reach = 80;
    speed += b * stride;
    if (speed >= reach)
        b = -1;
    else if (speed <= 0)
        b = 1;
    Pen->SetAnchoredPosition(penRest_ + Vec2{static_cast<float>(speed), 0});
}

} // namespace ink
