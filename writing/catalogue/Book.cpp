/*
 * Looks up a picture for each theme and type name when the component is created, and hands these
 * pictures out by name.
 */
#include "writing/catalogue/Book.h"

#include "platform/scene/Assets.h"
#include "platform/scene/ComponentCatalog.h"
#include "writing/catalogue/Catalogue.h"

namespace ink {

void Book::Describe(TypeBuilder<Book>& type) {
    type.PicturePath("BookThemeImage", &Book::BookThemeImage).PicturePath("BookTypeImage", &Book::BookTypeImage);
}

void Book::OnCreate() {
    S = this;
    // Names and paths are paired by position, so the paths must follow the catalogue's order; too
    // few of them make at() throw.
    for (std::size_t i = 0; i < bookThemes.size(); ++i)
        BookDic.emplace(bookThemes[i], TheAssets().FindPicture(BookThemeImage.at(i)));
    for (std::size_t i = 0; i < bookTypes.size(); ++i)
        BookDic.emplace(bookTypes[i], TheAssets().FindPicture(BookTypeImage.at(i)));
}

const Picture* Book::PictureOf(std::string_view name) const {
    const auto entry = BookDic.find(name);
    return entry != BookDic.end() ? entry->second : nullptr;
}

} // namespace ink
