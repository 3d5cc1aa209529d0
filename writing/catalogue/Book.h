#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/scene/Component.h"

namespace ink {

struct Picture;

/// The pictures that covers are made of: a ground for each type and an emblem for each theme.
class Book : public Component {
public:
    static inline Handle<Book> S;

    static void Describe(TypeBuilder<Book>& type);
    void OnCreate() override;

    /// Null for a name that is neither a type nor a theme.
    const Picture* PictureOf(std::string_view name) const;

    StringMap<const Picture*> BookDic;

private:
    /// In catalogue order.
    std::vector<std::string> BookThemeImage;
    std::vector<std::string> BookTypeImage;
};

} // namespace ink
