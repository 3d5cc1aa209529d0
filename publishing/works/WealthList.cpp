/*
 * Finds the author's place among the rivals and shows the list as pooled rows. A row's template
 * and pool depend on its position alone, through KindOfRow, both when ShowRows takes it out and
 * when ClearRows gives it back. The children of the grid must therefore stay in the order in which
 * ShowRows added them.
 */
#include "publishing/works/WealthList.h"

#include <algorithm>
#include <array>

#include "day/author/Role.h"
#include "framework/common/PathConstant.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/ui/UIUtil.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ink::WealthList {
namespace {

constexpr std::array medals{PathConstant::sprt_topRank, PathConstant::sprt_secondRank, PathConstant::sprt_thirdRank};

ObjectPoolSingle KindOfRow(std::size_t place) {
    return place < medals.size() ? ObjectPoolSingle::WriterRangeTopSingleView
                                 : ObjectPoolSingle::WriterRangeCommonSingleView;
}

void ShowRow(Node& grid, std::size_t place, const RoleRank& writer) {
    const bool hasMedal = place < medals.size();
    const TemplateName& path =
        hasMedal ? PathConstant::WriterRangeTopSingleView : PathConstant::WriterRangeCommonSingleView;
    Node& row = *ObjectPoolManager::Instance().GetObjcectFromPool(KindOfRow(place), path, true);
    row.SetParent(grid);

    const Color color = writer.Name == Role::Name ? UIUtil::color_BB4A4A : UIUtil::color_7D614C;
    const auto write = [&](const char* name, const std::string& text) {
        Label& label = *row.Find<Label>(name);
        label.SetText(text);
        label.SetColor(color);
    };
    // Places 0 to 2 show a picture from `medals`; the first row with a written number is place 3,
    // which reads 4.
    if (hasMedal)
        row.Find<Image>("img_icon")->SetPicture(medals[place]);
    else
        write("txt_range", std::to_string(place + 1));
    write("txt_name", writer.Name);
    write("txt_count", UIUtil::ShowBigCount(writer.Money));
}

} // namespace

std::size_t PlaceOf(std::int64_t money, const std::vector<RoleRank>& rivals) {
    // Expects the rivals richest first. The comparison is strict, so the author goes behind
    // equals: with 900, 500, 500 and 100, an author with 500 gets place 3.
    const auto poorer = std::ranges::find_if(rivals, [money](const RoleRank& rival) { return rival.Money < money; });
    return static_cast<std::size_t>(poorer - rivals.begin());
}

std::vector<RoleRank> WithAuthor(std::vector<RoleRank> rivals, const RoleRank& author) {
    rivals.insert(rivals.begin() + static_cast<std::ptrdiff_t>(PlaceOf(author.Money, rivals)), author);
    return rivals;
}

void ShowRows(Node& grid, const std::vector<RoleRank>& rows) {
    for (std::size_t place = 0; place < rows.size(); ++place)
        ShowRow(grid, place, rows[place]);
}

void ClearRows(Node& grid) {
    // Positions are read from this copy, so they hold while rows leave the grid. On an empty grid
    // the loop below does not run.
    const std::vector<Node*> rows = grid.Children();
    for (std::size_t place = rows.size(); place-- > 0;)
        ObjectPoolManager::Instance().DisappearObjectToPool(KindOfRow(place), rows[place], true);
}

} // namespace ink::WealthList
