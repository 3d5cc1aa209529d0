/*
 * Puts the `female` picture on the node's Image when Role::Sex is 2; this happens once, on
 * creation.
 */
#include "publishing/events/AuthorHead.h"

#include "day/author/Role.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Image.h"

namespace ink {

void AuthorHead::Describe(TypeBuilder<AuthorHead>& type) { type.PicturePath("female", &AuthorHead::female_); }

void AuthorHead::OnCreate() {
    constexpr int woman = 2;
    if (Role::Sex == woman)
        GetNode().Get<Image>()->SetPicture(female_);
}

} // namespace ink
