#pragma once
// The containers a catalogue page shows its content through: the category buttons (each with a
// badge counting the category's new objects), the items of one category and the new items, on a
// common base that switches the container on and off. Main thread.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/RedecorObjectCollectionItemContainer.h"
#include "decor/RedecorController.h"
#include "decor/RedecorLibrary.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenId.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// One stop of a side gradient.
struct CatalogGradientStop {
    Platform::Color color;
    float position = 0.0f;
};

/// One category's button: icon, title and a badge with the count of its new objects.
class RedecorObjectCategory : public Platform::Component {
public:
    RedecorObjectCategory() = default;
    RedecorObjectCategory(const RedecorObjectCategory& other)
        : Component(other),
          _button(other._button),
          _icon(other._icon),
          _name(other._name),
          _notificationIcon(other._notificationIcon),
          _notificationText(other._notificationText) {}

    /// Keeps the controller and category; a given icon is shown at its native size; the title
    /// key is the category's; the badge is brought up to date.
    void Initialize(const RedecorLibraryCategory& category, std::shared_ptr<const Platform::Sprite> icon,
                    RedecorController* redecorController);
    /// The badge shows the number of the category's new objects, hidden at 0.
    void UpdateState();
    void SelectCategory() { _selected.Raise(_libraryCategory); }
    const RedecorLibraryCategory& LibraryCategory() const { return _libraryCategory; }
    Platform::Event<const RedecorLibraryCategory&>& Selected() { return _selected; }

    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _name;
    Platform::ObjectRef<Platform::RectTransform> _notificationIcon;
    Platform::ObjectRef<Platform::Text> _notificationText;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCategory>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    Platform::Event<const RedecorLibraryCategory&> _selected;
    RedecorController* _redecorController = nullptr;
    RedecorLibraryCategory _libraryCategory;
    Platform::Subscription _click;
};

/// Shows and hides itself; the three preparation steps do nothing here.
class RedecorObjectsCatalogContainerBase : public Platform::Component {
public:
    RedecorObjectsCatalogContainerBase() = default;
    RedecorObjectsCatalogContainerBase(const RedecorObjectsCatalogContainerBase& other)
        : Component(other), _scroll(other._scroll), _panel(other._panel), _root(other._root) {}

    void ShowImmediate() { GetGameObject().SetActive(true); }
    void HideImmediate() { GetGameObject().SetActive(false); }
    /// An unscaled sequence whose only step is ShowImmediate; the duration is not used, so the
    /// switch happens when the sequence first runs and callers chain on its completion.
    Platform::Tweening::Sequence Show(float duration);
    /// As Show, with HideImmediate.
    Platform::Tweening::Sequence Hide(float duration);
    void RelayoutSideIfNeeded() {}

    virtual void PrepareBeforeShow() {}
    virtual void AnimateInPreparation() {}
    virtual void RelayoutContent() {}

    Platform::ScrollRect* Scroll() const { return _scroll.Get(); }
    Platform::RectTransform* Panel() const { return _panel.Get(); }
    Platform::RectTransform* Root() const { return _root.Get(); }
    /// The given one, else the game's (taken on first use); null without a game.
    RedecorController* Controller();

    Platform::ObjectRef<Platform::ScrollRect> _scroll;
    Platform::ObjectRef<Platform::RectTransform> _panel;
    Platform::ObjectRef<Platform::RectTransform> _root;
    RedecorController* _redecorController = nullptr;

protected:
    void RemapBase(const Platform::ObjectRemap& remap);
    /// Each element i scales from 0 to 1 over `duration` (out-back, unscaled, `tweenId`) after
    /// `delay` + 0.05·i seconds.
    static void ScaleIn(const std::vector<Platform::Transform*>& elements, float duration, float delay,
                        const Platform::Tweening::TweenId& tweenId);

    std::array<CatalogGradientStop, 4> _sideGradientStops{};
};

/// One button per library category the catalogue shows, in the library's order.
class RedecorObjectsCatalogCategoriesContainer : public RedecorObjectsCatalogContainerBase {
public:
    RedecorObjectsCatalogCategoriesContainer() = default;
    RedecorObjectsCatalogCategoriesContainer(const RedecorObjectsCatalogCategoriesContainer& other)
        : RedecorObjectsCatalogContainerBase(other), _objectCategoryTemplate(other._objectCategoryTemplate) {}

    /// A button for every library category whose settings show it in the catalogue.
    void Initialize();
    void ShowCategories(float duration, float delay, const Platform::Tweening::TweenId& tweenId);
    /// Every badge brought up to date.
    void PrepareBeforeShow() override;
    /// Every button at scale 0.
    void AnimateInPreparation() override;

    Platform::Event<const RedecorLibraryCategory&>& CategorySelected() { return _categorySelected; }
    const std::vector<Platform::ObjectRef<RedecorObjectCategory>>& Categories() const { return _categories; }

    Platform::ObjectRef<RedecorObjectCategory> _objectCategoryTemplate;

protected:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<RedecorObjectsCatalogCategoriesContainer>(*this);
    }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    Platform::Event<const RedecorLibraryCategory&> _categorySelected;
    std::vector<Platform::ObjectRef<RedecorObjectCategory>> _categories;
    std::vector<Platform::Subscription> _subscriptions;
};

/// A list of cells with one selected among them, released together; what the two cell
/// containers share.
class RedecorObjectsCatalogCellsContainer : public RedecorObjectsCatalogContainerBase {
public:
    RedecorObjectsCatalogCellsContainer() = default;
    RedecorObjectsCatalogCellsContainer(const RedecorObjectsCatalogCellsContainer& other)
        : RedecorObjectsCatalogContainerBase(other), _collider(other._collider) {}

    /// Appends a cell to the held ones.
    virtual void AddObject(RedecorObjectCollectionItemContainer& cell) { _objects.emplace_back(&cell); }
    /// Every cell released; none held.
    virtual void ClearObjects();
    void ResetObjectStates();
    /// The previous cell unselected and this one selected, both at once or both animated.
    void SelectObject(RedecorObjectCollectionItemContainer* item, bool immediate);
    void RelayoutContent() override {}

    const std::vector<Platform::ObjectRef<RedecorObjectCollectionItemContainer>>& Objects() const { return _objects; }
    RedecorObjectCollectionItemContainer* SelectedObject() const { return _selectedObject.Get(); }

    Platform::ObjectRef<Platform::BoxCollider2D> _collider;

protected:
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override { ClearObjects(); }

private:
    Platform::ObjectRef<RedecorObjectCollectionItemContainer> _selectedObject;
    std::vector<Platform::ObjectRef<RedecorObjectCollectionItemContainer>> _objects;
};

/// The cells of one category. Nothing fills it in the game.
class RedecorObjectsCatalogItemsContainer : public RedecorObjectsCatalogCellsContainer {
public:
    RedecorObjectsCatalogItemsContainer() = default;
    RedecorObjectsCatalogItemsContainer(const RedecorObjectsCatalogItemsContainer& other) = default;

    /// Does nothing: the cells of a category are not made here.
    void Initialize(const RedecorLibraryCategory&, const std::string&) {}

protected:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<RedecorObjectsCatalogItemsContainer>(*this);
    }
};

/// The cells of the new objects; a cell reporting Selected or Chose becomes the selected one.
/// Nothing fills it in the game.
class RedecorObjectsCatalogNewItemsContainer : public RedecorObjectsCatalogCellsContainer {
public:
    RedecorObjectsCatalogNewItemsContainer() = default;
    /// The copy follows none of the cells: it holds none.
    RedecorObjectsCatalogNewItemsContainer(const RedecorObjectsCatalogNewItemsContainer& other)
        : RedecorObjectsCatalogCellsContainer(other) {}

    /// Does nothing: the new cells are not made here.
    void Initialize() {}
    /// Appends a cell and listens to its Selected and Chose.
    void AddObject(RedecorObjectCollectionItemContainer& cell) override;
    /// Unsubscribes from every cell, then releases them; none held.
    void ClearObjects() override;
    void ShowItems(float duration, float delay, const Platform::Tweening::TweenId& tweenId);

protected:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<RedecorObjectsCatalogNewItemsContainer>(*this);
    }

private:
    void OnObjectSelected(RedecorObjectCollectionItemContainer& item);
    void OnObjectChose(RedecorObjectCollectionItemContainer& item) { SelectObject(&item, false); }

    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorObjectCategory, "Game.RedecorObjectCategory")
PLATFORM_TYPE_NAME(Game::RedecorObjectsCatalogContainerBase, "Game.RedecorObjectsCatalogContainerBase")
PLATFORM_TYPE_NAME(Game::RedecorObjectsCatalogCategoriesContainer, "Game.RedecorObjectsCatalogCategoriesContainer")
PLATFORM_TYPE_NAME(Game::RedecorObjectsCatalogCellsContainer, "Game.RedecorObjectsCatalogCellsContainer")
PLATFORM_TYPE_NAME(Game::RedecorObjectsCatalogItemsContainer, "Game.RedecorObjectsCatalogItemsContainer")
PLATFORM_TYPE_NAME(Game::RedecorObjectsCatalogNewItemsContainer, "Game.RedecorObjectsCatalogNewItemsContainer")
