#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ink {

/// The author's head in the scene of an event card. Its picture is a man's, and is exchanged for a woman author.
class AuthorHead : public Component {
public:
    static void Describe(TypeBuilder<AuthorHead>& type);
    void OnCreate() override;

private:
    std::string female_;
};

} // namespace ink
