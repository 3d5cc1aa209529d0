/*
 * Switches on a click and, when going on in a group, switches the others off first.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/ComponentCatalog.h"

namespace ink {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) { type.Value("allowsNone", &ToggleGroup::allowsNone); }

void Toggle::Describe(TypeBuilder<Toggle>& type) { type.Value("on", &Toggle::on_); }

void Toggle::OnCreate() {
    Control::OnCreate();
    if (const Handle<ToggleGroup> group = GetNode().GetAbove<ToggleGroup>())
        Join(*group);
    ShowMark();
}

void Toggle::Click() {
    // A click cannot switch off a group's toggle unless the group allows none; SetOn does not
    // check this.
    if (!on_ || !group_ || group_->allowsNone)
        SetOn(!on_);
}

void Toggle::SetOn(bool on) {
    if (on == on_)
        return;
    // The list is copied because a listener called on the way may change it through Join. A toggle
    // that has since joined another group is still listed here, hence the check of its group.
    if (on && group_)
        for (const Handle<Toggle>& other : std::vector(group_->members_))
            if (other && other->group_ == group_)
                other->SetOn(false);
    on_ = on;
    ShowMark();
    onChange.Notify(on);
}

void Toggle::Join(ToggleGroup& group) {
    group_ = &group;
    std::erase_if(group.members_, [this](const Handle<Toggle>& member) { return !member || member.Get() == this; });
    group.members_.emplace_back(this);
}

void Toggle::ShowMark() {
    if (const Handle<Node> mark = GetNode().Find("Mark"))
        mark->SetActive(on_);
}

} // namespace ink
