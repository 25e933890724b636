#pragma once
// The furniture pin, in its least form: chosen (complete) or not, confirmed with Next, and sold.
// Choosing, the catalogue model and the pin itself come with the room customisation.
#include <optional>

#include "gameplay/renovation/stage/CompletableRenovationObject.h"
#include "platform/math/Bounds.h"

namespace Game {

class RenovationPlaceholder;

/// Scene component; main thread.
class RenovationPlaceholder : public CompletableRenovationObject {
public:
    /// Must be sold in this level.
    bool NeedToSell = false;
    bool WasSold = false;
    /// Keeps an authored object; left out of room progress.
    bool HasPredefinedObject = false;

    /// A chosen piece waits for the player's Next.
    bool NeedsUserConfirmation() const override { return true; }
    bool HasPredefinedState() const override { return HasPredefinedObject; }
    /// Raised with the pin when its piece is sold.
    Platform::RecordEvent<RenovationPlaceholder&>& OnSold() { return _onSold; }
    /// The bounds of the placed model when it was placed; none while no model is placed (the
    /// catalogue model comes with the room customisation, which sets it).
    std::optional<Platform::Bounds> LoadedModelInitialBounds() const { return _loadedModelBounds; }
    void SetLoadedModelInitialBounds(std::optional<Platform::Bounds> bounds) { _loadedModelBounds = bounds; }
    /// The bounds of the pin's stand-in model.
    Platform::Bounds PlaceholderModelBounds() const { return _placeholderBounds; }
    void SetPlaceholderModelBounds(Platform::Bounds bounds) { _placeholderBounds = bounds; }
    /// Sells the piece: WasSold, then OnSold. Bucks and effects come with the sale.
    void SellFurniture(bool addBucks, bool showFx);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RenovationPlaceholder>(*this); }

private:
    Platform::RecordEvent<RenovationPlaceholder&> _onSold;
    std::optional<Platform::Bounds> _loadedModelBounds;
    Platform::Bounds _placeholderBounds;
};

/// The choose-one-of-three pin's shared cache, in its least form.
class ObjectWithPinAndV3Selector {
public:
    /// Forgets the cached variants (none are cached until the selector pins exist).
    static void ClearCachedVariants() { ++_clears; }
    /// How often the cache was cleared (a level run clears it once).
    static int ClearCount() { return _clears; }

private:
    static inline int _clears = 0;
};

}  // namespace Game
