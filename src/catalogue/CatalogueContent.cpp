/*
 * Builds the catalogue's content pool and icon atlas from content documents, and hands out icon
 * loads backed by pooled items. A load borrows its item in the constructor, passes both success
 * and failure on through one event, renders into the atlas when its texture is asked for, and
 * gives the item back in the destructor. The Load functions return null unless the pool and the
 * atlas exist, so these must be made first. A slot icon has a separate call that asks its pool to
 * load it.
 */
#include "catalogue/CatalogueContent.h"

#include <exception>

#include "catalogue/DecorationIconsPool.h"
#include "catalogue/IconRenderers.h"
#include "catalogue/ItemViewsLibrary.h"
#include "catalogue/RedecorUIContentItemsPool.h"
#include "decor/DecorLinks.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "economy/IViewSources.h"
#include "economy/Layers.h"
#include "game/level/EffectPoolsContent.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"

namespace Game::CatalogueContent {

namespace {

using State = ContentItemView::State;

/// Follows one pooled view; gives it back when the icon goes.
class PooledFurnitureIcon final : public IItemIconLoad {
public:
    // The handler captures `this`, and the destructor ends the subscription. A state change raised
    // inside LoadContent comes before the subscription and is not passed on, so a caller should
    // check IsLoaded as well as listen to Loaded.
    explicit PooledFurnitureIcon(std::shared_ptr<RedecorLibraryObject> object) : _object(std::move(object)) {
        if (auto* pool = RedecorUIContentItemsPool::Instance()) {
            _view = pool->LoadContent(_object);
            _subscription = _view->OnStateChanged().Subscribe([this](State state) {
                // An error is raised as loaded too, so that a waiting cell stops waiting; other
                // states are ignored.
                if (state == State::Loaded || state == State::Error) _loaded.Raise();
            });
        }
    }
    ~PooledFurnitureIcon() override {
        // Unsubscribing comes first, since returning the content may change its state and would
        // otherwise call into an object being destroyed. `_loaded` is also declared last and so
        // destroyed before `_subscription`.
        _subscription.Reset();
        // The pool is looked up again because it may have gone since the constructor ran.
        if (auto* pool = RedecorUIContentItemsPool::Instance(); pool && _view) pool->ReturnContentToPool(_view);
    }
    bool IsLoaded() const override { return _view && (_view->CurrentState() == State::Loaded || _view->CurrentState() == State::Error); }
    Platform::Event<>& Loaded() override { return _loaded; }
    ItemTexture GetTexture() override {
        auto* library = ItemViewsLibrary::Instance();
        // Stricter than IsLoaded: after an error IsLoaded is true, but the texture is empty.
        if (!library || !_view || _view->CurrentState() != State::Loaded) return {};
        // A rendering that throws costs one icon: it is logged and the cell gets an empty texture.
        try {
            return library->GetFurnitureTexture(*_object, _view.get());
        } catch (const std::exception& error) {
            Platform::Console::LogError(std::string("The icon of '") + _object->GuidString() + "' cannot be rendered: " + error.what());
            return {};
        }
    }

private:
    std::shared_ptr<RedecorLibraryObject> _object;
    std::shared_ptr<ContentItemView> _view;
    Platform::Subscription _subscription;
    Platform::Event<> _loaded;
};

/// Follows one pooled slot icon; gives it back when the view goes.
class PooledSlotIcon final : public IItemIconLoad {
public:
    explicit PooledSlotIcon(std::shared_ptr<DecorationLibrarySlot> slot) : _slot(std::move(slot)) {
        if (auto* pool = DecorationIconsPool::Instance()) {
            _icon = pool->GetSlotIcon(_slot);
            // Two source events feed the one Loaded event, so a listener learns that loading has
            // ended and tells success from failure by GetTexture.
            _loadedSubscription = _icon->OnIconLoaded().Subscribe([this](DecorationSlotIcon&) { _loaded.Raise(); });
            _failedSubscription = _icon->OnIconLoadedError().Subscribe([this](DecorationSlotIcon&) { _loaded.Raise(); });
        }
    }
    ~PooledSlotIcon() override {
        // Both handlers capture `this`, so both are dropped before the icon goes back to the pool.
        _loadedSubscription.Reset();
        _failedSubscription.Reset();
        if (auto* pool = DecorationIconsPool::Instance(); pool && _icon) pool->ReturnToPool(_icon);
    }
    bool IsLoaded() const override {
        return _icon && (_icon->State() == DecorationSlotIcon::LoadingState::Loaded || _icon->State() == DecorationSlotIcon::LoadingState::Error);
    }
    Platform::Event<>& Loaded() override { return _loaded; }
    ItemTexture GetTexture() override {
        auto* library = ItemViewsLibrary::Instance();
        auto* object = _icon && _icon->IsLoaded() ? _icon->IconSceneObject() : nullptr;
        if (!library || !object) return {};
        try {
            return library->GetDecorationItemTexture(*_slot, *object);
        } catch (const std::exception& error) {
            Platform::Console::LogError("The icon of '" + _slot->SlotGuid() + "' cannot be rendered: " + error.what());
            return {};
        }
    }
    // Kept out of the constructor, so a view can hold the icon without asking for its loading yet.
    void Load() {
        if (auto* pool = DecorationIconsPool::Instance(); pool && _icon) pool->LoadSlotIconIfNeeded(_icon);
    }

private:
    std::shared_ptr<DecorationLibrarySlot> _slot;
    std::shared_ptr<DecorationSlotIcon> _icon;
    Platform::Subscription _loadedSubscription;
    Platform::Subscription _failedSubscription;
    Platform::Event<> _loaded;
};

}  // namespace

RedecorUIContentItemsPool& MakeContentPool(Platform::Scene& scene) {
    auto* root = EffectPoolsContent::MakeTree(ContentPoolDocument, scene);
    // Missing pieces are filled in one by one: the root, the pool component, then the parking
    // child. Whatever the document did supply is kept.
    if (!root) root = &Platform::GameObject::Create("RedecorUIContentItemsPool", scene);
    auto* pool = root->GetComponent<RedecorUIContentItemsPool>();
    if (!pool) pool = &root->AddComponent<RedecorUIContentItemsPool>();
    if (!pool->_itemsRoot.Get()) {
        auto& items = root->CreateChild("Items");
        // Made inactive before the pool learns of it, so content parked under it is inactive in
        // the hierarchy.
        items.SetActive(false);
        pool->_itemsRoot = &items;
    }
    // Activation comes last, so a root that arrives inactive wakes with `_itemsRoot` already set.
    root->SetActive(true);
    return *pool;
}

ItemViewsLibrary* MakeItemViews(Platform::Scene& scene) {
    auto* root = EffectPoolsContent::MakeTree(ItemViewsDocument, scene);
    if (!root) return nullptr;
    auto* library = root->GetComponent<ItemViewsLibrary>();
    if (!library) {
        Platform::Console::LogError(std::string("The content document '") + ItemViewsDocument + "' holds no ItemViewsLibrary.");
        // The tree is of no use without the atlas, so it is destroyed rather than left in the
        // scene.
        Platform::Object::Destroy(root);
        return nullptr;
    }
    const auto iconLayer = static_cast<int>(Layers::Mask(Layers::Render3Dto2D()));
    // Set before the root is activated, overriding whatever mask the document gave these cameras.
    for (auto* camera : root->GetComponentsInChildren<Platform::Camera>(true)) camera->SetCullingMask(iconLayer);
    // Only logged: the library is still returned, and the caller gets no other sign of it.
    if (!library->_furnitureRenderer.Get())
        Platform::Console::LogError(std::string("The icon atlas of '") + ItemViewsDocument + "' has no furniture renderer.");
    root->SetActive(true);
    return library;
}

void InstallCatalogueViews() {
    // Static because DecorLinks is given its address, which has to stay valid after this function
    // returns.
    static ItemViewsCatalogueViews views;
    DecorLinks::SetCatalogueViews(&views);
}

std::shared_ptr<IItemIconLoad> LoadFurnitureIcon(const LibraryObject& object) {
    const auto* furniture = dynamic_cast<const RedecorLibraryObject*>(&object);
    if (!furniture || !RedecorUIContentItemsPool::Instance() || !ItemViewsLibrary::Instance()) return nullptr;
    // The load must share ownership to keep the object alive. An object not owned by a shared_ptr
    // locks to null and gets no icon; the cast only removes the const that came with the
    // parameter.
    auto shared = std::const_pointer_cast<RedecorLibraryObject>(furniture->weak_from_this().lock());
    if (!shared) return nullptr;
    return std::make_shared<PooledFurnitureIcon>(std::move(shared));
}

std::shared_ptr<IItemIconLoad> LoadSlotIcon(std::int32_t slotGuidHash) {
    auto* library = StuffLibrary::Instance();
    if (!library || !DecorationIconsPool::Instance() || !ItemViewsLibrary::Instance()) return nullptr;
    auto slot = library->GetDecorationSlot(slotGuidHash);
    if (!slot) return nullptr;
    return std::make_shared<PooledSlotIcon>(std::move(slot));
}

void LoadSlotIconIfNeeded(IItemIconLoad& icon) {
    // The cast yields null for a furniture icon, which makes the call a no-op.
    if (auto* pooled = dynamic_cast<PooledSlotIcon*>(&icon)) pooled->Load();
}

}  // namespace Game::CatalogueContent
