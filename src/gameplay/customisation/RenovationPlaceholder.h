#pragma once
// The furniture slot, in its least form: its pin opens the variant panel (the inventory selector in
// house rooms), the chosen catalogue entry is applied with its model loaded into it, which
// completes it; confirmed with Next, and sold. Connected slots, occupying shelves, moving and the
// saved choice come with the slot's own flows.
#include <optional>
#include <string>

#include "gameplay/customisation/IApplyRedecorLibraryObject.h"
#include "gameplay/customisation/ObjectWithPinAndV3Selector.h"
#include "platform/math/Bounds.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class RedecorModel;

/// Scene component; main thread.
class RenovationPlaceholder : public ObjectWithPinAndV3Selector, public IApplyRedecorLibraryObject {
public:
    /// Must be sold in this level.
    bool NeedToSell = false;
    bool WasSold = false;
    /// Keeps an authored object; left out of room progress.
    bool HasPredefinedObject = false;
    /// The level lets the player sell the piece (the furniture generator sets it).
    bool AllowSell = false;
    /// The library object the slot shows before the player chooses (a cheap piece to sell).
    std::string PredefinedObjectGuid;
    /// A window slot's size in panes (1, 2 or 4); 0 for other slots.
    std::int32_t WindowSize = 0;
    /// The placed model's object (the loaded one, else an authored one), or null.
    Platform::GameObject* LoadedModel() const;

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

    /// The category of the slot's model.
    RedecorCategoryType _categoryType = RedecorCategoryType::None;
    RedecorCategoryType CategoryType() const override { return _categoryType; }
    /// The applied entry's bundle, Unknown with none.
    Game::BundleID LoadedObjectBundleID() const override;
    /// The pin made and the variants drawn.
    void OnRunRenovationStage() override { PrepareForStageRun(std::nullopt); }
    /// Complete (Complete was called) or an entry is applied.
    bool IsCompleted() const override { return CompletableRenovationObject::IsCompleted() || _applied; }
    const LibraryObject* AppliedLibraryObject() const override;
    /// Nothing when the entry is applied already; otherwise the loaded model goes, and a
    /// downloaded entry's model is instantiated into the slot (none: the slot stays empty).
    /// Connected slots are not built yet, so callForConnectedPlaceholders changes nothing.
    void ApplyLibraryObject(RedecorLibraryObject* entry, bool callForConnectedPlaceholders, const std::string& reason);
    void ApplyLibraryObject(RedecorLibraryObject* entry) override { ApplyLibraryObject(entry, true, std::string()); }
    /// The entry of the hash, else the first downloaded entry of the category; 0 empties the slot.
    void ApplyLibraryObjectByHash(std::int32_t guidHash);
    /// The model below the slot (the loaded one, else an authored one), or null.
    RedecorModel* PlaceholderModel() const;
    /// Moving and rotating placed furniture come with the slot's move controls: never yet.
    bool CanBeMovedOrRotated() const { return false; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RenovationPlaceholder>(*this); }
    /// Applied, then complete.
    void OnObjectChosen(RedecorLibraryObject* chosen) override;

private:
    Platform::RecordEvent<RenovationPlaceholder&> _onSold;
    std::optional<Platform::Bounds> _loadedModelBounds;
    Platform::Bounds _placeholderBounds;
    RedecorLibraryObject* _applied = nullptr;
    Platform::ObjectRef<Platform::GameObject> _loadedModel;
};

}  // namespace Game
