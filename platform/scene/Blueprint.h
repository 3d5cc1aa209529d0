#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Strings.h"

namespace pugi {
class xml_node;
} // namespace pugi

namespace ink {

class Assets;

/// One element of a template or scene, with its style applied and its includes read.
struct Blueprint {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string kind;
    /// The file and line, for error messages.
    std::string origin;
    std::vector<Attribute> attributes;
    std::vector<Blueprint> children;

    const std::string* Find(std::string_view name) const;
    [[noreturn]] void Fail(const std::string& problem) const;
};

/// Reads XML files into blueprints, each file once. The format is described in docs/templates.md.
class Blueprints {
public:
    explicit Blueprints(Assets& assets) : assets_(assets) {}

    const Blueprint& Get(const std::string& file);
    /// The colours that the style sheet names, by name; empty without a style sheet.
    const StringMap<std::string>& Palette();

private:
    Blueprint Parse(const std::string& file) const;
    Blueprint Expand(Blueprint element);
    Blueprint Included(const Blueprint& include);
    const Blueprint& StyleSheet();
    const Blueprint& Style(const Blueprint& user, const std::string& name);
    void ApplyStyle(Blueprint& element, std::string_view attribute);

    Assets& assets_;
    StringMap<Blueprint> files_;
    std::optional<Blueprint> styleSheet_;
    std::optional<StringMap<std::string>> palette_;
    int depth_ = 0;
};

/// Hands out an element's attributes as values, and remembers which were asked for so that a misspelt one is noticed.
class AttributeReader {
public:
    /// A colour may be given by a name from `palette`.
    explicit AttributeReader(const Blueprint& element, const StringMap<std::string>* palette = nullptr)
        : element_(element), palette_(palette), used_(element.attributes.size()) {}

    const Blueprint& Element() const { return element_; }
    /// Leaves `value` alone and returns false when the attribute is absent. Numbers are separated by spaces and the
    /// entries of a list by commas.
    template <class T> bool Read(std::string_view name, T& value) {
        const std::string* text = Take(name);
        if (text != nullptr && !Parse(*text, value))
            element_.Fail("bad value for " + std::string(name) + ": \"" + *text + '"');
        return text != nullptr;
    }
    template <class T> T Get(std::string_view name, T fallback) {
        Read(name, fallback);
        return fallback;
    }
    void RejectUnused() const;

private:
    const std::string* Take(std::string_view name);

    bool Parse(const std::string& text, std::string& value);
    bool Parse(const std::string& text, bool& value);
    bool Parse(const std::string& text, int& value);
    bool Parse(const std::string& text, float& value);
    bool Parse(const std::string& text, Color& value);
    bool Parse(const std::string& text, Vec2& value);
    bool Parse(const std::string& text, Rect& value);
    bool Parse(const std::string& text, Margins& value);
    template <class T> bool Parse(const std::string& text, std::vector<T>& values) {
        values.clear();
        for (const std::string& entry : Split(text, ','))
            if (!Parse(std::string(Trim(entry)), values.emplace_back()))
                return false;
        return true;
    }

    const Blueprint& element_;
    const StringMap<std::string>* palette_;
    std::vector<bool> used_;
};

} // namespace ink
