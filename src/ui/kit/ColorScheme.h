#pragma once
// Indexed colour schemes, the component that paints groups of graphics from one, and the animator
// that blends a component from its scheme to another.
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Graphic.h"

namespace Wendax {

/// A colour scheme asset: an indexed list of colours (a new one holds one white colour).
class ColorScheme {
public:
    ColorScheme() = default;
    explicit ColorScheme(std::vector<Platform::Color> colors) : _colors(std::move(colors)) {}

    int Length() const { return static_cast<int>(_colors.size()); }
    /// White for an index outside the scheme.
    Platform::Color operator[](int index) const;
    /// Ignored outside the scheme.
    void SetColor(int index, Platform::Color color);

    std::vector<Platform::Color> _colors{Platform::Color::white};
};

/// The graphics one colour of a scheme paints.
struct GraphicCollection {
    std::vector<Platform::ObjectRef<Platform::Graphic>> _graphic;

    int Length() const { return static_cast<int>(_graphic.size()); }
    /// Null for a graphic that is gone.
    Platform::Graphic* operator[](int index) const { return _graphic[static_cast<std::size_t>(index)].Get(); }

    template <class Members>
    static void Describe(Members& m) {
        m.Field("_graphic", &GraphicCollection::_graphic);
    }
};

/// Collection i takes colour i of the scheme; collections beyond the scheme's colours keep theirs.
/// Refreshes when created. Main thread.
class ColorSchemeComponent : public Platform::Component {
public:
    ColorSchemeComponent() = default;
    ColorSchemeComponent(const ColorSchemeComponent&) = default;

    const std::shared_ptr<const ColorScheme>& GetColorScheme() const { return _colorScheme; }
    /// Stores the scheme and refreshes.
    void SetColorScheme(std::shared_ptr<const ColorScheme> scheme);
    void SetColorSchemeWithoutRefresh(std::shared_ptr<const ColorScheme> scheme) { _colorScheme = std::move(scheme); }
    /// Nothing without a scheme.
    void Refresh();
    /// Every live graphic of collection i takes scheme colour i, when i is inside the scheme.
    void RefreshColor(int index);
    /// The colour of the first graphic of collection i when it is live, else white (also outside
    /// the collections).
    Platform::Color GetGraphicColor(int index) const;
    /// Every live graphic of collection i; nothing outside the collections.
    void SetGraphicsColor(int index, Platform::Color color);
    int CollectionCount() const { return static_cast<int>(_graphic.size()); }
    /// One collection per graphic, in order.
    void SetGraphics(std::vector<Platform::Graphic*> graphics);

    std::vector<GraphicCollection> _graphic;
    std::shared_ptr<const ColorScheme> _colorScheme;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ColorSchemeComponent>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override { Refresh(); }
};

/// Blends a component's collections from their current colours to a new scheme's over a duration
/// of scaled game time, along its curve; the blend ends on the new scheme's colours exactly.
class ColorSchemeAnimator : public Platform::Component {
public:
    ColorSchemeAnimator() = default;
    ColorSchemeAnimator(const ColorSchemeAnimator& other)
        : Component(other), _colorSchemeComponent(other._colorSchemeComponent), _animationCurve(other._animationCurve) {}

    /// duration <= 0, or a component without a scheme yet: set and refreshed at once. Otherwise a
    /// scheme of another length than the current one changes nothing. Throws
    /// InvalidOperationException when a blend is due and the animator is not active and enabled.
    void Animate(std::shared_ptr<const ColorScheme> colorScheme, float duration);

    Platform::ObjectRef<ColorSchemeComponent> _colorSchemeComponent;
    Platform::AnimationCurve _animationCurve = Platform::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ColorSchemeAnimator>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_colorSchemeComponent); }

private:
    /// Sets each collection to start + k * (target - start).
    void Blend(ColorSchemeComponent& component, const ColorScheme& scheme, const std::vector<Platform::Color>& start, float k);
};

}  // namespace Wendax
