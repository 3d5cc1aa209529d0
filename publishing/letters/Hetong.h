#pragma once

#include <optional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/scene/TemplateName.h"
#include "publishing/letters/LetterManerge.h"

namespace ink {

/// The contract sheet of the chosen letter, and the pen that signs it. It shares its node with the letter window's
/// holder, so the sheet lies over that window.
class Hetong : public Component {
public:
    static inline Handle<Hetong> S;

    static void Describe(TypeBuilder<Hetong>& type);
    void OnCreate() override { S = this; }
    void OnFrame() override;

    /// Does nothing unless a letter is chosen and there is a book that it can be about.
    void CreatHetong();
    void SignHetong();
    void CloseHetong();

    /// A contract has been signed since the letter window was opened, and no other can be until it is closed.
    bool Sign = false;
    /// The chosen letter and its row.
    std::optional<Letterlist> Letter;
    std::size_t Index = 0;

private:
    void MovePen();

    TemplateName hetong;
    Handle<Node> hk;
    Handle<Label> SignName;
    Handle<Label> tip;
    Handle<Node> Pen;
    Vec2 penRest_;
    /// The pen's distance from its rest, and its direction.
    int speed = 0;
    int b = 1;
};

} // namespace ink
