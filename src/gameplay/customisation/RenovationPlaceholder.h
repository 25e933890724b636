#pragma once
// The furniture slot: one place of a renovation room that takes one catalogue object of its
// category. Its pin opens the variant panel (the inventory selector in house rooms); every
// previewed or chosen object is placed into the slot's own stand-in model, connected slots follow
// each choice and child slots stay locked until it holds an object. It may start with an old piece
// to sell by tap-and-hold, may deliver the chosen piece in a box, keeps its choice in the level
// save, re-checks an object whose content arrives later, and replays its change. Moving and
// rotating a placed piece are kept without a caller (nothing enters a move mode).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/level/ISaveable.h"
#include "gameplay/customisation/IApplyRedecorLibraryObject.h"
#include "gameplay/customisation/IPlaceholder.h"
#include "gameplay/customisation/ObjectWithPinAndV3Selector.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"

namespace Platform {
class Material;
class Renderer;
}  // namespace Platform

namespace Game {

class Door;
class GridShelf;
class RedecorBox;
class RedecorModel;
class RenovationObjectData;

/// Scene component; main thread.
class RenovationPlaceholder : public ObjectWithPinAndV3Selector,
                              public IApplyRedecorLibraryObject,
                              public IPlaceholder,
                              public ISaveable {
public:
    static constexpr std::int32_t Steps = 5;
    static constexpr float DownloadCheckInterval = 5.0f;
    static constexpr std::int32_t MaxDownloadChecks = 5;
    static constexpr float ChangeAnimationTime = 1.0f;
    static constexpr float ReplayWait = 0.05f;
    static constexpr float CameraZoom = 10.0f;
    static constexpr float CameraTime = 0.5f;
    static constexpr const char* SellPlacement = "sell_furniture";
    static constexpr const char* AutoCompletePlacement = "debug_autocomplete";

    // Authored.
    /// Must be sold in this level.
    bool NeedToSell = false;
    /// The applied piece can be sold by tap-and-hold; forced on with NeedToSell.
    bool AllowSell = false;
    /// The catalogue guid applied once the level's content is generated (a cheap piece to sell),
    /// or the guid of a piece authored into the scene under the slot (an old room's furniture).
    std::string PredefinedObjectGuid;
    /// A window slot's size in panes (1, 2 or 4); 0 for other slots.
    std::int32_t WindowSize = 0;
    /// A chosen piece is first delivered in a box (outside house levels).
    bool ShowFromBox = true;
    /// The category of the slot's model.
    RedecorCategoryType _categoryType = RedecorCategoryType::None;

    bool WasSold = false;

    RenovationPlaceholder() = default;
    RenovationPlaceholder(const RenovationPlaceholder& other);

    /// A slot's selector is open (shared by all slots).
    static bool CatalogPanelOpened() { return PanelOpenedFlag(); }
    /// Empties the random objects a room-design aid remembers (always empty here).
    static void ClearRandomObjectCache();

    // Links.
    void AddChildPlaceholder(RenovationPlaceholder& pin);
    void AddConnectedPlaceholder(RenovationPlaceholder& pin);
    RenovationPlaceholder* ParentPlaceholder() const;
    std::vector<RenovationPlaceholder*> ChildPlaceholders() const;
    std::vector<RenovationPlaceholder*> ConnectedPlaceholders() const;
    /// A parent slot that holds nothing yet.
    bool IsLocked() const;

    // Models.
    /// The slot's own stand-in model (on its object; a piece authored under it for old rooms).
    RedecorModel* PlaceholderModel() const;
    /// The placed model's object (the loaded one, else an authored one), or null.
    Platform::GameObject* LoadedModel() const;
    RedecorModel* LoadedRedecorModel() const;
    bool AppliedNonDownloadedObject() const { return _applied && !_loadedModel; }
    /// The bounds of the placed model when it was placed; none while no model is placed.
    std::optional<Platform::Bounds> LoadedModelInitialBounds() const { return _loadedModelBounds; }
    void SetLoadedModelInitialBounds(std::optional<Platform::Bounds> bounds) { _loadedModelBounds = bounds; }
    /// The bounds of the slot's stand-in model.
    Platform::Bounds PlaceholderModelBounds() const { return _placeholderBounds; }
    void SetPlaceholderModelBounds(Platform::Bounds bounds) { _placeholderBounds = bounds; }
    RedecorBox* Box() const;
    bool ShouldShowFromBox() const;

    // Applying.
    RedecorCategoryType CategoryType() const override { return _categoryType; }
    const LibraryObject* AppliedLibraryObject() const override;
    RedecorLibraryObject* AppliedRedecorObject() const { return _applied; }
    /// Nothing when the object is applied already (connected slots untouched); otherwise the
    /// loaded model goes and a downloaded object's model is placed into the stand-in (an object
    /// not on the device shows the stand-in); with `callForConnectedPlaceholders` every
    /// connected slot takes it too and is saved.
    void ApplyLibraryObject(RedecorLibraryObject* entry, bool callForConnectedPlaceholders, const std::string& reason = std::string());
    void ApplyLibraryObject(RedecorLibraryObject* entry) override { ApplyLibraryObject(entry, true); }
    /// The downloaded object of the hash, else the category's first downloaded one; 0 empties the
    /// slot, as a room design's empty slot reads. Connected slots are not touched.
    void ApplyLibraryObjectByHash(std::int32_t guidHash);

    // Selling (Sell), moving (dormant).
    Platform::RecordEvent<RenovationPlaceholder&>& OnSold() { return _onSold; }
    /// Nothing when confirmed, sold, or empty or without a loaded model (a slot that must sell
    /// then counts as sold, unpaid); otherwise pays the price (with `addBucks`), empties the slot,
    /// raises OnSold and sells the connected slots (unpaid) and the child slots (paid); with
    /// `showFx` the gain flies to the bucks counter.
    void SellFurniture(bool addBucks, bool showFx);
    void EnableTapAndHold(bool value);
    bool CanBeMovedOrRotated() const { return false; }
    void PrepareForMoveOrRotate();
    void CollectChildAndConnectedPlaceholdersTo(std::vector<RenovationPlaceholder*>& res) const;
    void ForEachMoveTogetherPlaceholder(const std::function<void(RenovationPlaceholder&)>& action) const;
    void MovePlaceholder(Platform::Vector3 targetPosition);
    void MovePlaceholderBy(Platform::Vector3 offset);
    void RotatePlaceholder(float da, const std::function<void()>& onComplete);
    void UpdatePinPosition();
    void SavePositionAndRotation();
    void RestorePositionAndRotation();
    void SaveMaterials();
    void RestoreMaterials();
    void ApplyMaterial(const std::shared_ptr<Platform::Material>& m);
    GridShelf* GetCurrentLoadedModelShelf() const;
    void OccupyShelfs();
    void FreeOccupiedShelfs();
    void PlayBounceFX();

    // Renovation object.
    /// An object is applied, or the piece authored under it stands (an old room's furniture).
    bool IsCompleted() const override;
    bool NeedsUserConfirmation() const override { return true; }
    /// The slot starts with a piece: left out of room progress and of the house's pin count.
    bool HasPredefinedObject() const { return !PredefinedObjectGuid.empty(); }
    bool HasPredefinedState() const override { return HasPredefinedObject(); }
    std::int32_t StepsCount() const override { return Steps; }
    std::int32_t CompletedStepsCount() const override { return IsCompleted() ? Steps : 0; }
    std::int32_t Price() const override;
    Game::BundleID LoadedObjectBundleID() const override;
    std::int32_t DerivedWindowSize() const;
    void InitAfterGeneration() override;
    void OnRunRenovationStage() override;
    void Activate() override;
    void EnableEdit(bool enableEdit, bool showEditPin) override;
    void OnUserConfirmed() override;
    void AutoComplete(Platform::KeyCode key) override;
    void MemorizeForReplay() override {}
    void PrepareForReplay() override;
    std::function<bool()> Replay() override;

    // The pin and the selector.
    void PinOnClicked();
    void OpenUIPanel();
    void OnPreviewObject(RedecorLibraryObject* selectedObject);
    void OnSelectObject(RedecorLibraryObject* previousSelectedObject, RedecorLibraryObject* selectedObject);
    void OnCloseUIPanel();
    /// The delivery box showed its content: the stand-in pops out and the selector opens.
    void BoxOnShouldShowContent(RedecorBox& box);
    void ShowPlaceholderFromBox(const Platform::Bounds& boxBB);
    void PlayChangeAnimations(bool callForConnectedPlaceholders);
    bool ChangeAnimationInProgress() const { return _changeAnimationInProgress; }
    std::int32_t DownloadChecksCount() const { return _checksCount; }

    // Saving.
    const HashedString& ID() const;
    Platform::Transform& Transform() const override { return GetTransform(); }
    std::int32_t LoadingPriority() const override { return SaveableLoadingPriority::Environment; }
    void SaveToSaveData() override;
    void LoadFromSaveData() override { TryLoadFromSaveData(); }
    /// True when a record was applied.
    bool TryLoadFromSaveData();
    void AfterEverythingIsLoadedFromSave() override {}
    std::optional<SaveDataKey> SaveDataRecordKey() const override { return SaveDataKey{"Renovations", ID().HashCode()}; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RenovationPlaceholder>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void Update() override;

private:
    static bool& PanelOpenedFlag();
    void ClearLoadedModel();
    void InstantiateBox();
    void ShowBox();
    void PlayModelChangeAnimations(const std::string& templateName);
    /// The authored piece under the slot's object (old rooms), or null.
    RedecorModel* AuthoredModel() const;
    /// The slot's predefined piece is the one authored under it: the room's own, done as it stands.
    bool HasBuiltInPiece() const { return HasPredefinedObject() && AuthoredModel(); }
    void LoadedFurnitureOnTapAndHold();

    Platform::RecordEvent<RenovationPlaceholder&> _onSold;
    std::optional<Platform::Bounds> _loadedModelBounds;
    Platform::Bounds _placeholderBounds;
    RedecorLibraryObject* _applied = nullptr;
    RedecorLibraryObject* _appliedObjectBeforeOpenPanel = nullptr;
    Platform::ObjectRef<Platform::GameObject> _loadedModel;
    Platform::ObjectRef<Platform::GameObject> _replayModel;
    // Slots and the box held as components: the types are incomplete here.
    Platform::ObjectRef<Platform::Component> _box;
    Platform::ObjectRef<Platform::Component> _parrentPlaceholder;
    std::vector<Platform::ObjectRef<Platform::Component>> _childPlaceholders;
    std::vector<Platform::ObjectRef<Platform::Component>> _connectedPlaceholders;
    std::optional<std::vector<Platform::ObjectRef<Platform::Component>>> _moveTogetherPlaceholders;
    std::vector<Platform::Subscription> _tapAndHoldSubscriptions;
    Platform::Subscription _boxSubscription;
    bool _previewConfirmed = false;
    bool _changeAnimationInProgress = false;
    float _nextCheckTime = DownloadCheckInterval;
    std::int32_t _checksCount = 0;
    mutable std::optional<HashedString> _id;
    Platform::Vector3 _savedModelPosition, _savedPlaceholderPosition;
    Platform::Quaternion _savedModelRotation, _savedPlaceholderRotation;
    std::vector<std::shared_ptr<Platform::Material>> _savedMaterials;
    std::vector<Platform::ObjectRef<Platform::Renderer>> _savedRenderers;
    std::shared_ptr<Platform::Material> _lastAppliedMaterial;
};

}  // namespace Game
