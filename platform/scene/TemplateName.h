#pragma once

#include <set>
#include <string>
#include <string_view>

namespace ink {

/// The path of a template, such as "House/House". Every call that opens a template takes one, and there are only two
/// ways to have one, both of them checked as the game starts, so that a template that the game will open but that is
/// missing stops the game then rather than in the middle of play:
/// - declared once in code, at namespace scope: Templates::BuildEvery checks every name declared;
/// - read from an attribute of a scene or template (TypeBuilder::TemplatePath), checked as that file is built.
class TemplateName {
public:
    /// Declares a name. One declared after the start check has read them all would go unchecked: that is a fault of
    /// the program, and throws.
    explicit TemplateName(std::string path);
    /// No template, as an attribute may give it.
    TemplateName() = default;

    const std::string& Path() const { return path_; }
    operator std::string_view() const { return path_; }

    /// Every name declared; from now on no more may be.
    static const std::set<std::string>& All();

private:
    friend class FieldBinder;
    /// A test opens the templates that it writes for itself.
    friend struct TemplateOfTest;

    struct Checked {};
    /// A path that has been checked where it was read.
    TemplateName(Checked /*unused*/, std::string path) : path_(std::move(path)) {}

    std::string path_;
};

} // namespace ink
