/*
 * Collects the operations of all groups into one type description and finds the window that a
 * pressed button belongs to.
 */
#include "progress/hub/CloseCreat.h"

#include "platform/device/Log.h"
#include "platform/scene/ComponentCatalog.h"

namespace ink {

void CloseCreat::Describe(TypeBuilder<CloseCreat>& type) {
    DescribeTitle(type);
    DescribeMenu(type);
    DescribeHouse(type);
    DescribeActivities(type);
    DescribeDrafting(type);
    DescribeSerial(type);
    DescribeCareer(type);
    DescribeDeveloper(type);
}

// The search begins at the parent, so a node that bears the name itself does not match. Without a
// match, Close destroys nothing.
Handle<Node> CloseCreat::Father(Node& a, std::string_view name) {
    for (Handle<Node> above = a.Parent(); above; above = above->Parent())
        if (above->Name() == name)
            return above;
    Log::Error("{}的上层没有{}", a.Name(), name);
    return nullptr;
}

void CloseCreat::Close(Node& pressed, std::string_view name) {
    if (const Handle<Node> window = Father(pressed, name))
        window->Destroy();
}

} // namespace ink
