#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Blueprint.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Node.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// Resolves, for one component that is being built, the nodes and resources that its attributes name.
class FieldBinder : public AttributeReader {
public:
    /// `scope` is the top of the template or scene that is being built.
    FieldBinder(const Blueprint& element, Node& node, Node& scope, const StringMap<std::string>* palette = nullptr,
                bool onlyChecks = false)
        : AttributeReader(element, palette), node_(node), scope_(scope), onlyChecks_(onlyChecks) {}

    /// Whether the nodes are built only to check the files, and go unused. A field that loads what it names may then
    /// check that it is there and leave the loading out.
    bool OnlyChecks() const { return onlyChecks_; }

    /// "." is the component's own node. Any other path is sought below that node, and then in the whole scope.
    template <class T> Handle<T> Resolve(const std::string& path, bool required) const {
        const Handle<Node> node = FindNode(path);
        Handle<T> target;
        if constexpr (std::is_same_v<T, Node>)
            target = node;
        else if (node)
            target = node->Get<T>();
        if (required && !target)
            Element().Fail("no node \"" + path + "\" of the kind that the field needs");
        return target;
    }
    /// The attribute, when there is one, as the names of templates that must exist. An empty path stands for none and
    /// is accepted.
    void ReadTemplate(std::string_view name, TemplateName& field);
    void ReadTemplates(std::string_view name, std::vector<TemplateName>& field);
    void CheckPicture(const std::string& path) const;
    void CheckSound(const std::string& name) const;

private:
    Handle<Node> FindNode(const std::string& path) const;
    TemplateName CheckedTemplate(std::string path) const;

    Node& node_;
    Node& scope_;
    bool onlyChecks_;
};

/// What templates can know of one component class.
struct ComponentType {
    struct Operation {
        std::function<void(Component& target, Node& pressed, int argument)> run;
        bool takesArgument = false;
    };

    Component& (*attach)(Node&) = nullptr;
    Component* (*findOn)(const Node&) = nullptr;
    std::vector<std::function<void(Component&, FieldBinder&)>> fields;
    StringMap<Operation> operations;
};

/// Given to a component's Describe, which lists what templates may set and call.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    /// A handle to the node that has the field's name, or to a component on it. An attribute of that name gives
    /// another path. The template must have the node.
    template <class Target, class Owner> TypeBuilder& Link(const char* name, Handle<Target> Owner::*field) {
        return Field([=](T& component, FieldBinder& binder) {
            component.*field = binder.Resolve<Target>(binder.Get<std::string>(name, name), true);
        });
    }
    /// The same, but set only when the template has the attribute.
    template <class Target, class Owner> TypeBuilder& OptionalLink(const char* name, Handle<Target> Owner::*field) {
        return Field([=](T& component, FieldBinder& binder) {
            if (std::string path; binder.Read(name, path))
                component.*field = binder.Resolve<Target>(path, true);
        });
    }
    /// A list of paths.
    template <class Target, class Owner>
    TypeBuilder& Links(const char* name, std::vector<Handle<Target>> Owner::*field) {
        return Field([=](T& component, FieldBinder& binder) {
            for (const std::string& path : binder.Get<std::vector<std::string>>(name, {}))
                (component.*field).push_back(binder.Resolve<Target>(path, true));
        });
    }

    /// A number, flag, text, colour or Vec2, or a vector of them.
    template <class Type, class Owner> TypeBuilder& Value(const char* name, Type Owner::*field) {
        return Field([=](T& component, FieldBinder& binder) { binder.Read(name, component.*field); });
    }
    /// The path of a resource, or a vector of paths, checked when the template is built.
    template <class Owner> TypeBuilder& TemplatePath(const char* name, TemplateName Owner::*field) {
        return Field([=](T& component, FieldBinder& binder) { binder.ReadTemplate(name, component.*field); });
    }
    template <class Owner> TypeBuilder& TemplatePath(const char* name, std::vector<TemplateName> Owner::*field) {
        return Field([=](T& component, FieldBinder& binder) { binder.ReadTemplates(name, component.*field); });
    }
    template <class Type, class Owner> TypeBuilder& PicturePath(const char* name, Type Owner::*field) {
        return Resource(name, field, &FieldBinder::CheckPicture);
    }
    template <class Type, class Owner> TypeBuilder& SoundName(const char* name, Type Owner::*field) {
        return Resource(name, field, &FieldBinder::CheckSound);
    }

    /// Something a button can call. It may take nothing, the pressed Node, or an int that the button gives.
    template <class Method> TypeBuilder& Operation(const char* name, Method method) {
        constexpr bool takesArgument = std::is_invocable_v<Method, T&, int>;
        const auto run = [method](Component& target, Node& pressed, int argument) {
            if constexpr (takesArgument)
                std::invoke(method, static_cast<T&>(target), argument);
            else if constexpr (std::is_invocable_v<Method, T&, Node&>)
                std::invoke(method, static_cast<T&>(target), pressed);
            else if constexpr (std::is_invocable_v<Method, T&>)
                std::invoke(method, static_cast<T&>(target));
            else if constexpr (std::is_invocable_v<Method, Node&>)
                method(pressed);
            else
                method();
        };
        type_.operations[name] = {run, takesArgument};
        return *this;
    }

    /// Takes over all that a base class describes.
    template <class Base> TypeBuilder& Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        TypeBuilder<Base> base(type_);
        Base::Describe(base);
        return *this;
    }

    /// Any other way of reading attributes.
    template <class Bind> TypeBuilder& Field(Bind bind) {
        type_.fields.emplace_back(
            [bind](Component& component, FieldBinder& binder) { bind(static_cast<T&>(component), binder); });
        return *this;
    }

private:
    using Check = void (FieldBinder::*)(const std::string&) const;

    template <class Type, class Owner> TypeBuilder& Resource(const char* name, Type Owner::*field, Check check) {
        return Field([=](T& component, FieldBinder& binder) {
            binder.Read(name, component.*field);
            if constexpr (std::is_same_v<Type, std::string>)
                (binder.*check)(component.*field);
            else
                for (const std::string& path : component.*field)
                    (binder.*check)(path);
        });
    }

    ComponentType& type_;
};

/// The components that templates may name.
class ComponentCatalog {
public:
    template <class T> void Add(const std::string& name) {
        ComponentType& type = types_[name] = {};
        type.attach = [](Node& node) -> Component& { return node.Attach<T>(); };
        type.findOn = [](const Node& node) -> Component* { return node.Get<T>().Get(); };
        if constexpr (requires(TypeBuilder<T> & builder) { T::Describe(builder); }) {
            TypeBuilder<T> builder(type);
            T::Describe(builder);
        }
    }

    const ComponentType* Find(std::string_view name) const;

private:
    StringMap<ComponentType> types_;
};

} // namespace ink
