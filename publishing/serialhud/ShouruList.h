#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// Opens the list of what the book in progress has earned, which also holds the button that ends the book.
class ShouruList : public Component {
public:
    static inline Handle<ShouruList> S;

    static void Describe(TypeBuilder<ShouruList>& type);
    void OnCreate() override { S = this; }

    void CreatList();

private:
    TemplateName Shouru;
};

} // namespace ink
