#pragma once

#include <set>
#include <string>
#include <string_view>

namespace ink {

/// The path of a template that code opens by name, such as "House/House". Each is declared once, at namespace scope,
/// and every one declared is known to Templates::BuildEvery, so that a template that the game will open but that is
/// missing stops the game as it starts. Templates that a scene or template names are checked as they are built.
class TemplateName {
public:
    explicit TemplateName(std::string path);

    const std::string& Path() const { return path_; }
    operator std::string_view() const { return path_; }

    /// Every name declared so far, which is every one in the program once its statics are made.
    static const std::set<std::string>& All();

private:
    std::string path_;
};

} // namespace ink
