#pragma once
// Two small pieces of the in-level catalogue panel and its cells, dormant with them: the row of
// sub-category tabs of the open furniture category, and the cell state for the Preview flag, which
// makes the cell's use and purchase buttons pulse. Beside them, the flag set of a cell's visual
// states and the configuration every cell state is given.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "decor/LibraryCategory.h"
#include "decor/RedecorController.h"
#include "decor/RedecorObjectPrice.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/DecorTypes.h"
#include "ui/kit/DynamicElementStateBase.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// The flags of a catalogue cell's visual states; a cell's look is the union of its set.
enum class RedecorCollectionItemStateType : std::int32_t {
    None = 0,
    Default = 1,
    DefaultNotPurchased = 2,
    Purchase = 4,
    CommonItemSelect = 8,
    ReadyToSelect = 16,
    Select = 32,
    Selected = 64,
    Locked = 128,
    New = 256,
    PurchaseVFX = 512,
    Free = 1024,
    DefaultStack = 2048,
    Preview = 4096,
};

/// What a cell hands every state when it is initialised.
struct RedecorObjectCollectionItemStateConfig {
    std::string objectId;
    RedecorObjectPrice objectPrice;
    RedecorObjectTier objectTier = RedecorObjectTier::Tier1;
    RedecorController* redecorController = nullptr;
    Platform::ObjectRef<Platform::RectTransform> vfxRoot;
    std::function<bool(const std::string&)> isObjectPurchased;
    CatalogSource source = CatalogSource::None;
    std::function<void(bool)> itemInteractionLock;
};

/// One sub-category tab. Main thread.
class RedecorSubCategoryTab : public Platform::Component {
public:
    RedecorSubCategoryTab() = default;
    RedecorSubCategoryTab(const RedecorSubCategoryTab& other)
        : Component(other),
          _button(other._button),
          _background(other._background),
          _shadow(other._shadow),
          _icon(other._icon) {}

    /// The tag and the icon (aspect kept); the name is not shown.
    void Initialize(const std::string& tag, std::shared_ptr<const Platform::Sprite> icon, const std::string& name = {});
    /// Nothing when unchanged; otherwise the background and shadow follow.
    void SetActive(bool isActive);
    void Select() { _selected.Raise(*this); }
    bool IsActive() const { return _isActive; }
    const std::string& Tag() const { return _tag; }
    Platform::Event<RedecorSubCategoryTab&>& Selected() { return _selected; }

    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::Graphic> _background;
    Platform::ObjectRef<Platform::Graphic> _shadow;
    Platform::ObjectRef<Platform::Image> _icon;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorSubCategoryTab>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    Platform::Event<RedecorSubCategoryTab&> _selected;
    bool _isActive = false;
    std::string _tag;
    Platform::Subscription _click;
};

/// The row of tabs; one is active. Main thread.
class RedecorSubCategoryTabsController : public Platform::Component {
public:
    RedecorSubCategoryTabsController() = default;
    RedecorSubCategoryTabsController(const RedecorSubCategoryTabsController& other)
        : Component(other), _tabsRoot(other._tabsRoot), _tabTemplate(other._tabTemplate) {}

    /// One tab per sub-category in order; the one whose tag equals `selectedTag` is active.
    void Initialize(const std::vector<LibrarySubcategory>& subcategories, const std::string& selectedTag);
    /// Raised with the chosen tag when the player picks another tab.
    Platform::Event<RedecorSubCategoryTabsController&, const std::string&>& TabSelected() { return _tabSelected; }
    Platform::RectTransform* Paneltransform() const { return _tabsRoot.Get(); }
    const std::vector<Platform::ObjectRef<RedecorSubCategoryTab>>& Tabs() const { return _tabs; }
    RedecorSubCategoryTab* SelectedTab() const { return _selectedTab.Get(); }

    Platform::ObjectRef<Platform::RectTransform> _tabsRoot;
    Platform::ObjectRef<RedecorSubCategoryTab> _tabTemplate;

protected:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<RedecorSubCategoryTabsController>(*this);
    }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// The tabs are destroyed, and the selection forgotten with them.
    void OnDisable() override;

private:
    void OnTabSelected(RedecorSubCategoryTab& tab);

    Platform::Event<RedecorSubCategoryTabsController&, const std::string&> _tabSelected;
    std::vector<Platform::ObjectRef<RedecorSubCategoryTab>> _tabs;
    Platform::ObjectRef<RedecorSubCategoryTab> _selectedTab;
    std::vector<Platform::Subscription> _subscriptions;
};

/// The Preview state of a catalogue cell: both buttons pulse while it shows. Main thread.
class RedecorObjectCollectionItemPreviewState
    : public Wendax::UI::ConfigurableDynamicElementStateBase<RedecorCollectionItemStateType,
                                                             RedecorObjectCollectionItemStateConfig> {
public:
    static constexpr float AnimationDuration = 0.15f;

    RedecorObjectCollectionItemPreviewState() { _stateType = RedecorCollectionItemStateType::Preview; }
    RedecorObjectCollectionItemPreviewState(const RedecorObjectCollectionItemPreviewState& other)
        : ConfigurableDynamicElementStateBase(other),
          _useButton(other._useButton),
          _purchaseButton(other._purchaseButton) {}

    /// Shown, then each button pulses for ever: 1 s wait, 1.05 in 0.15 s, 0.95 in 0.3 s, 1 in 0.15 s.
    void ShowImmediate() override;
    /// Hidden; the pulse stops and both buttons are at scale 1.
    void HideImmediate() override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    void Initialize(RedecorObjectCollectionItemStateConfig) override {}
    void KillTweens();

    Platform::ObjectRef<Platform::RectTransform> _useButton;
    Platform::ObjectRef<Platform::RectTransform> _purchaseButton;

protected:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<RedecorObjectCollectionItemPreviewState>(*this);
    }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_useButton);
        remap.Remap(_purchaseButton);
    }
    void OnDestroy() override { KillTweens(); }

private:
    void Pulse(Platform::RectTransform& button);
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorSubCategoryTab, "Game.RedecorSubCategoryTab")
PLATFORM_TYPE_NAME(Game::RedecorSubCategoryTabsController, "Game.RedecorSubCategoryTabsController")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemPreviewState, "Game.RedecorObjectCollectionItemPreviewState")
