/*
 * Passes the chosen theme and type on to the draft in TheCreating and shows them as a cover, a
 * description and a pair of names. Bookmanerge calls it for each choice, one half of the pair at a
 * time. The draft holds the pair, and the label is written from there.
 */
#include "writing/catalogue/BookImageCreat.h"

#include "framework/tables/DataTable.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "writing/catalogue/Book.h"
#include "writing/catalogue/Fitness.h"
#include "writing/drafting/TheCreating.h"

namespace ink {

void BookImageCreat::Describe(TypeBuilder<BookImageCreat>& type) {
    type.Link("BookTheme", &BookImageCreat::ThemeImage)
        .Link("BookTypeImage", &BookImageCreat::TypeImage)
        .Link("txt_themeDes", &BookImageCreat::txt_themeDes)
        .Link("txt_pair", &BookImageCreat::txt_pair)
        .Link("txt_trend", &BookImageCreat::txt_trend);
}

void BookImageCreat::OnCreate() {
    // Fitness must exist by now, as the trend is read from it once, here.
    S = this;
    // The window covers the main screen's trend label just when the player needs it.
    txt_trend->SetText("本月热门：" + Fitness::S->Hots[0] + '/' + Fitness::S->Hots[1]);
}

void BookImageCreat::ChnageBookThemeImage(const std::string& theme) {
    ThemeImage->SetPicture(Book::S->PictureOf(theme));
    // Comes before ShowPair, which reads the names back from the draft.
    TheCreating::S->ThemeName(theme);
    const ThemeSetting* row = DataTable::FindThemeSettingByName(theme);
    // A theme without a row in the table clears the description, so the previous theme's text does
    // not stay.
    txt_themeDes->SetText(row != nullptr ? "“" + row->des + "”" : "");
    ShowPair();
}

void BookImageCreat::ChangeBookTypeImage(const std::string& name) {
    TypeImage->SetPicture(Book::S->PictureOf(name));
    TheCreating::S->TypeName(name);
    ShowPair();
}

void BookImageCreat::ShowPair() {
    // Each change brings only one name, so the other has to come from the draft.
    const auto& [theme, type] = TheCreating::S->TTN;
    txt_pair->SetText(type + " · " + theme);
}

} // namespace ink
