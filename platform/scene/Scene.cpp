/*
 * Forwards scene-level calls to the current Runtime; each throws FatalError when no game is
 * running.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Runtime.h"

namespace ink {

Handle<Node> FindInScene(std::string_view path) { return Runtime::Current().GetTree().Find(path); }

void DestroyInScene(std::string_view path) {
    if (const Handle<Node> node = FindInScene(path))
        node->Destroy();
}

Node& CreateNode(std::string name) { return Runtime::Current().GetTree().SceneRoot().AddChild(std::move(name)); }

Node& Instantiate(const TemplateName& name, Node& parent) {
    Node& instance = Runtime::Current().GetTemplates().Build(name, parent);
    // Comes after the whole template is built, so an OnCreate can already find the nodes around
    // it.
    instance.CreateComponents();
    return instance;
}

void LoadScene(std::string name) { Runtime::Current().RequestScene(std::move(name)); }

const std::string& CurrentScene() { return Runtime::Current().SceneName(); }

} // namespace ink
