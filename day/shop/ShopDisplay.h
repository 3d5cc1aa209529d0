#pragma once

#include <initializer_list>
#include <string>

#include "platform/scene/Component.h"

/// What the shop's rows, cells and detail panel show in the same way.
namespace ink::ShopDisplay {

enum class Line { Function, Condition };

/// A pooled line with a bullet of its kind, at the end of the list.
void AddLine(Node& list, Line kind, const std::string& text);
void ClearLines(Node& list);

/// Shows one of the choices and hides the others.
void ShowOnly(const Node& shown, std::initializer_list<Node*> choices);

/// How far a build is, such as "42%".
std::string PercentDone(int hours, int totalHours);
/// The share of a build that is still to do.
float ShareLeft(int hours, int totalHours);

} // namespace ink::ShopDisplay
