#pragma once
// The variants of a wall, floor or furniture slot: three (four with the gem-priced one) catalogue
// objects drawn once by tier chances that depend on their place in the line, shared by every
// object of the category in one stage run, saved in the level save and offered in the variant
// panel; on levels without it, the player's furniture of the category in the inventory selector
// with its tutorials.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "decor/RedecorLibrary.h"
#include "decor/RedecorSelector.h"
#include "gameplay/customisation/ObjectWithPin.h"
#include "platform/scene/ObjectRef.h"
#include "state/InventoryPackType.h"

namespace Game {

class RenovationObjectData;
class RedecorWallData;
struct NarrativeActionStepSettings;
class LevelUI;

/// Scene component; main thread.
class ObjectWithPinAndV3Selector : public ObjectWithPin {
public:
    using ObjectPtr = std::shared_ptr<RedecorLibraryObject>;
    using ObjectList = std::vector<ObjectPtr>;
    static constexpr std::int32_t AdVariantIndex = 2;
    static constexpr std::int32_t GemVariantIndex = 3;
    static constexpr const char* NoPossibleObjectsMessage = "No possible unlocked objects for {0}, and tag {1}";

    /// Empties the variants shared per category; the stage calls it when it starts running.
    static void ClearCachedVariants() { CachedGeneratedVariants().clear(); }
    static std::map<RedecorCategoryType, ObjectList>& CachedGeneratedVariants();

    std::vector<std::string> _predefinedVariants;

    const std::vector<std::string>& PredefinedVariants() const { return _predefinedVariants; }
    const ObjectList& Variants() const { return _variants; }
    bool AdVariantWasUsed() const { return _adVariantWasUsed; }
    bool GemVariantWasUsed() const { return _gemVariantWasUsed; }
    std::int32_t CatalogSizeForAnalytics() const { return _catalogSizeForAnalytics; }
    const std::optional<std::map<InventoryPackType, std::int32_t>>& PacksForAnalytics() const { return _packsForAnalytics; }

    /// Draws the variants on levels with the variant panel when the object has none yet; true
    /// when they were made and must be saved. Preloads them in every case. `objTag`: the tag the
    /// candidates must carry while any of them does (none: no tag).
    bool InitVariantsIfNeeded(RedecorCategoryType categoryType, const std::optional<std::string>& objTag);
    /// Each empty entry drawn for its place; a category without candidates leaves it empty
    /// (logged) instead of failing the stage's start.
    void FillEmptyVariants(RedecorCategoryType categoryType, const std::optional<std::string>& objTag);
    /// The category's downloaded objects with the tag, else all its downloaded ones (logged when none).
    const ObjectList& GetAllPossiblePinObjects(RedecorCategoryType categoryType, const std::optional<std::string>& objTag);
    /// A random one of the candidates not yet among the variants that pass their tier roll for the
    /// place; of all not yet used when none passes; of all when every one is used; none for none.
    ObjectPtr ChooseObjectForVariant(const ObjectList& allPossibleObjects, std::int32_t itemIdx);
    void PreloadVariants() const;

    void OpenVariantsSelector(const std::shared_ptr<RedecorSelectorShowOptions>& options);
    void OpenInventorySelector(const std::shared_ptr<RedecorSelectorShowOptions>& options);
    /// The narrative dialogs of `settings`; `action` runs when they close.
    static void ShowDialogPopup(const NarrativeActionStepSettings& settings, std::function<void()> action);
    /// Marks the ad variant (index 2) or the gem variant (index 3) used when it was chosen.
    void UserSelectedObject(const RedecorLibraryObject* selectedObject);

    void SaveVariants(RenovationObjectData& data) const;
    void SaveVariants(RedecorWallData& data) const;
    void LoadVariants(const RenovationObjectData& data);
    void LoadVariants(const RedecorWallData& data);
    /// Each non-zero hash in order: its object, else the category's first downloaded one; skipped
    /// when neither exists.
    void LoadVariantsFromSaveData(const std::vector<std::int32_t>& hashes);

    /// The guid hash at `idx`, 0 when out of range or empty.
    std::int32_t GetVariant(std::size_t idx) const;
    ObjectPtr GetVariantObject(std::size_t vIndex) const;
    std::int32_t GetVariantIndex(const RedecorLibraryObject* obj) const;

    /// The pin's tap until the kinds' own edits: the variant panel on levels with it, else the
    /// inventory selector; the object edits while it is open, and the object confirmed there goes
    /// to OnObjectChosen. Ignored without edit, while this object edits or while the panel is open.
    void OpenSelectorFromPin();
    /// The selector panel of the running level's HUD, or null.
    static RedecorSelector* LevelSelector();

protected:
    ObjectWithPinAndV3Selector() = default;
    ObjectWithPinAndV3Selector(const ObjectWithPinAndV3Selector& other);

    /// The pin made once (with the category's icon and OnPinClicked) and the variants drawn, as
    /// the stage starts running; true when they were drawn now. `objTag` as for
    /// InitVariantsIfNeeded.
    bool PrepareForStageRun(const std::optional<std::string>& objTag);
    /// Whether the running level shows the three-variant panel.
    static bool LevelUsesSelectorFrom3();
    /// The running level's HUD, or null.
    static LevelUI* LevelHud();
    /// Opens the panel of a kind's own edit (a wall's, a floor's) with `options`, which carry the
    /// kind's callbacks: the stage's room type and analytics source added, the variant panel on
    /// levels with it, else the inventory selector; the HUD's Next and catalogue buttons hidden.
    void OpenEditPanel(const std::shared_ptr<RedecorSelectorShowOptions>& options);
    /// OpenEditPanel with the panel's preview, choice and close going to `edited`'s
    /// OnPreviewObject, OnSelectObject and OnCloseUIPanel while it lives.
    template <class Edited>
    void OpenEditPanelFor(Edited& edited, const std::shared_ptr<RedecorSelectorShowOptions>& options) {
        const Platform::ObjectRef<Edited> self(edited);
        options->previewObjectCallback = [self](const ObjectPtr& object) {
            if (auto* alive = self.Get()) alive->OnPreviewObject(object);
        };
        options->selectObjectCallback = [self](const ObjectPtr& previous, const ObjectPtr& selected) {
            if (auto* alive = self.Get()) alive->OnSelectObject(previous, selected);
        };
        options->closeCallback = [self] {
            if (auto* alive = self.Get()) alive->OnCloseUIPanel();
        };
        OpenEditPanel(options);
    }
    /// The click hand on the HUD's open-catalogue button, a little below it; false without the
    /// button or a tutorial flow.
    static bool ShowHintOnCatalogueButton();
    /// A wall's or floor's entry's material, loaded by the library (which keeps its handle on the
    /// entry); null without a library.
    static std::shared_ptr<Platform::Material> MaterialOf(const RedecorLibraryObject& entry);
    /// The pin's tap: OpenSelectorFromPin unless the kind edits in its own way.
    virtual void OnPinClicked() { OpenSelectorFromPin(); }
    /// The player confirmed `chosen` (null: nothing chosen) in the selector.
    virtual void OnObjectChosen(RedecorLibraryObject* /*chosen*/) {}
    /// The selector closed: the edit ends unless the kind goes on with it.
    virtual void OnSelectorClosed() {
        if (IsEditing()) RaiseOnEndEdit();
    }

    ObjectList _variants;
    bool _adVariantWasUsed = false;
    bool _gemVariantWasUsed = false;
    std::int32_t _catalogSizeForAnalytics = 0;
    std::optional<std::map<InventoryPackType, std::int32_t>> _packsForAnalytics;

private:
    template <class Data>
    void SaveInto(Data& data) const;
    template <class Data>
    void LoadFrom(const Data& data);
    bool IsVariant(const RedecorLibraryObject* object) const;

    ObjectList _tmp;
    ObjectList _possibleObjects;
};

}  // namespace Game
