#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace ink {

/// A novel's cover: its theme's emblem on its type's ground. Screens include the template "Book/Cover" and give it a
/// rectangle in the proportions 114 to 150.
class BookCover : public Component {
public:
    static void Describe(TypeBuilder<BookCover>& type);

    /// A name that is not in the catalogue leaves its half of the cover blank.
    void Show(std::string_view typeName, std::string_view themeName);

private:
    Handle<Image> ground_;
    Handle<Image> emblem_;
};

} // namespace ink
