/*
 * Puts a cover together from two pictures that it looks up in Book by name, so Book must have been
 * created before Show is called.
 */
#include "writing/catalogue/BookCover.h"

#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"
#include "writing/catalogue/Book.h"

namespace ink {

void BookCover::Describe(TypeBuilder<BookCover>& type) {
    type.Link("ground", &BookCover::ground_).Link("emblem", &BookCover::emblem_);
}

void BookCover::Show(std::string_view typeName, std::string_view themeName) {
    ground_->SetPicture(Book::S->PictureOf(typeName));
    emblem_->SetPicture(Book::S->PictureOf(themeName));
}

} // namespace ink
