/*
 * Fills the catalogue panel from one configuration and passes previews and choices back through
 * that configuration's callbacks. An opening runs in a fixed order: cast, base set-up, tabs,
 * stored configuration, collection, slide-in. A later tab change rebuilds the collection alone,
 * from the stored configuration with another tag. _isAnyObjectSelected links choosing to closing:
 * a choice sets it, a tab change and Release clear it, and PreCloseAction reads it to decide
 * whether the earlier object has to be reported again. The newer layout adds a select button whose
 * scale tweens carry the button as their id, so an update can end the tween before it.
 */
#include "catalogue/RedecorObjectsCatalog.h"

#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Game {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {

// Tag and offset are separate parameters because they differ between an opening and a tab change;
// the other fields come unchanged from the catalogue's configuration.
RedecorObjectsCollectionConfig CollectionConfig(const RedecorObjectsCatalogConfig& from, const std::string& tag, Platform::Vector2 offset) {
    RedecorObjectsCollectionConfig config;
    config.predefinedFirstItem = from.predefinedFirstItem;
    config.customizableObjectID = from.customizableObjectID;
    config.selectedObject = from.selectedObject;
    config.isFreeUnlockedObjects = from.isFreeUnlockedObjects;
    config.randomObject = from.randomObject;
    config.isSelectedStateAvailable = from.isSelectedStateAvailable;
    config.isAutoSelectItemAfterPurchase = from.isAutoSelectItemAfterPurchase;
    config.objectCategory = from.category;
    config.objectCategoryTag = tag;
    config.controller = from.controller;
    config.dontUseObjectPrice = from.dontUseObjectPrice;
    config.useObjectPackPrice = from.useObjectPackPrice;
    config.isItemsDraggable = from.isItemsDraggable;
    config.offset = offset;
    config.objectDeltaRotation = from.objectDeltaRotation;
    config.source = from.source;
    config.objectsForAd = from.objectsForAd;
    return config;
}

}  // namespace

// ---- classic layout

void RedecorObjectsCatalog::Initialize(std::shared_ptr<ObjectsCatalogConfig> catalogConfig) {
    auto redecor = std::dynamic_pointer_cast<RedecorObjectsCatalogConfig>(catalogConfig);
    // The cast also yields null for a null configuration, so that case ends in the same exception.
    if (!redecor)
        throw Platform::InvalidCastException("Unable to cast the catalogue configuration to type 'RedecorObjectsCatalogConfig'.");
    ObjectsCatalogBase::Initialize(catalogConfig);
    InitializeTabs(*redecor);
    // Stored before the collection is built, because InitializeCollection dereferences
    // _catalogConfig without a check. InitializeTabs runs earlier and therefore gets the
    // configuration as an argument.
    _catalogConfig = redecor;
    InitializeCollection(redecor->categoryTag, redecor->offset);
    SlideIn();
}

// Settles the active tag and the tab bar. An empty category tag, or a supplied list of at most one
// sub-category, hides the bar and clears the tag; a supplied list of two shows both. Without a
// supplied list the controller is asked for one.
void RedecorObjectsCatalog::InitializeTabs(const RedecorObjectsCatalogConfig& catalogConfig) {
    auto* tabs = _subcategoriesTabsController.Get();
    auto noTabs = [&] {
        _activeTag.reset();
        if (tabs) tabs->GetGameObject().SetActive(false);
    };
    if (catalogConfig.categoryTag.empty()) return noTabs();
    std::vector<LibrarySubcategory> subcategories;
    if (!catalogConfig.subcategories) {
        // Fetched lists are used whatever their length.
        if (catalogConfig.controller) subcategories = catalogConfig.controller->GetRedecorLibrarySubcategories(catalogConfig.category);
    } else if (catalogConfig.subcategories->size() <= 1) {
        return noTabs();
    } else {
        subcategories = *catalogConfig.subcategories;
    }
    // Set even when the panel has no tab bar, so ActiveTag still reports the tag of this opening.
    _activeTag = catalogConfig.categoryTag;
    if (!tabs) return;
    tabs->GetGameObject().SetActive(true);
    tabs->Initialize(subcategories, catalogConfig.categoryTag);
    Platform::ObjectRef<RedecorObjectsCatalog> self(this);
    // Assigning the new subscription replaces the one from an earlier opening.
    _tabSelected = tabs->TabSelected().Subscribe([self](RedecorSubCategoryTabsController&, const std::string& tag) {
        if (self) self->OnTabSelected(tag);
    });
}

void RedecorObjectsCatalog::InitializeCollection(const std::string& tag, Platform::Vector2 offset) {
    if (auto* collection = GetObjectsCollection()) collection->Initialize(CollectionConfig(*_catalogConfig, tag, offset));
    OnCollectionInitialized();
}

// Swaps the collection's content in two steps: the current items hide first, and the rebuild waits
// in the callback. The panel or its collection may be gone by then, so both are looked up again
// there.
void RedecorObjectsCatalog::OnTabSelected(const std::string& tag) {
    auto* collection = GetObjectsCollection();
    if (!collection || !_catalogConfig) return;
    Platform::ObjectRef<RedecorObjectsCatalog> self(this);
    collection->HideItems([self, tag] {
        if (!self || !self->_catalogConfig) return;
        auto* items = self->GetObjectsCollection();
        if (!items) return;
        // The old items are reset before the collection is initialised for the new tag, and the
        // new ones are shown last.
        items->ResetItems();
        // A choice made under the previous tab no longer counts, so closing now can report the
        // collection's selected object again.
        self->_isAnyObjectSelected = false;
        self->_activeTag = tag;
        // The configured offset applies to the opening; a tab change starts from zero.
        self->InitializeCollection(tag, {0, 0});
        items->ShowItems(nullptr);
    });
}

// Null without a configuration or a controller. Callers hand the result straight to the callbacks,
// which therefore have to accept null.
RedecorLibraryObject* RedecorObjectsCatalog::LookUp(const std::string& objectId) const {
    auto* controller = _catalogConfig ? _catalogConfig->controller : nullptr;
    return controller ? controller->GetRedecorLibraryObject(objectId) : nullptr;
}

void RedecorObjectsCatalog::ObjectsCollection_OnObjectPreviewed(const std::string& objectId) {
    if (_catalogConfig && _catalogConfig->previewObjectCallback) _catalogConfig->previewObjectCallback(LookUp(objectId));
}

void RedecorObjectsCatalog::ObjectsCollection_OnObjectSelected(const std::string& objectId) {
    // Set before the callback and the state switch, so a PreCloseAction reached from either
    // already sees the choice and does not report the selected object a second time.
    _isAnyObjectSelected = true;
    if (_catalogConfig && _catalogConfig->selectObjectCallback) _catalogConfig->selectObjectCallback(nullptr, LookUp(objectId));
    SwitchObjectsCollectionState();
}

void RedecorObjectsCatalog::PreCloseAction() {
    auto* collection = GetObjectsCollection();
    auto* chosen = collection ? collection->SelectedObjectContainer() : nullptr;
    // Applies when the player leaves without choosing: whatever was previewed gives way to the
    // object of the collection's selected container, previewed first and then selected, as in a
    // normal choice.
    if (!_isAnyObjectSelected && _catalogConfig && _catalogConfig->isSelectedStateAvailable && chosen) {
        auto* object = LookUp(chosen->ObjectID());
        if (_catalogConfig->previewObjectCallback) _catalogConfig->previewObjectCallback(object);
        if (_catalogConfig->selectObjectCallback) _catalogConfig->selectObjectCallback(nullptr, object);
    }
    ObjectsCatalogBase::PreCloseAction();
}

void RedecorObjectsCatalog::Release() {
    ObjectsCatalogBase::Release();
    if (auto* collection = GetObjectsCollection()) collection->ResetItems();
    _isAnyObjectSelected = false;
}

// A touch on the tab panel must not close the catalogue, so it is excluded on top of the base
// rules.
bool RedecorObjectsCatalog::IsHideByTouchEnabled(Platform::Vector2 touchPosition) const {
    if (!ObjectsCatalogBase::IsHideByTouchEnabled(touchPosition)) return false;
    auto* tabs = _subcategoriesTabsController.Get();
    return !(tabs && Contains(tabs->Paneltransform(), touchPosition));
}

// Tab changes stop reaching the panel once it is disabled; the next Initialize that shows tabs
// subscribes again.
void RedecorObjectsCatalog::OnDisable() { _tabSelected.Reset(); }

void RedecorObjectsCatalog::RemapReferences(const Platform::ObjectRemap& remap) {
    ObjectsCatalogBase::RemapReferences(remap);
    remap.Remap(_subcategoriesTabsController);
}

// ---- new layout

void RedecorObjectsCatalogNew::Awake() {
    ObjectsCatalogBase::Awake();
    Platform::ObjectRef<RedecorObjectsCatalogNew> self(this);
    if (auto* button = _selectButton.Get())
        _buttonClicks.push_back(button->OnClick().Subscribe([self] {
            if (auto* collection = self ? self->GetObjectsCollection() : nullptr) collection->PurchaseSelectedItem();
        }));
    if (auto* button = _closeButton.Get())
        _buttonClicks.push_back(button->OnClick().Subscribe([self] {
            if (self) self->Close();
        }));
}

void RedecorObjectsCatalogNew::KillTweens() {
    ObjectsCatalogBase::KillTweens();
    if (auto* button = _selectButton.Get()) Tweens::Kill(button);
}

void RedecorObjectsCatalogNew::UpdateSelectedButtonStateImmediate() {
    auto* button = _selectButton.Get();
    if (!button) return;
    // Ends a running scale tween first, which would otherwise go on overwriting the scale set
    // below.
    Tweens::Kill(button);
    auto* collection = GetObjectsCollection();
    const bool shown = collection && collection->SelectedItem();
    button->GetGameObject().SetActive(shown);
    button->GetTransform().SetLocalScale(Wendax::UI::UITweens::Uniform(shown ? 1.0f : 0.0f));
}

// Animated counterpart used after a preview. Showing activates the button before it grows, while
// hiding deactivates it after it has shrunk, so both animations are visible.
void RedecorObjectsCatalogNew::UpdateSelectedButtonState() {
    auto* button = _selectButton.Get();
    if (!button) return;
    Tweens::Kill(button);
    auto* collection = GetObjectsCollection();
    if (collection && collection->SelectedItem()) {
        button->GetGameObject().SetActive(true);
        Wendax::UI::UITweens::LocalScaleTo(button->GetTransform(), Wendax::UI::UITweens::Uniform(1.0f), SelectButtonAnimationDuration)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .SetId(button);
        return;
    }
    // The tween can outlive the button, so its completion goes through a reference that is
    // checked.
    Platform::ObjectRef<Wendax::UI::WenButton> handle(button);
    Wendax::UI::UITweens::LocalScaleTo(button->GetTransform(), Wendax::UI::UITweens::Uniform(0.0f), SelectButtonAnimationDuration)
        .SetEase(Ease::InBack)
        .SetUpdate(true)
        .SetId(button)
        .OnComplete([handle] {
            if (auto* b = handle.Get()) b->GetGameObject().SetActive(false);
        });
}

void RedecorObjectsCatalogNew::ObjectsCollection_OnObjectPreviewed(const std::string& objectId) {
    // The base reports the preview first; the button then follows the collection's selected item.
    RedecorObjectsCatalog::ObjectsCollection_OnObjectPreviewed(objectId);
    UpdateSelectedButtonState();
}

bool RedecorObjectsCatalogNew::IsHideByTouchEnabled(Platform::Vector2 touchPosition) const {
    if (!RedecorObjectsCatalog::IsHideByTouchEnabled(touchPosition)) return false;
    auto* button = _selectButton.Get();
    return !(button && Contains(button->GetGameObject().GetComponent<Platform::RectTransform>(), touchPosition));
}

void RedecorObjectsCatalogNew::RemapReferences(const Platform::ObjectRemap& remap) {
    RedecorObjectsCatalog::RemapReferences(remap);
    remap.Remap(_selectButton);
    remap.Remap(_closeButton);
}

}  // namespace Game
