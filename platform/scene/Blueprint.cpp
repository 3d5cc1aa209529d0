/*
 * Turns XML files into trees of elements with their styles and includes merged in, and attribute
 * texts into typed values. Get keeps the finished tree of a file; for a new one, Expand applies
 * styles, fills in parameters, expands the children and last lets an Include take on the root of
 * the file it names, which comes through Get again. The style sheet is only parsed, and its styles
 * are merged where they are used. Expand and ApplyStyle share one depth counter, which ends
 * circles with a fatal error.
 */
#include "platform/scene/Blueprint.h"

#include <algorithm>
#include <set>

#include <pugixml.hpp>

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/scene/Assets.h"

namespace ink {
namespace {

constexpr const char* styleSheetFile = "style.xml";
constexpr int deepestNesting = 64;

/// Turns offsets in a file, asked for in rising order, into "file:line".
class Locator {
public:
    // Both views are kept, so the file name and the text must outlive the locator.
    Locator(std::string_view file, std::string_view text) : file_(file), text_(text) {}

    std::string At(std::ptrdiff_t offset) {
        for (; position_ < static_cast<std::size_t>(offset) && position_ < text_.size(); ++position_)
            line_ += text_[position_] == '\n' ? 1 : 0;
        return std::string(file_) + ':' + std::to_string(line_);
    }

private:
    std::string_view file_;
    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
};

// An element asks for its place before its children do, in document order, which keeps the offsets
// rising as the locator needs.
Blueprint Convert(const pugi::xml_node& xml, Locator& locator) {
    Blueprint element{xml.name(), locator.At(xml.offset_debug()), {}, {}};
    for (const pugi::xml_attribute& attribute : xml.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    for (const pugi::xml_node& child : xml.children())
        element.children.push_back(Convert(child, locator));
    return element;
}

std::optional<std::string> Remove(Blueprint& element, std::string_view name) {
    const auto attribute = std::ranges::find(element.attributes, name, &Blueprint::Attribute::name);
    if (attribute == element.attributes.end())
        return std::nullopt;
    std::string value = std::move(attribute->value);
    element.attributes.erase(attribute);
    return value;
}

/// Gives `element` the attributes of `base` that it lacks, and puts the children of `base` before its own.
void Inherit(Blueprint& element, const Blueprint& base) {
    for (const Blueprint::Attribute& attribute : base.attributes)
        if (element.Find(attribute.name) == nullptr)
            element.attributes.push_back(attribute);
    element.children.insert(element.children.begin(), base.children.begin(), base.children.end());
}

/// Replaces each value "$name" below `part` by the attribute of `user` with that name, or drops it if there is none.
void FillParameters(Blueprint& part, const Blueprint& user, std::set<std::string>& parameters) {
    // With text="$title", a user with title="Shop" gives text="Shop"; without a title the part has
    // no text attribute. Either way "title" goes into parameters, for the caller to remove.
    std::vector<Blueprint::Attribute> filled;
    for (Blueprint::Attribute& attribute : part.attributes) {
        if (!attribute.value.starts_with('$'))
            filled.push_back(std::move(attribute));
        else if (const std::string* given = user.Find(*parameters.insert(attribute.value.substr(1)).first))
            filled.push_back({attribute.name, *given});
    }
    part.attributes = std::move(filled);
    // Faults in the part are then reported at the element that uses the style.
    part.origin = user.origin;
    for (Blueprint& child : part.children)
        FillParameters(child, user, parameters);
}

/// Numbers separated by one or more spaces, exactly as many as there are values. Every element of every template
/// has some, so they are read in place.
bool ParseFloats(std::string_view text, std::initializer_list<float*> values) {
    for (float* value : values) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos)
            return false;
        text.remove_prefix(start);
        // The last number may have no space after it: find gives npos, and min cuts that to the
        // length of the rest.
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::optional<float> number = ParseNumber<float>(text.substr(0, end));
        if (!number)
            return false;
        *value = *number;
        text.remove_prefix(end);
    }
    // Text left over is a fault: "1 2 3" does not pass for two values.
    return text.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

const std::string* Blueprint::Find(std::string_view name) const {
    const auto attribute = std::ranges::find(attributes, name, &Attribute::name);
    return attribute != attributes.end() ? &attribute->value : nullptr;
}

void Blueprint::Fail(const std::string& problem) const { throw FatalError(origin + ": " + problem); }

const Blueprint& Blueprints::Get(const std::string& file) {
    if (const auto known = files_.find(file); known != files_.end())
        return known->second;
    // Expansion can come back here for other files and add them to files_, so the root is stored
    // only when it is finished.
    Blueprint root = Expand(Parse(file));
    return files_.emplace(file, std::move(root)).first->second;
}

Blueprint Blueprints::Parse(const std::string& file) const {
    const std::string text = assets_.Read(file);
    Locator locator(file, text);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result)
        throw FatalError(locator.At(result.offset) + ": " + result.description());
    return Convert(document.document_element(), locator);
}

Blueprint Blueprints::Expand(Blueprint element) {
    // Plain nesting counts as well as includes and styles: a 65th open level fails, circle or not.
    if (++depth_ > deepestNesting)
        element.Fail("includes or styles refer to each other in a circle");
    // Taken before the styles put their children in front. With 2 children of its own and 3 from
    // styles, the element has 5, and only 0 to 2 are filled.
    const std::size_t ownChildren = element.children.size();
    ApplyStyle(element, "style");

    std::set<std::string> parameters;
    for (std::size_t i = 0; i < element.children.size() - ownChildren; ++i)
        FillParameters(element.children[i], element, parameters);
    // Only after every part is filled, as several may use one parameter. Left in place, it could
    // end up in RejectUnused as an unknown attribute.
    for (const std::string& parameter : parameters)
        Remove(element, parameter);

    for (Blueprint& child : element.children)
        child = Expand(std::move(child));
    if (element.kind == "Include")
        element = Included(element);
    --depth_;
    return element;
}

Blueprint Blueprints::Included(const Blueprint& include) {
    Blueprint element = include;
    const std::optional<std::string> templatePath = Remove(element, "template");
    const std::string path = templatePath ? *templatePath : Remove(element, "part").value_or("");
    const std::string file = templatePath ? Assets::TemplateFile(path) : "scenes/" + path + ".xml";
    if (!assets_.Has(file))
        include.Fail("unknown template or part \"" + path + '"');
    const Blueprint& root = Get(file);
    element.kind = root.kind;
    element.origin += " > " + root.origin;
    // Copies from the kept root, so the file can be included again with other attributes. Those of
    // the Include win.
    Inherit(element, root);
    // When neither the Include nor the root has a name, "ui/row" gives "row". Without a slash,
    // rfind gives npos, and adding 1 wraps to 0, which takes the whole path.
    if (element.Find("name") == nullptr)
        element.attributes.push_back({"name", path.substr(path.rfind('/') + 1)});
    return element;
}

const StringMap<std::string>& Blueprints::Palette() {
    if (palette_)
        return *palette_;
    // Set before the check, so that a missing style sheet is remembered as an empty palette.
    palette_.emplace();
    if (!assets_.Has(styleSheetFile))
        return *palette_;
    for (const Blueprint& part : StyleSheet().children) {
        if (part.kind != "Palette")
            continue;
        for (const Blueprint::Attribute& colour : part.attributes) {
            if (!Color::Parse(colour.value))
                part.Fail("bad colour for " + colour.name + ": \"" + colour.value + '"');
            palette_->insert_or_assign(colour.name, colour.value);
        }
    }
    return *palette_;
}

const Blueprint& Blueprints::StyleSheet() {
    if (styleSheet_)
        return *styleSheet_;
    Blueprint sheet = Parse(styleSheetFile);
    // Anything else in its place would have its faults blamed on the templates, as styles that they ask for in vain.
    if (sheet.kind != "Styles")
        sheet.Fail("a style sheet is a <Styles> element, not <" + sheet.kind + '>');
    for (const Blueprint& part : sheet.children)
        if (part.kind != "Palette" && (part.kind != "Style" || part.Find("id") == nullptr))
            part.Fail("a style sheet holds a <Palette> and <Style id=\"...\"> elements, not <" + part.kind + '>');
    return styleSheet_.emplace(std::move(sheet));
}

const Blueprint& Blueprints::Style(const Blueprint& user, const std::string& name) {
    for (const Blueprint& style : StyleSheet().children)
        if (const std::string* id = style.Find("id"); id != nullptr && *id == name)
            return style;
    user.Fail("unknown style \"" + name + '"');
}

// Of several styles, the later ones win.
void Blueprints::ApplyStyle(Blueprint& element, std::string_view attribute) {
    const std::optional<std::string> names = Remove(element, attribute);
    if (!names)
        return;
    if (++depth_ > deepestNesting)
        element.Fail("styles refer to each other in a circle");
    const std::vector<std::string> list = Split(*names, ' ');
    // Inherit only fills gaps, so the last style must go first: with "a b", b's colour is in place
    // before a's is looked at. Children go in front each time, so a's end up before b's.
    for (auto name = list.rbegin(); name != list.rend(); ++name) {
        Blueprint style = Style(element, *name);
        Remove(style, "id");
        // Before the merge into the element, so that the style's own attributes win over those of
        // its base.
        ApplyStyle(style, "base");
        Inherit(element, style);
    }
    --depth_;
}

// To be called after the last Read, since whatever has not been taken by then is fatal.
void AttributeReader::RejectUnused() const {
    for (std::size_t i = 0; i < used_.size(); ++i)
        if (!used_[i])
            element_.Fail("unknown attribute \"" + element_.attributes[i].name + "\" on " + element_.kind);
}

// Marks the first attribute of that name; a second one stays unused, and RejectUnused reports it.
const std::string* AttributeReader::Take(std::string_view name) {
    for (std::size_t i = 0; i < used_.size(); ++i) {
        if (element_.attributes[i].name == name) {
            used_[i] = true;
            return &element_.attributes[i].value;
        }
    }
    return nullptr;
}

bool AttributeReader::Parse(const std::string& text, std::string& value) {
    value = ReplaceAll(text, "\\n", "\n");
    return true;
}

bool AttributeReader::Parse(const std::string& text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool AttributeReader::Parse(const std::string& text, int& value) {
    const std::optional<int> number = ParseNumber<int>(text);
    value = number.value_or(0);
    return number.has_value();
}

bool AttributeReader::Parse(const std::string& text, float& value) { return ParseFloats(text, {&value}); }

bool AttributeReader::Parse(const std::string& text, Color& value) {
    // A palette name is tried first, so it hides a colour that is spelt the same.
    std::string_view spelt = text;
    if (palette_ != nullptr)
        if (const auto named = palette_->find(text); named != palette_->end())
            spelt = named->second;
    const std::optional<Color> color = Color::Parse(spelt);
    value = color.value_or(Color());
    return color.has_value();
}

bool AttributeReader::Parse(const std::string& text, Vec2& value) { return ParseFloats(text, {&value.x, &value.y}); }

bool AttributeReader::Parse(const std::string& text, Rect& value) {
    return ParseFloats(text, {&value.x, &value.y, &value.width, &value.height});
}

bool AttributeReader::Parse(const std::string& text, Margins& value) {
    // With "8 4 8 4" the first try fails on the text after 8, and the second reads all four. A
    // lone "8" sets every side; two or three numbers fail both tries.
    if (!ParseFloats(text, {&value.left}))
        return ParseFloats(text, {&value.left, &value.top, &value.right, &value.bottom});
    value = {value.left, value.left, value.left, value.left};
    return true;
}

} // namespace ink
