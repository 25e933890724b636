#pragma once
// The in-level catalogue panel's layouts over the decoration library: the classic one, where
// choosing an object closes the panel, and the newer one (RedecorObjectsCatalogNew), where a
// select button confirms the previewed object and a close button cancels. Both narrow the
// category by sub-category tabs when it has more than one. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "catalogue/ObjectsCatalogBase.h"
#include "catalogue/RedecorSubCategoryTabs.h"
#include "platform/core/Type.h"
#include "ui/kit/WenButton.h"

namespace Game {

class RedecorObjectsCatalog : public ObjectsCatalogBase {
public:
    RedecorObjectsCatalog() = default;
    RedecorObjectsCatalog(const RedecorObjectsCatalog& other)
        : ObjectsCatalogBase(other), _subcategoriesTabsController(other._subcategoriesTabsController) {}

    /// A configuration that is not a RedecorObjectsCatalogConfig is an InvalidCastException,
    /// thrown before anything changes.
    void Initialize(std::shared_ptr<ObjectsCatalogConfig> catalogConfig) override;
    /// Restores the chosen object when nothing was chosen in this opening, then the close callback.
    void PreCloseAction() override;
    /// Also rests the collection's items and forgets the choice of this opening.
    void Release() override;

    /// The sub-category shown, none without tabs.
    const std::optional<std::string>& ActiveTag() const { return _activeTag; }
    bool IsAnyObjectSelected() const { return _isAnyObjectSelected; }

    Platform::ObjectRef<RedecorSubCategoryTabsController> _subcategoriesTabsController;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectsCatalog>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDisable() override;

    bool IsHideByTouchEnabled(Platform::Vector2 touchPosition) const override;
    void ObjectsCollection_OnObjectPreviewed(const std::string& objectId) override;
    void ObjectsCollection_OnObjectSelected(const std::string& objectId) override;
    /// After the collection was built for an opening or a tab.
    virtual void OnCollectionInitialized() {}
    RedecorLibraryObject* LookUp(const std::string& objectId) const;

    std::shared_ptr<RedecorObjectsCatalogConfig> _catalogConfig;
    bool _isAnyObjectSelected = false;

private:
    void InitializeTabs(const RedecorObjectsCatalogConfig& catalogConfig);
    void InitializeCollection(const std::string& tag, Platform::Vector2 offset);
    void OnTabSelected(const std::string& tag);

    std::optional<std::string> _activeTag;
    Platform::Subscription _tabSelected;
};

class RedecorObjectsCatalogNew : public RedecorObjectsCatalog {
public:
    static constexpr float SelectButtonAnimationDuration = 0.3f;

    RedecorObjectsCatalogNew() = default;
    RedecorObjectsCatalogNew(const RedecorObjectsCatalogNew& other)
        : RedecorObjectsCatalog(other), _selectButton(other._selectButton), _closeButton(other._closeButton) {}

    void KillTweens() override;
    /// Shown at scale 1 while the collection has a selected item, else hidden at scale 0.
    void UpdateSelectedButtonStateImmediate();
    /// The same in 0.3 s (OutBack in, InBack out) on unscaled time.
    void UpdateSelectedButtonState();

    Platform::ObjectRef<Wendax::UI::WenButton> _selectButton;
    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectsCatalogNew>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// Also binds the select button to the collection's purchase and the close button to Close.
    void Awake() override;

    bool IsHideByTouchEnabled(Platform::Vector2 touchPosition) const override;
    void ObjectsCollection_OnObjectPreviewed(const std::string& objectId) override;
    void OnCollectionInitialized() override { UpdateSelectedButtonStateImmediate(); }

private:
    std::vector<Platform::Subscription> _buttonClicks;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorObjectsCatalog, "Game.RedecorObjectsCatalog")
PLATFORM_TYPE_NAME(Game::RedecorObjectsCatalogNew, "Game.RedecorObjectsCatalogNew")
