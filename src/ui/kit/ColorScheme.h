#pragma once
// Indexed colour schemes and the component that recolours its graphics from one.
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"

namespace Wendax {

/// A colour scheme asset: an indexed list of colours.
struct ColorScheme {
    std::vector<Platform::Color> Colors;
};

/// Graphic i takes colour i of the scheme; graphics beyond the scheme's colours keep theirs.
class ColorSchemeComponent : public Platform::Component {
public:
    ColorSchemeComponent() = default;
    ColorSchemeComponent(const ColorSchemeComponent&) = default;

    const std::shared_ptr<const ColorScheme>& GetColorScheme() const { return _colorScheme; }
    /// Stores the scheme and recolours at once.
    void SetColorScheme(std::shared_ptr<const ColorScheme> scheme);
    void SetGraphics(std::vector<Platform::Graphic*> graphics) { _graphics.assign(graphics.begin(), graphics.end()); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ColorSchemeComponent>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        for (auto& graphic : _graphics) remap.Remap(graphic);
    }

private:
    std::shared_ptr<const ColorScheme> _colorScheme;
    std::vector<Platform::ObjectRef<Platform::Graphic>> _graphics;
};

}  // namespace Wendax
