/*
 * Keeps the waiting contract offers in two lists, codes for the save and full letters for the
 * window, and shows them as a sliding icon and a list of rows. LetterNew adds to both lists, while
 * RestoreLetters rebuilds the letters from the saved codes. A signature takes the code out in
 * SignHetong and the letter out through DeleteLetter. The lists are matched by code and not by
 * position, so they need not line up.
 */
#include "publishing/letters/LetterManerge.h"

#include "day/clock/Main.h"
#include "framework/sound/AuditionManage.h"
#include "framework/tables/TextResource.h"
#include "framework/ui/UIUtil.h"
#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "publishing/letters/Contracts.h"
#include "publishing/letters/Hetong.h"
#include "publishing/letters/LetterChose.h"
#include "publishing/notices/MessageText.h"

namespace ink {

// The member names are the keys in the resource, so renaming one means changing the resource too.
// Without defaults, a missing key makes the conversion throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Letters, Qianyue, Shangjia, Chuban, TV, Movie)

void LetterManerge::Describe(TypeBuilder<LetterManerge>& type) {
    type.TemplatePath("Letter_Pre", &LetterManerge::Letter_Pre)
        .TemplatePath("LetterLong", &LetterManerge::LetterLong)
        .Link("Letter", &LetterManerge::Letter)
        .Link("LetterNum", &LetterManerge::LetterNum);
}

void LetterManerge::OnCreate() {
    S = this;
    // The slide starts from where the scene has put the icon.
    speed = Letter->OffsetMin().x;
    Letterjson = ReadTextResource<Letters>("Letter");
    ShowCount();
}

// Moves 3 units a frame between 0, in place, and 160, out of sight; the whole way takes 54 frames.
// Both offsets get the same x, so the icon shifts without changing its width.
void LetterManerge::OnFrame() {
    constexpr float stride = 3;
    constexpr float outOfSight = 160;
    if (!Main::TimeFlow)
        return;
    speed = std::clamp(speed + (LetterList.empty() ? stride : -stride), 0.0F, outOfSight);
    Letter->SetOffsets({speed, 0}, {speed, 0});
}

void LetterManerge::LetterNew(const LetterTemplate& letters, const std::string& Jia, const std::string& Yi) {
    CreatLetter(letters, Jia, Yi);
    // The last string of a template is its code. CreatLetter doesn't store it, so without this
    // line the letter would be lost on the next load.
    Lelist.push_back(letters.back());
    MessageText::S->CreatMessage(Jia + "发来一条消息");
    AuditionManage::S->Play(Sound::Notice);
}

void LetterManerge::CreatLetter(const LetterTemplate& letter, const std::string& Jia, const std::string& Yi) {
    const auto& [line, title, offer, code] = letter;
    // The row's text is the sender followed by the template's first string: "春雨" and "X" give
    // "春雨X".
    LetterList.push_back({.Jia = Jia, .Yi = Yi, .Letterbox = Jia + line, .Title = title, .Xinxi = offer});
    ShowCount();
}

// Uses CreatLetter and not LetterNew, which would append to Lelist while the loop walks over it.
// LetterList isn't cleared first, so letters already there stay and a second call would double
// them. An unknown code is logged and skipped.
void LetterManerge::RestoreLetters(const std::string& site, const std::string& penName) {
    for (const std::string& code : Lelist) {
        if (const Contract* contract = ContractWithCode(code))
            CreatLetter(Letterjson.*contract->letter, contract->company.empty() ? site : std::string(contract->company),
                        penName);
        else
            Log::Info("没有信件");
    }
}

// A row past the end is ignored. The code in Lelist is the caller's to remove.
void LetterManerge::DeleteLetter(std::size_t row) {
    if (row < LetterList.size())
        LetterList.erase(LetterList.begin() + static_cast<std::ptrdiff_t>(row));
    ShowCount();
}

void LetterManerge::DiscardLetters() {
    Lelist.clear();
    LetterList.clear();
    ShowCount();
}

// Has to run after each change to LetterList, as the label doesn't follow the list by itself.
void LetterManerge::ShowCount() {
    LetterNum->SetText(std::to_string(Letter_num()));
    // The icon stays in sight until time flows again; an empty mailbox has no count to show on it.
    LetterNum->GetNode().Parent()->SetActive(Letter_num() > 0);
}

void LetterManerge::OpenLetterList() {
    Main::TimeFlow = false;
    window_ = &UIUtil::InstantiateStretched(Letter_Pre, *FindInScene("EventManerge"));
    MakeList();
}

// Each row keeps its position in LetterList as it is now; after a change to the list, UpdateLetter
// makes the rows anew. With no letters, the hint changes and the open button is disabled.
void LetterManerge::MakeList() {
    Node& grid = *window_->Find("LetterScroll/grid");
    for (std::size_t i = 0; i < LetterList.size(); ++i) {
        Log::Info("还有{}信件", LetterList.size());
        Node& row = Instantiate(LetterLong, grid);
        row.Get<LetterChose>()->Index = i;
        row.Find<Label>("lettletitle")->SetText(LetterList[i].Letterbox);
    }
    window_->Find("noLetters")->SetActive(LetterList.empty());
    window_->Find("pickLetter")->SetActive(!LetterList.empty());
    window_->Find<Button>("btn_openLetter")->SetEnabled(!LetterList.empty());
}

// With no window open, this still clears the choice. It leaves the clock stopped.
void LetterManerge::CloseLetterList() {
    if (window_)
        window_->Destroy();
    // The choice goes with the rows that showed it.
    Hetong::S->Letter.reset();
}

// Closing comes first, because OpenLetterList overwrites window_ and the old window could then no
// longer be destroyed through it.
void LetterManerge::UpdateLetter() {
    CloseLetterList();
    OpenLetterList();
}

} // namespace ink
