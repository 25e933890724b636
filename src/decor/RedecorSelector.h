#pragma once
// The level interface's panel that offers furniture for a renovation pin: a few candidate objects
// (one of them perhaps for a rewarded video, one for gems), or the furniture the player owns for
// the pin's category with the held furniture packs and a cell to get more. A tap previews an
// object in the room; the select, ad or gem button confirms it; a pack cell opens the
// pack-opening screen.
//
// Sections: ShowOptions; the panel (showing, cells, confirming, packs, tutorial, hiding).
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "decor/PackCells.h"
#include "decor/PackOpening.h"
#include "decor/RedecorVariant.h"
#include "platform/tween/Tween.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/kit/ComplexButton.h"

namespace Game {

/// Given by the caller, who keeps it: the selector writes the two "was used" flags back.
struct RedecorSelectorShowOptions {
    std::shared_ptr<IRenovationStage> stage;
    RedecorCategoryType categoryType = RedecorCategoryType::None;
    FurnitureList variants;
    bool pinIsCompleted = false;
    std::int32_t adVariantIndex = -1;
    std::int32_t gemVariantIndex = -1;
    bool showTiers = false;
    bool showNewBadge = false;
    bool showPacks = false;
    bool showForceTapOnPackTutorial = false;
    bool showAddMore = false;
    bool adVariantWasUsed = false;
    bool gemVariantWasUsed = false;
    std::string selectedObject;
    Platform::Vector3 objectDeltaRotation;
    bool isTapClosingAvailable = false;
    std::function<void()> showCallback, postShowCallback, closeCallback;
    std::function<void(const std::shared_ptr<RedecorLibraryObject>&)> previewObjectCallback;
    /// (the object placed before, the object chosen); either may be null.
    std::function<void(const std::shared_ptr<RedecorLibraryObject>&, const std::shared_ptr<RedecorLibraryObject>&)> selectObjectCallback;
    Game::RoomType roomType = Game::RoomType::Unknown;
    std::string AnalyticsSource;
};

/// Lives in the level interface and is reused for every pin. Main thread.
class RedecorSelector : public Platform::Component {
public:
    using ShowOptions = RedecorSelectorShowOptions;
    static constexpr const char* AdPlacement = "ad_rewarded_redecor_v3";
    static constexpr float MoveDuration = 0.2f;
    static constexpr float HintOffset = 70.0f;
    static const char* const SelectVariantAnalyticsEventNames[2];

    RedecorSelector() = default;
    RedecorSelector(const RedecorSelector& other);

    void ShowVariants(std::shared_ptr<ShowOptions> options);
    void Hide();
    void OnSelectButton();
    /// The rewarded use ended; only a success confirms.
    void OnAdButton(bool success);
    void OnGemButton();
    void OnAddMoreButton();

    Platform::RectTransform* Root() const { return GetComponent<Platform::RectTransform>(); }
    Platform::LayoutGroup* GridLayout();
    const std::vector<Platform::ObjectRef<RedecorVariant>>& Variants() const { return _variants; }
    const std::vector<Platform::ObjectRef<RedecorPackVariant>>& Packs() const { return _packs; }
    const std::shared_ptr<RedecorLibraryObject>& SelectedObject() const { return _selectedObject; }
    const std::shared_ptr<ShowOptions>& Options() const { return _options; }

    // Editor references.
    Platform::ObjectRef<Wendax::UI::WenButton> _selectButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _backButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _addMoreButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _gemButton;
    Platform::ObjectRef<Wendax::UI::ComplexButton> _adButton;
    Platform::ObjectRef<RedecorVariant> _variantTemplate;
    Platform::ObjectRef<RedecorPackVariant> _packVariantTemplate;
    Platform::ObjectRef<Platform::RectTransform> _grid;
    Platform::ObjectRef<Platform::RectTransform> _addMoreItems;
    Platform::ObjectRef<Platform::Image> _gemIcon;
    Platform::ObjectRef<Platform::Text> _gemPrice;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorSelector>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildVariants();
    void BuildPacks();
    void PlaceAddMore();
    void Align();
    void Rebuild();
    void SetInterractable(bool value);
    void SelectVariant(RedecorVariant* cell);
    void OnVariantSelected(RedecorVariant& cell);
    void OnPackSelected(RedecorPackVariant& cell);
    void OpenPackScreen(InventoryPackType packType);
    void Confirm();
    void MovePanel(float toY, std::function<void()> onEnd);
    void OnShown();
    void ShowTapHint(Platform::Component& target);
    void HintAfterTap(const RedecorVariant& cell);
    bool TutorialPending() const;

    std::vector<Platform::ObjectRef<RedecorVariant>> _variants;
    std::vector<Platform::ObjectRef<RedecorPackVariant>> _packs;
    std::shared_ptr<RedecorLibraryObject> _previouslySelectedObject;
    std::shared_ptr<RedecorLibraryObject> _selectedObject;
    std::shared_ptr<ShowOptions> _options;
    bool _variant0_WasSelected = false;
    bool _variant1_WasSelected = false;
    std::optional<Platform::Tweening::Tween> _nextVariantDelayedCall;
    double _lastSelectedVariantTime = 0.0;
    bool _selectButtonTutorialShown = false;
    Platform::ObjectRef<Platform::LayoutGroup> _gridLayout;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game
