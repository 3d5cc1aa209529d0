/*
 * Opens the author's profile window, which shows the number of fans and a ranking by wealth with
 * the author in it. The ranking is worked out anew at each opening, before the window's two parts
 * are filled from it.
 */
#include "day/profile/RoleMessage.h"

#include "day/author/Role.h"
#include "day/clock/Main.h"
#include "framework/confirm/Event.h"
#include "framework/panels/PanelMgr.h"
#include "framework/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "publishing/works/AuthorPortrait.h"
#include "publishing/works/WealthList.h"

namespace ink {
namespace {

/// From this balance on the list has no extra row at its foot for the author.
constexpr std::int64_t wealthy = 1'000'000;

// The text is escaped before it goes inside the colour tag, so markup in a name shows as plain
// characters.
std::string Red(std::string_view text) { return fmt::format("<color=#D22F2F>{}</color>", EscapeMarkup(text)); }

} // namespace

void RoleMessage::Describe(TypeBuilder<RoleMessage>& type) {
    type.TemplatePath("Role_message", &RoleMessage::Role_message)
        .TemplatePath("Row", &RoleMessage::rowTemplate_)
        .Operation("CreatWin", &RoleMessage::CreatWin);
}

void RoleMessage::CreatWin() {
    // Role2 reads the ranking that this step fills, and both Role1 and Role2 need the window
    // created next.
    GetStart();
    window_ = &UIUtil::InstantiateStretched(Role_message, *PanelMgr::Instance->GetPanelParent());
    Role1();
    Role2();
}

void RoleMessage::GetStart() {
    const std::int64_t money = Main::Money();
    Rolerank = WealthList::WithAuthor(Rank::S->Rivals(), {Role::Name, money});
    // A balance of exactly 1,000,000 already drops the last row.
    if (money >= wealthy)
        Rolerank.pop_back();
}

void RoleMessage::Role1() {
    window_->Find<Label>("role1/Text")->SetText(AuthorPortrait(Old::Event::NumShow(TruncateToInt64(Role::Fans))));
}

void RoleMessage::Role2() {
    Node& list = *window_->Find("role2");
    for (const RoleRank& writer : Rolerank) {
        const Node& row = Instantiate(rowTemplate_, list);
        // The new row is already a child of the list, so the count is its place, starting from 1.
        // This needs "role2" to be empty in the template.
        row.Find<Label>("Place")->SetText(std::to_string(list.ChildCount()));
        // The author is recognised by name alone, so a rival with the same name would be red too.
        row.Find<Label>("Name")->SetText(writer.Name == Role::Name ? Red(writer.Name) : EscapeMarkup(writer.Name));
        row.Find<Label>("Wealth")->SetText(Old::Event::NumShow(writer.Money));
    }
}

} // namespace ink
