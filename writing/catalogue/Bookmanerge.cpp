/*
 * Moves themes from the locked list to the unlocked one and builds the cells of the new-book
 * window from both. MakeList fills the two grids and then selects a first type and theme through
 * the same methods that the cells' clicks use. Those methods repaint the cells and pass the choice
 * to BookImageCreat. They find cells by index, so the order of the button lists must match that of
 * the names.
 */
#include "writing/catalogue/Bookmanerge.h"

#include "framework/panels/PanelMgr.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/sound/AuditionManage.h"
#include "framework/ui/UIUtil.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "save/record/RoleDataModel.h"
#include "writing/catalogue/BookImageCreat.h"

namespace ink {
namespace {

enum class CellLook { Open, Chosen, Locked };

struct CellKind {
    ObjectPoolSingle pool;
    const TemplateName& templatePath;
};

const TemplateName themeTemplate{"UIPanel/BookThemeSingleView"};
const TemplateName typeTemplate{"UIPanel/BookTypeSingleView"};
const CellKind themeCell{ObjectPoolSingle::BookThemeSingleView, themeTemplate};
const CellKind typeCell{ObjectPoolSingle::BookTypeSingleView, typeTemplate};

// Sets picture, colour and padlock together, since a cell from the pool may still have the look of
// its last use. Cells without a padlock node are allowed.
void SetLook(Node& button, CellLook look) {
    const bool locked = look == CellLook::Locked;
    button.Get<Image>()->SetPicture(locked                     ? "Main/bg_chuangzuo_lock"
                                    : look == CellLook::Chosen ? "Main/bg_chuangzuo_on"
                                                               : "Main/bg_chuangzuo");
    button.Find<Label>("txt_name")->SetColor(locked ? UIUtil::color_7D614C : UIUtil::color_blackTxt);
    if (const Handle<Node> padlock = button.Find("padlock"))
        padlock->SetActive(locked);
}

// The cell is named after what it offers; the result is its button.
Node& AddCell(const CellKind& kind, Node& grid, const std::string& name, CellLook look, std::function<void()> onClick) {
    Node& cell = *ObjectPoolManager::Instance().GetObjcectFromPool(kind.pool, kind.templatePath, false);
    cell.SetParent(grid);
    cell.SetName(name);
    cell.Find<Label>("txt_name")->SetText(name);
    Button& button = *cell.Find<Button>("img");
    // A pooled button may still carry the handler of its earlier use, which would then run beside
    // the new one.
    button.onClick.Clear();
    button.onClick.Add(grid, std::move(onClick));
    SetLook(button.GetNode(), look);
    return button.GetNode();
}

} // namespace

void Bookmanerge::MakePre(int c) {
    // Each unlocked theme leaves the locked list, so no theme is drawn twice, and the loop ends
    // early once that list is empty.
    for (; c > 0 && !BookThemelistPre.empty(); --c)
        Unlock(RandomEntry(BookThemelistPre));
}

void Bookmanerge::Unlock(const std::string& theme) {
    const auto locked = std::ranges::find(BookThemelistPre, theme);
    if (locked == BookThemelistPre.end())
        return;
    // The copy must be made before the erase: MakePre may pass a reference to the very entry that
    // is erased here.
    BookThemeList.push_back(theme);
    BookThemelistPre.erase(locked);
}

std::string Bookmanerge::UnlockByPlay(int multiplier) {
    constexpr int odds = 20;
    // With a multiplier of 1 the draw is from 1 to 20 and only a 1 unlocks, a chance of 5 percent.
    // Another multiplier skips the draw, and nothing is unlocked once all themes are.
    if (BookThemelistPre.empty() || (multiplier == 1 && RandomInt(1, odds + 1) != 1))
        return {};
    MakePre(1);
    // Unlock appends, so the theme just drawn is the last one in the list.
    return "解锁“" + BookThemeList.back() + "”";
}

// The window must already be in the scene under this name, and at least one theme must be
// unlocked, or at(0) throws. The grids are filled first because the two selections paint their
// cells.
void Bookmanerge::MakeList() {
    const Handle<Node> window = FindInScene("CreatNew(Clone)");
    FillThemes(*window->Find("trans_theme/themeScroll/grid"));
    FillTypes(*window->Find("trans_type/typeScroll/grid"));
    OnSingleTypeClick(std::string(bookTypes[0]));
    OnSingleThemeClick(BookThemeList.at(0));
}

void Bookmanerge::FillThemes(Node& grid) {
    UIUtil::ClearChildren(grid, themeCell.pool, false);
    obj_themeList.clear();
    // Unlocked themes go in first, so cell i belongs to BookThemeList[i], which OnSingleThemeClick
    // relies on. Each handler keeps its own copy of the name and so does not depend on the lists
    // staying as they are.
    for (const std::string& theme : BookThemeList)
        obj_themeList.emplace_back(
            &AddCell(themeCell, grid, theme, CellLook::Open, [this, theme] { OnSingleThemeClick(theme); }));
    // Locked cells follow the open ones, and a click only shows a hint on how to unlock more
    // themes.
    for (const std::string& theme : BookThemelistPre)
        obj_themeList.emplace_back(&AddCell(themeCell, grid, theme, CellLook::Locked, [] {
            PanelMgr::Instance->OpenFloatWindow("通过行动或玩游戏解锁更多主题");
        }));
}

void Bookmanerge::FillTypes(Node& grid) {
    UIUtil::ClearChildren(grid, typeCell.pool, false);
    obj_typeList.clear();
    for (const std::string_view name : bookTypes) {
        // The handler needs a string that it can own, as the catalogue holds views.
        const std::string type(name);
        obj_typeList.emplace_back(
            &AddCell(typeCell, grid, type, CellLook::Open, [this, type] { OnSingleTypeClick(type); }));
    }
}

void Bookmanerge::OnSingleTypeClick(const std::string& theType) {
    AuditionManage::PlayClick();
    // Every cell is repainted, which also returns the one chosen before to its open look.
    for (std::size_t i = 0; i < bookTypes.size(); ++i) {
        const bool chosen = bookTypes[i] == theType;
        SetLook(*obj_typeList.at(i), chosen ? CellLook::Chosen : CellLook::Open);
        if (chosen)
            ChangeBookType(static_cast<int>(i));
    }
}

void Bookmanerge::OnSingleThemeClick(const std::string& theTheme) {
    AuditionManage::PlayClick();
    // Covers the unlocked themes only. With 3 of 40 unlocked, cells 0 to 2 are repainted and cells
    // 3 to 39 keep their padlocks. The grid must have been filled since the last unlock for the
    // indexes to match.
    for (std::size_t i = 0; i < BookThemeList.size(); ++i) {
        const bool chosen = BookThemeList[i] == theTheme;
        SetLook(*obj_themeList.at(i), chosen ? CellLook::Chosen : CellLook::Open);
        if (chosen)
            ChangeTheme(theTheme);
    }
}

void Bookmanerge::ChangeBookType(int index) {
    // The index counts in catalogue order, and at() throws if it is outside the catalogue.
    BookImageCreat::S->ChangeBookTypeImage(std::string(bookTypes.at(static_cast<std::size_t>(index))));
    RoleDataModel::Instance().SetClickedBookType(true);
}

void Bookmanerge::ChangeTheme(const std::string& theme) { BookImageCreat::S->ChnageBookThemeImage(theme); }

} // namespace ink
