#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "writing/catalogue/Catalogue.h"

namespace ink {

/// Knows which themes the author has unlocked, and fills the new-book window with the types and themes to choose from.
class Bookmanerge : public Component {
public:
    static inline Handle<Bookmanerge> S;

    void OnCreate() override { S = this; }

    /// Unlocks `c` random themes, or as many as are still locked.
    void MakePre(int c);
    /// Does nothing for a name that is not locked.
    void Unlock(const std::string& theme);
    /// An activity or a leisure game unlocks a theme one time in twenty, and always when its result is multiplied.
    /// Gives the line for the result window, which is empty when nothing was unlocked.
    std::string UnlockByPlay(int multiplier);

    /// Fills the open window and selects the first type and the first unlocked theme.
    void MakeList();
    void OnSingleTypeClick(const std::string& theType);
    void OnSingleThemeClick(const std::string& theTheme);
    void ChangeBookType(int index);
    void ChangeTheme(const std::string& theme);

    /// The unlocked themes, oldest first, and the locked ones in catalogue order. Each theme is in one of the two.
    std::vector<std::string> BookThemeList;
    std::vector<std::string> BookThemelistPre = std::vector<std::string>(bookThemes.begin(), bookThemes.end());

private:
    void FillThemes(Node& grid);
    void FillTypes(Node& grid);

    /// The cells' buttons, in grid order.
    std::vector<Handle<Node>> obj_themeList;
    std::vector<Handle<Node>> obj_typeList;
};

} // namespace ink
