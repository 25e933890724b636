#pragma once
// The tier-coloured background behind a catalogue object's picture: a flat layer and a gradient
// over it, both in the tier's colour; none for the lowest tier.
#include <memory>

#include "decor/DecorCatalogueViews.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"
#include "ui/kit/LinearSimpleGradientImage.h"

namespace Game {

/// Main thread.
class RedecorObjectCollectionItemPattern : public IRedecorObjectCollectionItemPattern {
public:
    RedecorObjectCollectionItemPattern() = default;
    RedecorObjectCollectionItemPattern(const RedecorObjectCollectionItemPattern& other);

    /// Tier1, or a tier the tier view settings do not list: both layers off. Otherwise both on:
    /// the flat layer in the tier's colour, the gradient's two colours in the tier's hue with the
    /// alphas they had.
    void Initialize(RedecorObjectTier tier) override;

    Platform::ObjectRef<Platform::Graphic> _back;
    Platform::ObjectRef<Wendax::UI::LinearSimpleGradientImage> _backGradient;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemPattern>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemPattern, "Game.RedecorObjectCollectionItemPattern")
