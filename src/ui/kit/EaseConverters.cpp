/*
 * Translates easings between the kit's enumeration and the tween library's by searching one table
 * of pairs, in either direction. As no value stands twice on its side of the table, the 31 paired
 * easings survive a round trip unchanged.
 */
#include "ui/kit/TweenPresets.h"

namespace Wendax::UI {

namespace {

using Kit = EasingFunction::Ease;
using Library = Platform::Tweening::Ease;

// Pairs of the same family and direction; Spring has no counterpart in the library.
constexpr std::pair<Kit, Library> Pairs[] = {
    {Kit::EaseInQuad, Library::InQuad},       {Kit::EaseOutQuad, Library::OutQuad},
    {Kit::EaseInOutQuad, Library::InOutQuad}, {Kit::EaseInCubic, Library::InCubic},
    {Kit::EaseOutCubic, Library::OutCubic},   {Kit::EaseInOutCubic, Library::InOutCubic},
    {Kit::EaseInQuart, Library::InQuart},     {Kit::EaseOutQuart, Library::OutQuart},
    {Kit::EaseInOutQuart, Library::InOutQuart}, {Kit::EaseInQuint, Library::InQuint},
    {Kit::EaseOutQuint, Library::OutQuint},   {Kit::EaseInOutQuint, Library::InOutQuint},
    {Kit::EaseInSine, Library::InSine},       {Kit::EaseOutSine, Library::OutSine},
    {Kit::EaseInOutSine, Library::InOutSine}, {Kit::EaseInExpo, Library::InExpo},
    {Kit::EaseOutExpo, Library::OutExpo},     {Kit::EaseInOutExpo, Library::InOutExpo},
    {Kit::EaseInCirc, Library::InCirc},       {Kit::EaseOutCirc, Library::OutCirc},
    {Kit::EaseInOutCirc, Library::InOutCirc}, {Kit::Linear, Library::Linear},
    {Kit::EaseInBounce, Library::InBounce},   {Kit::EaseOutBounce, Library::OutBounce},
    {Kit::EaseInOutBounce, Library::InOutBounce}, {Kit::EaseInBack, Library::InBack},
    {Kit::EaseOutBack, Library::OutBack},     {Kit::EaseInOutBack, Library::InOutBack},
    {Kit::EaseInElastic, Library::InElastic}, {Kit::EaseOutElastic, Library::OutElastic},
    {Kit::EaseInOutElastic, Library::InOutElastic},
};

}  // namespace

std::optional<Library> EaseConverters::ToTweenEasing(Kit ease) {
    for (const auto& [kit, library] : Pairs)
        if (kit == ease) return library;
    // Reached for Spring and for a number outside the enumeration; the caller has to choose what
    // to use instead.
    return std::nullopt;
}

Kit EaseConverters::ToEasingFunction(std::optional<Library> ease) {
    // No easing reads as Linear, so Spring changes on a round trip: it becomes nullopt and comes
    // back as Linear.
    if (!ease) return Kit::Linear;
    for (const auto& [kit, library] : Pairs)
        if (library == *ease) return kit;
    // A library easing without a pair falls back to Linear too, so this direction has a result for
    // every input.
    return Kit::Linear;
}

}  // namespace Wendax::UI
