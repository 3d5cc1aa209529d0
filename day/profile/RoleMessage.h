#pragma once

#include <string>
#include <vector>

#include "day/profile/RoleRank.h"
#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// The window "RoleMessage(Clone)": a paragraph about the author, and the author's place among ten rich rivals.
class RoleMessage : public Component {
public:
    static inline Handle<RoleMessage> S;

    static void Describe(TypeBuilder<RoleMessage>& type);
    void OnCreate() override { S = this; }

    void CreatWin();

private:
    /// Builds the rows, writes the profile, writes the ranking.
    void GetStart();
    void Role1();
    void Role2();

    TemplateName Role_message;
    TemplateName rowTemplate_;
    Handle<Node> window_;
    std::vector<RoleRank> Rolerank;
};

} // namespace ink
