/*
 * Paints groups of graphics from an indexed colour list and blends them from one list to another.
 * The component maps colour i to collection i, and both the direct refresh and the animator write
 * through its SetGraphicsColor. An animation stores the new scheme first, reads the colours on
 * screen as its start, then runs one step at once and the rest as a frame routine that ends by
 * writing the scheme's own colours.
 */
#include "ui/kit/ColorScheme.h"

#include <algorithm>

namespace Wendax {

Platform::Color ColorScheme::operator[](int index) const {
    // The check comes before the cast, since a negative index would turn into a huge unsigned one.
    if (index < 0 || index >= Length()) return Platform::Color::white;
    return _colors[static_cast<std::size_t>(index)];
}

void ColorScheme::SetColor(int index, Platform::Color color) {
    if (index < 0 || index >= Length()) return;
    _colors[static_cast<std::size_t>(index)] = color;
}

void ColorSchemeComponent::SetColorScheme(std::shared_ptr<const ColorScheme> scheme) {
    _colorScheme = std::move(scheme);
    Refresh();
}

void ColorSchemeComponent::Refresh() {
    if (!_colorScheme) return;
    for (int i = 0; i < CollectionCount(); ++i) RefreshColor(i);
}

void ColorSchemeComponent::RefreshColor(int index) {
    if (!_colorScheme || index < 0 || index >= _colorScheme->Length()) return;
    SetGraphicsColor(index, (*_colorScheme)[index]);
}

Platform::Color ColorSchemeComponent::GetGraphicColor(int index) const {
    if (index < 0 || index >= CollectionCount()) return Platform::Color::white;
    const auto& collection = _graphic[static_cast<std::size_t>(index)];
    // Only the first graphic speaks for its collection, so a blend starts the whole group from
    // that colour even if its other members differ.
    auto* first = collection.Length() > 0 ? collection[0] : nullptr;
    return first ? first->GetColor() : Platform::Color::white;
}

void ColorSchemeComponent::SetGraphicsColor(int index, Platform::Color color) {
    if (index < 0 || index >= CollectionCount()) return;
    const auto& collection = _graphic[static_cast<std::size_t>(index)];
    for (int i = 0; i < collection.Length(); ++i)
        if (auto* graphic = collection[i]) graphic->SetColor(color);
}

void ColorSchemeComponent::SetGraphics(std::vector<Platform::Graphic*> graphics) {
    _graphic.clear();
    // A null graphic still takes up a collection, so the ones after it keep their colour index.
    for (auto* graphic : graphics) _graphic.push_back({{Platform::ObjectRef<Platform::Graphic>(graphic)}});
}

void ColorSchemeComponent::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& collection : _graphic)
        for (auto& graphic : collection._graphic) remap.Remap(graphic);
}

void ColorSchemeAnimator::Blend(ColorSchemeComponent& component, const ColorScheme& scheme, const std::vector<Platform::Color>& start,
                                float k) {
    for (int i = 0; i < static_cast<int>(start.size()); ++i) {
        // With k 0.25, a channel going from 0.2 to 1.0 becomes 0.2 + 0.25 * 0.8 = 0.4; alpha
        // blends the same way.
        const Platform::Color from = start[static_cast<std::size_t>(i)], to = scheme[i];
        component.SetGraphicsColor(i, {from.r + k * (to.r - from.r), from.g + k * (to.g - from.g), from.b + k * (to.b - from.b),
                                       from.a + k * (to.a - from.a)});
    }
}

void ColorSchemeAnimator::Animate(std::shared_ptr<const ColorScheme> colorScheme, float duration) {
    auto* component = _colorSchemeComponent.Get();
    if (!component) return;
    if (duration <= 0 || !component->GetColorScheme()) {
        component->SetColorScheme(std::move(colorScheme));
        return;
    }
    if (!colorScheme || colorScheme->Length() != component->GetColorScheme()->Length()) return;
    // From here the component already reports the target scheme while its graphics still show the
    // old colours. Refreshing now would paint the target at once and leave the start colours below
    // equal to it.
    component->SetColorSchemeWithoutRefresh(colorScheme);
    // An earlier blend would keep writing to the same graphics; once it is stopped, the new one
    // starts from the half-blended colours on screen.
    StopAllRoutines();
    // Collections beyond the scheme's colours keep theirs, as a refresh leaves them.
    std::vector<Platform::Color> start;
    for (int i = 0; i < std::min(component->CollectionCount(), colorScheme->Length()); ++i) start.push_back(component->GetGraphicColor(i));
    // The step owns its scheme, start colours and clock, so it does not depend on the caller's
    // arguments. With duration 0.25 and frames of 0.1 it blends at times 0, 0.1 and 0.2, then
    // finishes at 0.3. Returning false ends it, also when the component is gone.
    const auto step = [this, scheme = std::move(colorScheme), start = std::move(start), duration, time = 0.0f]() mutable {
        auto* target = _colorSchemeComponent.Get();
        if (!target) return false;
        if (time >= duration) {
            // The last step lands on the scheme itself, whatever the curve's end and the sum of
            // frame times came to.
            for (int i = 0; i < static_cast<int>(start.size()); ++i) target->SetGraphicsColor(i, (*scheme)[i]);
            return false;
        }
        Blend(*target, *scheme, start, std::clamp(_animationCurve.Evaluate(time / duration), 0.0f, 1.0f));
        time += Platform::FrameLoop::Instance().DeltaTime();
        return true;
    };
    // The first blend (time 0) happens now, as a routine's first step would.
    if (auto running = step; running()) StartRoutine(std::move(running));
}

}  // namespace Wendax
