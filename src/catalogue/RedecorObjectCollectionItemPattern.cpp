/*
 * Paints a tier's colour onto a flat layer and the gradient over it, or switches both off when no
 * colour can be found for the tier.
 */
#include "catalogue/RedecorObjectCollectionItemPattern.h"

#include "catalogue/ObjectsViewLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "ui/kit/LinearSimpleGradientImage.h"

namespace Game {

namespace {

void SetShown(Platform::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

Platform::Color WithAlpha(Platform::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

RedecorObjectCollectionItemPattern::RedecorObjectCollectionItemPattern(const RedecorObjectCollectionItemPattern& other)
    : IRedecorObjectCollectionItemPattern(other), _back(other._back), _backGradient(other._backGradient) {}

void RedecorObjectCollectionItemPattern::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_back);
    remap.Remap(_backGradient);
}

void RedecorObjectCollectionItemPattern::Initialize(RedecorObjectTier tier) {
    // Stays null for Tier1, when there is no library instance, and when the map has no entry or a
    // null one for the tier, so these cases share the switched-off branch below.
    const ObjectTierViewSettings* settings = nullptr;
    if (tier != RedecorObjectTier::Tier1) {
        if (const auto* library = ObjectsViewLibrary::Instance()) {
            const auto& byTier = library->PatternColorsByTier();
            if (auto found = byTier.find(tier); found != byTier.end()) settings = found->second;
        }
    }
    if (!settings) {
        SetShown(_back.Get(), false);
        SetShown(_backGradient.Get(), false);
        return;
    }
    SetShown(_back.Get(), true);
    SetShown(_backGradient.Get(), true);
    if (auto* back = _back.Get()) back->SetColor(settings->color);
    if (auto* gradient = _backGradient.Get()) {
        // Each end keeps its own alpha: a gradient running from 0.8 to 0 still fades that way
        // after a change of tier.
        gradient->SetColor(WithAlpha(settings->color, gradient->GetColor().a));
        gradient->SetSecondColor(WithAlpha(settings->color, gradient->SecondColor().a));
    }
}

}  // namespace Game
