#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// Builds nodes from templates and scenes. Anything unknown in a file is a FatalError that names the file and line.
/// The components come out asleep: Node::CreateComponents wakes them.
class Templates {
public:
    Templates(Assets& assets, ComponentCatalog components);

    Node& Build(const TemplateName& name, Node& parent);
    void BuildScene(const std::string& name, Node& root);
    /// Builds every template and scene once below `holder`, so that a broken file stops the game as it starts rather
    /// than in the middle of play. The parts of a scene that lie in its folder are built with it. The nodes are only
    /// for checking: the pictures that they name are found but not read.
    void BuildEvery(Node& holder);

    /// Turns "Type.Operation" or "Type.Operation(3)" into a call. When pressed, a button calls the component of that
    /// type on its own node or nearest ancestor, and otherwise the first one in the scene.
    std::function<void(Node& pressed)> BindOperation(const std::string& call, const Blueprint& element) const;

private:
    class Builder;

    /// `onlyChecks` builds nodes that are thrown away unused: what a field names is checked but need not be loaded.
    Node& BuildFile(std::string_view templatePath, Node& parent, bool onlyChecks);
    void BuildScene(const std::string& name, Node& root, bool onlyChecks);

    Assets& assets_;
    Blueprints blueprints_;
    ComponentCatalog components_;
};

} // namespace ink
