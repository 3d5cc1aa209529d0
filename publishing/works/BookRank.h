#pragma once

#include <string>
#include <vector>

#include "platform/scene/TemplateName.h"
#include "publishing/works/Rank.h"

namespace ink {

/// The window with the twenty best books on the web.
class BookRank : public Component {
public:
    static inline Handle<BookRank> S;

    static void Describe(TypeBuilder<BookRank>& type);
    void OnCreate() override { S = this; }

    void Creat();
    void Close();

private:
    void MakeList();

    TemplateName Rankpre;
    Handle<Node> window_;
};

} // namespace ink
