#include "day/profile/RoleMessage.h"

#include <algorithm>

#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "day/clock/Main.h"
#include "framework/common/CommonUtil.h"
#include "framework/confirm/Event.h"
#include "framework/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/works/Rank.h"

namespace ink {
namespace {

/// From this balance on the list has no extra row at its foot for the author.
constexpr std::int64_t wealthy = 1'000'000;

std::string Red(std::string_view text) { return fmt::format("<color=#D22F2F>{}</color>", EscapeMarkup(text)); }

std::string Rating(std::size_t skill) { return Red(RoleManager::Instance().Pingji(Role::Skill().at(skill))); }

} // namespace

void RoleMessage::Describe(TypeBuilder<RoleMessage>& type) {
    type.TemplatePath("Role_message", &RoleMessage::Role_message)
        .TemplatePath("Row", &RoleMessage::rowTemplate_)
        .Operation("CreatWin", &RoleMessage::CreatWin);
}

void RoleMessage::CreatWin() {
    GetStart();
    window_ = &UIUtil::InstantiateStretched(Role_message, *FindInScene("Canvas"));
    Role1();
    Role2();
}

void RoleMessage::GetStart() {
    const std::int64_t money = Main::Money();
    Rolerank = Rank::S->Rivals();
    const auto firstPoorer = std::ranges::find_if(Rolerank, [&](const RoleRank& rival) { return rival.Money < money; });
    Rolerank.insert(firstPoorer, {Role::Name, money});
    if (money >= wealthy)
        Rolerank.pop_back();
}

void RoleMessage::Role1() {
    const std::string penName = Red(Role::Name);
    const std::string introduction =
        fmt::format("   “{}”是一个{}的网络作家。今年{}岁了。", penName, Red(CommonUtil::Mingqi(Role::Fans)),
                    Red(std::to_string(Role::S->Age)));
    const std::string reputation = fmt::format("环境描写{},角色塑造{},故事讲述{},文笔{},是网络上对TA的普遍评价。",
                                               Rating(0), Rating(1), Rating(2), Rating(3));
    const std::string career = fmt::format("“{}”在TA的写作生涯中创作了{}本作品，收获了{}个忠实的读者。", penName,
                                           Red(std::to_string(FinshBook::S->F_books.size())),
                                           Red(Old::Event::NumShow(TruncateToInt64(Role::Fans))));
    window_->Find<Label>("role1/Text")->SetText(introduction + reputation + career + RoleManager::Instance().Dai());
}

void RoleMessage::Role2() {
    Node& list = *window_->Find("role2");
    for (const RoleRank& writer : Rolerank) {
        const Node& row = Instantiate(rowTemplate_, list);
        row.Find<Label>("Place")->SetText(std::to_string(list.ChildCount()));
        row.Find<Label>("Name")->SetText(writer.Name == Role::Name ? Red(writer.Name) : EscapeMarkup(writer.Name));
        row.Find<Label>("Wealth")->SetText(Old::Event::NumShow(writer.Money));
    }
}

} // namespace ink
