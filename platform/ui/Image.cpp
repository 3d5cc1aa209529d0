#include "platform/ui/Image.h"

#include "platform/device/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/ui/Painter.h"

namespace ink {
namespace {

Rect FitInside(const Rect& area, Vec2 size) {
    const Vec2 fitted = size * std::min(area.width / size.x, area.height / size.y);
    return {area.x + (area.width - fitted.x) / 2, area.y + (area.height - fitted.y) / 2, fitted.x, fitted.y};
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Value("stretch", &Image::stretches_).Field([](Image& image, FieldBinder& binder) {
        const auto path = binder.Get<std::string>("picture", {});
        binder.CheckPicture(path);
        if (!binder.OnlyChecks())
            image.SetPicture(path);
        image.SetFill(binder.Get("amount", 1.0F));
        Color color = binder.Get("tint", Color());
        image.solid_ = binder.Read("solid", color);
        image.SetColor(color.WithAlpha(binder.Get("alpha", color.a)));
    });
}

std::string_view Image::PicturePath() const { return picture_ != nullptr ? picture_->path : std::string_view(); }

void Image::SetPicture(std::string_view path) {
    if (path == PicturePath())
        return;
    SetPicture(path.empty() ? nullptr : TheAssets().FindPicture(path));
    if (picture_ == nullptr && !path.empty() && !TheAssets().HasPicture(path))
        Log::Error("there is no picture \"{}\"", path);
}

void Image::SetFill(float fill) { Change(fill_, fill > 0 ? std::min(fill, 1.0F) : 0.0F); }

void Image::Paint(Painter& painter, const Placement& placement) {
    Rect area = placement.OnCanvas();
    if (fill_ <= 0 || area.IsEmpty())
        return;
    const Color color = AsDrawn(GetColor());
    if (picture_ == nullptr) {
        if (solid_)
            painter.Fill({area.x, area.y, area.width * fill_, area.height}, color);
        return;
    }
    const float shown = FitPicture(area);
    painter.DrawPicture(*picture_, area, placement.scale.x, color, shown);
}

Rect Image::HiddenPart(Painter& painter, const Placement& placement) {
    Rect area = placement.OnCanvas();
    if (fill_ < 1 || AsDrawn(GetColor()).a < 1 || (picture_ == nullptr && !solid_))
        return {};
    if (picture_ == nullptr)
        return painter.HiddenPart(nullptr, area, placement.scale.x);
    return FitPicture(area) >= 1 ? painter.HiddenPart(picture_, area, placement.scale.x) : Rect();
}

float Image::FitPicture(Rect& area) const {
    if (picture_->slice) {
        // A bar keeps its round end as it grows; only one shorter than it is high has to be cut.
        const float filled = area.width * fill_;
        area.width = std::max(filled, std::min(area.width, area.height));
        return filled / area.width;
    }
    if (!stretches_)
        area = FitInside(area, picture_->size);
    return fill_;
}

} // namespace ink
