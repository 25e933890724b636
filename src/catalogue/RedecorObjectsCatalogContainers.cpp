/*
 * Builds, selects and animates the cells of the catalogue's containers: category buttons with a
 * badge for new objects, and object cells of which one at a time is the selected one. Cell events
 * travel upwards: a container subscribes to each cell as it is created or added, and the
 * categories container raises its own event with the chosen category. Cells are kept as object
 * references and checked before use, so a destroyed one is skipped. Both kinds of container grow
 * their cells through the shared ScaleIn, while the base Show and Hide switch at once.
 */
#include "catalogue/RedecorObjectsCatalogContainers.h"

#include "catalogue/CatalogueLinks.h"
#include "economy/EntityViews.h"
#include "game/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Game {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using Wendax::UI::UITweens::LocalScaleTo;
using Wendax::UI::UITweens::Uniform;

namespace {

// Seconds between the starts of two neighbouring elements in ScaleIn.
constexpr float ElementDelayStep = 0.05f;

// Wraps an immediate show or hide in a sequence, so callers can chain it like an animated one. The
// switch happens when the sequence reaches its callback, not when this function returns, and is
// skipped if the container has been destroyed by then.
template <class T>
Platform::Tweening::Sequence SwitchSequence(T& container, bool show) {
    Platform::ObjectRef<T> self(&container);
    auto sequence = Tweens::CreateSequence();
    sequence.AppendCallback([self, show] {
        if (auto* held = self.Get()) show ? held->ShowImmediate() : held->HideImmediate();
    });
    sequence.SetUpdate(true);
    return sequence;
}

}  // namespace

// ---- RedecorObjectCategory

void RedecorObjectCategory::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_icon);
    remap.Remap(_name);
    remap.Remap(_notificationIcon);
    remap.Remap(_notificationText);
}

void RedecorObjectCategory::Awake() {
    if (auto* button = _button.Get()) _click = button->OnClick().Subscribe([this] { SelectCategory(); });
}

void RedecorObjectCategory::Initialize(const RedecorLibraryCategory& category, std::shared_ptr<const Platform::Sprite> icon,
                                       RedecorController* redecorController) {
    _redecorController = redecorController;
    _libraryCategory = category;
    if (icon)
        if (auto* image = _icon.Get()) {
            // The size is read before the sprite is moved into the image, since the pointer is
            // null afterwards. The image then takes the sprite's own size: a 96 by 64 sprite gives
            // a size delta of 96 by 64.
            const auto native = icon->GetRect();
            image->SetSprite(std::move(icon));
            if (auto* rect = image->GetComponent<Platform::RectTransform>()) rect->SetSizeDelta({native.width, native.height});
        }
    if (auto* name = _name.Get()) name->SetKey(category.TitleKey());
    UpdateState();
}

// Counts the category's objects that the controller reports as new. Without an initialised
// controller the count stays 0 and the badge is hidden. At 0 the text keeps its old number, which
// is out of sight with the badge.
void RedecorObjectCategory::UpdateState() {
    int count = 0;
    if (_redecorController && _redecorController->IsInitialized())
        for (const auto& object : _libraryCategory.Objects())
            if (object && _redecorController->IsObjectNew(object->GuidString())) ++count;
    if (auto* badge = _notificationIcon.Get()) badge->GetGameObject().SetActive(count > 0);
    if (count > 0)
        if (auto* text = _notificationText.Get()) text->SetText(std::to_string(count));
}

// ---- RedecorObjectsCatalogContainerBase

Platform::Tweening::Sequence RedecorObjectsCatalogContainerBase::Show(float) { return SwitchSequence(*this, true); }

// The duration is ignored here as in Show; a container that animates has to override them.
Platform::Tweening::Sequence RedecorObjectsCatalogContainerBase::Hide(float) { return SwitchSequence(*this, false); }

// Looks the controller up on first use and keeps it. While there is no game manager the result is
// null and nothing is kept, so a later call tries again.
RedecorController* RedecorObjectsCatalogContainerBase::Controller() {
    if (!_redecorController)
        if (auto* game = GameManager::Instance()) _redecorController = &game->DecorObjectsController();
    return _redecorController;
}

void RedecorObjectsCatalogContainerBase::RemapBase(const Platform::ObjectRemap& remap) {
    remap.Remap(_scroll);
    remap.Remap(_panel);
    remap.Remap(_root);
}

// Elements start one after another at delay + 0.05 * i. With a delay of 0.2 the first starts at
// 0.2 s, the second at 0.25 s and the third at 0.3 s. The pointers must not be null, as they are
// dereferenced unchecked.
void RedecorObjectsCatalogContainerBase::ScaleIn(const std::vector<Platform::Transform*>& elements, float duration,
                                                 float delay, const Platform::Tweening::TweenId& tweenId) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        auto& transform = *elements[i];
        // Set at once rather than by the tween, so an element still waiting for its delay is not
        // seen at full size.
        transform.SetLocalScale(Uniform(0.0f));
        LocalScaleTo(transform, Uniform(1.0f), duration)
            .SetEase(Ease::OutBack)
            .SetDelay(delay + ElementDelayStep * static_cast<float>(i))
            .SetUpdate(true)
            .SetId(tweenId);
    }
}

// ---- RedecorObjectsCatalogCategoriesContainer

void RedecorObjectsCatalogCategoriesContainer::RemapReferences(const Platform::ObjectRemap& remap) {
    RemapBase(remap);
    remap.Remap(_objectCategoryTemplate);
}

// Creates one button for each library category whose furniture settings exist and allow it in the
// catalogue; the others are left out. Does nothing without a template or a library.
void RedecorObjectsCatalogCategoriesContainer::Initialize() {
    auto* original = _objectCategoryTemplate.Get();
    auto* library = RedecorLibrary::Instance();
    if (!original || !library) return;
    auto* root = _root.Get();
    auto* controller = Controller();
    for (const auto& category : library->Categories()) {
        const auto settings = CatalogueLinks::Furniture(category.CaterogyType());
        if (!settings || !settings->ShowInCatalog) continue;
        auto& button = Platform::Object::Instantiate(*original, root ? &root->GetTransform() : nullptr);
        // The copy is activated explicitly, so the template itself can stay inactive in the scene.
        button.GetGameObject().SetActive(true);
        button.Initialize(category, NamedSprite(settings->CatalogCategoryIcon), controller);
        _subscriptions.push_back(button.Selected().Subscribe(
            [this](const RedecorLibraryCategory& chosen) { _categorySelected.Raise(chosen); }));
        _categories.emplace_back(&button);
    }
}

// Recounts the badges, since objects may have stopped being new after the buttons were created.
void RedecorObjectsCatalogCategoriesContainer::PrepareBeforeShow() {
    for (const auto& category : _categories)
        if (auto* button = category.Get()) button->UpdateState();
}

// Shrinks the buttons ahead of ShowCategories, so they are not visible at full size before the
// animation begins.
void RedecorObjectsCatalogCategoriesContainer::AnimateInPreparation() {
    for (const auto& category : _categories)
        if (auto* button = category.Get()) button->GetTransform().SetLocalScale(Uniform(0.0f));
}

void RedecorObjectsCatalogCategoriesContainer::ShowCategories(float duration, float delay,
                                                              const Platform::Tweening::TweenId& tweenId) {
    // Destroyed buttons are dropped before the delays are worked out, so they leave no gap in the
    // stagger.
    std::vector<Platform::Transform*> elements;
    for (const auto& category : _categories)
        if (auto* button = category.Get()) elements.push_back(&button->GetTransform());
    ScaleIn(elements, duration, delay, tweenId);
}

// ---- RedecorObjectsCatalogCellsContainer

void RedecorObjectsCatalogCellsContainer::RemapReferences(const Platform::ObjectRemap& remap) {
    RemapBase(remap);
    remap.Remap(_collider);
}

void RedecorObjectsCatalogCellsContainer::ClearObjects() {
    // Taken out first: a cell released may destroy what holds it.
    auto held = std::move(_objects);
    // The list is empty before the first Release, so code run by a release does not find
    // half-released cells in it.
    _objects.clear();
    for (auto& object : held)
        if (auto* cell = object.Get()) cell->Release();
}

void RedecorObjectsCatalogCellsContainer::ResetObjectStates() {
    for (const auto& object : _objects)
        if (auto* cell = object.Get()) cell->ResetState();
}

// Moves the selection: the previous cell is unselected before the new one is stored and selected.
// A null item just clears the selection. `immediate` applies to both cells, so they change in the
// same manner.
void RedecorObjectsCatalogCellsContainer::SelectObject(RedecorObjectCollectionItemContainer* item, bool immediate) {
    if (auto* previous = _selectedObject.Get()) immediate ? previous->UnselectImmediate() : previous->Unselect();
    _selectedObject = item;
    if (item) immediate ? item->SelectImmediate() : item->Select();
}

// ---- RedecorObjectsCatalogNewItemsContainer

void RedecorObjectsCatalogNewItemsContainer::AddObject(RedecorObjectCollectionItemContainer& cell) {
    RedecorObjectsCatalogCellsContainer::AddObject(cell);
    // Both subscriptions of a cell go into the one list, which ClearObjects drops as a whole.
    _subscriptions.push_back(
        cell.Selected().Subscribe([this](RedecorObjectCollectionItemContainer& item) { OnObjectSelected(item); }));
    _subscriptions.push_back(
        cell.Chose().Subscribe([this](RedecorObjectCollectionItemContainer& item) { OnObjectChose(item); }));
}

void RedecorObjectsCatalogNewItemsContainer::ClearObjects() {
    // Dropped before the cells are released, so an event raised during a release no longer reaches
    // this container.
    _subscriptions.clear();
    RedecorObjectsCatalogCellsContainer::ClearObjects();
}

void RedecorObjectsCatalogNewItemsContainer::ShowItems(float duration, float delay,
                                                       const Platform::Tweening::TweenId& tweenId) {
    std::vector<Platform::Transform*> elements;
    for (const auto& object : Objects())
        if (auto* cell = object.Get()) elements.push_back(&cell->GetTransform());
    ScaleIn(elements, duration, delay, tweenId);
}

void RedecorObjectsCatalogNewItemsContainer::OnObjectSelected(RedecorObjectCollectionItemContainer& item) {
    // Selecting the current cell again would unselect and reselect it, replaying both transitions,
    // so it is ignored.
    if (SelectedObject() == &item) return;
    SelectObject(&item, false);
}

}  // namespace Game
