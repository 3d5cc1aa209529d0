#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ink {

/// The head of the new-book window: shows the cover of the chosen type and theme, and hands the choice to the draft.
class BookImageCreat : public Component {
public:
    static inline Handle<BookImageCreat> S;

    static void Describe(TypeBuilder<BookImageCreat>& type);
    void OnCreate() override;

    void ChnageBookThemeImage(const std::string& theme);
    void ChangeBookTypeImage(const std::string& name);

private:
    void ShowPair();

    Handle<Image> ThemeImage;
    Handle<Image> TypeImage;
    Handle<Label> txt_themeDes;
    Handle<Label> txt_pair;
    Handle<Label> txt_trend;
};

} // namespace ink
