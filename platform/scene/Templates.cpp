/*
 * Turns parsed template and scene files into nodes with components, and call strings into
 * functions that a button can run. A build has two passes: the first creates nodes, attaches
 * components and notes each element in a list, and Bind then walks that list to set the fields.
 * The start check takes the same path with a flag that says the nodes are only for checking. A
 * call string is resolved to its type and operation at once, but its target is looked for at each
 * press.
 */
#include "platform/scene/Templates.h"

#include "platform/base/Numbers.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/TemplateName.h"
#include "platform/ui/Elements.h"

namespace ink {
namespace {

// Depth first, the node itself before its children. A child being destroyed is skipped with
// everything below it.
Component* FindBelow(const Node& node, const ComponentType& type) {
    Component* found = type.findOn(node);
    for (int i = 0; found == nullptr && i < node.ChildCount(); ++i)
        if (!node.Child(i).IsBeingDestroyed())
            found = FindBelow(node.Child(i), type);
    return found;
}

// The pressed node and its ancestors come first, so a button inside a panel reaches that panel's
// component even when another of the type stands earlier in the scene.
Component* FindTarget(Node& pressed, const ComponentType& type) {
    for (Handle<Node> node = &pressed; node; node = node->Parent())
        if (Component* found = type.findOn(*node))
            return found;
    for (const Node* root : Runtime::Current().GetTree().Roots())
        if (Component* found = FindBelow(*root, type))
            return found;
    return nullptr;
}

} // namespace

/// One build. It makes all nodes first and sets the components' fields afterwards, so a field can point anywhere.
class Templates::Builder {
public:
    Builder(const ComponentCatalog& components, const StringMap<std::string>& palette, bool onlyChecks)
        : components_(components), palette_(palette), onlyChecks_(onlyChecks) {}

    Node& AddNode(const Blueprint& element, Node& parent) {
        const std::vector<std::string_view>* parts = ComponentsOfElement(element.kind);
        if (parts == nullptr)
            element.Fail("unknown element <" + element.kind + '>');
        const std::string* name = element.Find("name");
        Node& node = parent.AddChild(name != nullptr ? *name : element.kind);
        Unbound unbound{&element, &node, {}, true};
        for (const std::string_view part : *parts)
            Attach(part, unbound);
        if (element.Find("layout") != nullptr || element.Find("fit") != nullptr)
            Attach("Layout", unbound);
        // Added before the children, so Bind handles a parent ahead of them. The entry is complete
        // by now, because the children grow this vector and could move its elements.
        unbound_.push_back(std::move(unbound));
        AddChildren(element, node);
        return node;
    }

    void AddChildren(const Blueprint& element, Node& node) {
        for (const Blueprint& child : element.children) {
            if (child.kind != "Component") {
                AddNode(child, node);
                continue;
            }
            const std::string* type = child.Find("type");
            Attach(type != nullptr ? *type : "", unbound_.emplace_back(Unbound{&child, &node, {}, false}));
        }
    }

    void Bind(Node& scope) const {
        for (const Unbound& unbound : unbound_) {
            FieldBinder binder(*unbound.element, *unbound.node, scope, &palette_, onlyChecks_);
            // The first pass has already used this attribute, so the value is dropped; the read is
            // there for RejectUnused below.
            binder.Get<std::string>(unbound.describesNode ? "name" : "type", {});
            if (unbound.describesNode)
                ReadNodeAttributes(*unbound.node, binder);
            for (const auto& [type, component] : unbound.components)
                for (const auto& field : type->fields)
                    field(*component, binder);
            binder.RejectUnused();
        }
    }

private:
    // What the first pass leaves for Bind. A Component element gets an entry of its own that
    // shares its parent's node, with describesNode false so that the node's attributes are not
    // read from it. The blueprint must stay alive until Bind is done.
    struct Unbound {
        const Blueprint* element;
        Node* node;
        std::vector<std::pair<const ComponentType*, Component*>> components;
        bool describesNode;
    };

    void Attach(std::string_view typeName, Unbound& unbound) const {
        const ComponentType* type = components_.Find(typeName);
        if (type == nullptr)
            unbound.element->Fail("unknown component \"" + std::string(typeName) + '"');
        unbound.components.emplace_back(type, &type->attach(*unbound.node));
    }

    const ComponentCatalog& components_;
    const StringMap<std::string>& palette_;
    bool onlyChecks_;
    std::vector<Unbound> unbound_;
};

Templates::Templates(Assets& assets, ComponentCatalog components)
    : assets_(assets), blueprints_(assets), components_(std::move(components)) {
    AddPlatformComponents(components_);
}

Node& Templates::Build(const TemplateName& name, Node& parent) { return BuildFile(name, parent, false); }

Node& Templates::BuildFile(std::string_view templatePath, Node& parent, bool onlyChecks) {
    Builder builder(components_, blueprints_.Palette(), onlyChecks);
    Node& instance = builder.AddNode(blueprints_.Get(Assets::TemplateFile(templatePath)), parent);
    // Replaces the name that AddNode gave: "House/Door" becomes "Door(Clone)". Without a slash,
    // rfind gives npos, which plus one wraps to 0, so the whole path is kept.
    instance.SetName(std::string(templatePath.substr(templatePath.rfind('/') + 1)) + "(Clone)");
    builder.Bind(instance);
    return instance;
}

void Templates::BuildScene(const std::string& name, Node& root) { BuildScene(name, root, false); }

void Templates::BuildScene(const std::string& name, Node& root, bool onlyChecks) {
    Builder builder(components_, blueprints_.Palette(), onlyChecks);
    // The file's outermost element makes no node: its children go straight below the given root,
    // which is also the scope for binding.
    builder.AddChildren(blueprints_.Get("scenes/" + name + ".xml"), root);
    builder.Bind(root);
}

void Templates::BuildEvery(Node& holder) {
    // Read first, so that a fault in it is blamed on it, and not on the first template that has a style.
    blueprints_.Palette();
    // All also closes the list: a TemplateName declared after this call throws.
    for (const std::string& path : TemplateName::All())
        if (!assets_.HasTemplate(path)) {
            const std::string file = assets_.Locate(Assets::TemplateFile(path)).string();
            throw FatalError(fmt::format("the game opens the template \"{}\", but there is no {}", path, file),
                             FatalError::Cause::Installation, file);
        }
    for (const std::string& path : assets_.ResourcesIn("templates", ".xml"))
        BuildFile(path, holder, true);
    for (const std::string& scene : assets_.ResourcesIn("scenes", ".xml"))
        if (scene.find('/') == std::string::npos)
            BuildScene(scene, holder.AddChild(scene), true);
}

std::function<void(Node&)> Templates::BindOperation(const std::string& call, const Blueprint& element) const {
    const std::size_t bracket = call.find('(');
    const std::string name = call.substr(0, bracket);
    const std::size_t dot = name.rfind('.');
    const ComponentType* type = components_.Find(name.substr(0, dot));
    if (type == nullptr || !type->operations.contains(name.substr(dot + 1)))
        element.Fail("unknown operation \"" + name + '"');
    const ComponentType::Operation& operation = type->operations.at(name.substr(dot + 1));

    // In "Shop.Buy(3)" the bracket is at 8 and the size is 11, so one character is read from 9 on,
    // the 3.
    std::optional<int> argument;
    if (bracket != std::string::npos && call.ends_with(')'))
        argument = ParseNumber<int>(call.substr(bracket + 1, call.size() - bracket - 2));
    // An operation without an argument refuses even empty brackets.
    if (operation.takesArgument ? !argument : bracket != std::string::npos)
        element.Fail("wrong arguments in \"" + call + '"');

    // Holds a pointer and a reference to the registered type and its operation, so both must
    // outlive the returned function. An operation without an argument is given 0.
    return [type, &operation, name, value = argument.value_or(0)](Node& pressed) {
        if (Component* target = FindTarget(pressed, *type))
            operation.run(*target, pressed, value);
        else
            Log::Error("nothing in the scene offers {}", name);
    };
}

} // namespace ink
