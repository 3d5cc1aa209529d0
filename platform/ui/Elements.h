#pragma once

#include <string_view>
#include <vector>

namespace ink {

class AttributeReader;
class ComponentCatalog;
class Node;

/// Adds the components that the platform itself offers to templates.
void AddPlatformComponents(ComponentCatalog& components);

/// The components that an element such as <Button> stands for; nothing for an unknown element.
const std::vector<std::string_view>* ComponentsOfElement(std::string_view kind);

/// Reads the attributes that every element has: its rectangle and its switches.
void ReadNodeAttributes(Node& node, AttributeReader& attributes);

} // namespace ink
