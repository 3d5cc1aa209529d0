#include "platform/scene/ComponentCatalog.h"

#include "platform/scene/Assets.h"

namespace ink {

void FieldBinder::CheckTemplate(const std::string& path) const {
    if (!path.empty() && !TheAssets().HasTemplate(path))
        Element().Fail("unknown template \"" + path + '"');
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
    const Handle<Node> below = node_.Find(path);
    return below ? below : scope_.Find(path);
}

const ComponentType* ComponentCatalog::Find(std::string_view name) const {
    const auto type = types_.find(name);
    return type != types_.end() ? &type->second : nullptr;
}

} // namespace ink
