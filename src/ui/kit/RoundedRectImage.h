#pragma once
// Images with rounded corners (the mesh is built by the renderer; headless they are data).
#include <algorithm>
#include <memory>

#include "platform/core/Type.h"
#include "platform/ui/Image.h"

namespace Wendax::UI {

/// A rounded rectangle; the corner radius is never below 0.
class RoundedRectImage : public Platform::Image {
public:
    RoundedRectImage() = default;
    RoundedRectImage(const RoundedRectImage&) = default;
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = std::max(0.0f, radius); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RoundedRectImage>(*this); }

private:
    float _radius = 0.0f;
};

/// A sprite shown with rounded corners.
class RoundedRectSourceImage : public Platform::Image {
public:
    RoundedRectSourceImage() = default;
    RoundedRectSourceImage(const RoundedRectSourceImage&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RoundedRectSourceImage>(*this); }
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::RoundedRectImage, "Wendax.UI.RoundedRectImage")
PLATFORM_TYPE_NAME(Wendax::UI::RoundedRectSourceImage, "Wendax.UI.RoundedRectSourceImage")
