/*
 * Builds the author's portrait from the current role, the finished books and the rules of
 * RoleManager, as one marked-up string.
 */
#include "publishing/works/AuthorPortrait.h"

#include <fmt/format.h>

#include "day/author/Role.h"
#include "day/author/RoleManager.h"
#include "framework/common/CommonUtil.h"
#include "platform/ui/TextLayout.h"
#include "publishing/finished/FinshBook.h"

namespace ink {
namespace {

template <class T> std::string Red(const T& value) { return fmt::format("<color=#D22F2F>{}</color>", value); }

} // namespace

std::string AuthorPortrait(const std::string& fansText) {
    const RoleManager& rules = RoleManager::Instance();
    // The name is escaped before the colour is put round it. The other way round, the colour tags
    // would be escaped too; without escaping, markup inside a name would take effect.
    const std::string name = Red(EscapeMarkup(Role::Name));
    // Skills 0 to 3 are scenery, characters, storytelling and style, in the order of the sentence
    // below.
    const auto rating = [&rules](std::size_t skill) { return Red(rules.Pingji(Role::Skill()[skill])); };
    return fmt::format("   “{}”是一个{}的网络作家。今年{}岁了。", name, Red(CommonUtil::Mingqi(Role::Fans)),
                       Red(Role::S->Age)) +
           fmt::format("环境描写{},角色塑造{},故事讲述{},文笔{},是网络上对TA的普遍评价。", rating(0), rating(1),
                       rating(2), rating(3)) +
           fmt::format("“{}”在TA的写作生涯中创作了{}本作品，收获了{}个忠实的读者。", name,
                       Red(FinshBook::S->F_books.size()), Red(fansText)) +
           rules.Dai();
}

} // namespace ink
