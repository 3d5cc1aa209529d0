/*
 * Looks up the nodes and resources that a component's attributes name while it is being built, and
 * component types by name. A resource whose file is absent fails on the element being read, so the
 * error gives its place.
 */
#include "platform/scene/ComponentCatalog.h"

#include "platform/scene/Assets.h"

namespace ink {

// Without the attribute the field keeps its value, and that value is not checked.
void FieldBinder::ReadTemplate(std::string_view name, TemplateName& field) {
    if (std::string path; Read(name, path))
        field = CheckedTemplate(std::move(path));
}

void FieldBinder::ReadTemplates(std::string_view name, std::vector<TemplateName>& field) {
    if (std::vector<std::string> paths; Read(name, paths)) {
        // The attribute replaces the list that the component started with; it does not add to it.
        field.clear();
        for (std::string& path : paths)
            field.push_back(CheckedTemplate(std::move(path)));
    }
}

TemplateName FieldBinder::CheckedTemplate(std::string path) const {
    if (!path.empty() && !TheAssets().HasTemplate(path))
        Element().Fail("unknown template \"" + path + '"');
    return {TemplateName::Checked{}, std::move(path)};
}

void FieldBinder::CheckPicture(const std::string& path) const {
    if (!path.empty() && !TheAssets().HasPicture(path))
        Element().Fail("unknown picture \"" + path + '"');
}

void FieldBinder::CheckSound(const std::string& name) const {
    if (!name.empty() && !TheAssets().Has(Assets::SoundFile(name)))
        Element().Fail("unknown sound \"" + name + '"');
}

Handle<Node> FieldBinder::FindNode(const std::string& path) const {
    if (path == ".")
        return &node_;
    // A node below wins over one with the same path elsewhere in the scope.
    const Handle<Node> below = node_.Find(path);
    return below ? below : scope_.Find(path);
}

const ComponentType* ComponentCatalog::Find(std::string_view name) const {
    const auto type = types_.find(name);
    return type != types_.end() ? &type->second : nullptr;
}

} // namespace ink
