#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Node.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// The oldest active node, anywhere, whose path ends in the whole names of `path`.
Handle<Node> FindInScene(std::string_view path);

template <class T> Handle<T> FindInScene(std::string_view path) {
    const Handle<Node> found = FindInScene(path);
    return found ? found->Get<T>() : nullptr;
}

/// Destroys the node that FindInScene gives, if there is one.
void DestroyInScene(std::string_view path);

/// An empty node at the top of the scene.
Node& CreateNode(std::string name);

/// Builds a template as the last child of `parent`, named after the template's file with "(Clone)".
Node& Instantiate(const TemplateName& name, Node& parent);

/// Replaces the scene when the frame ends.
void LoadScene(std::string name);
const std::string& CurrentScene();

} // namespace ink
