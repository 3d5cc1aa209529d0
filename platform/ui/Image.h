#pragma once

#include <string_view>

#include "platform/ui/Graphic.h"

namespace ink {

struct Picture;

/// A picture tinted by the colour, or a solid rectangle of that colour. A nine-slice picture stretches over the node;
/// any other keeps its proportions and is centred.
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);
    void Paint(Painter& painter, const Placement& placement) override;
    Rect HiddenPart(Painter& painter, const Placement& placement) override;

    const Picture* GetPicture() const { return picture_; }
    /// Empty without a picture.
    std::string_view PicturePath() const;
    void SetPicture(const Picture* picture) { Change(picture_, picture); }
    /// An unknown path is a logged error and leaves no picture; an empty one just leaves none.
    void SetPicture(std::string_view path);

    /// How much is shown, from the left: 0 to 1.
    float Fill() const { return fill_; }
    void SetFill(float fill);

private:
    /// Fits `area` to where the picture is drawn, and returns the share of it that is shown, from the left.
    float FitPicture(Rect& area) const;

    const Picture* picture_ = nullptr;
    float fill_ = 1;
    bool solid_ = false;
    bool stretches_ = false;
};

} // namespace ink
