/*
 * Ties the string names of the in-level catalogue's component classes to the classes themselves
 * and, for each class, lists which members can be reached by name. RegisterCollectionTypes makes
 * one registration after another; each passes a lambda that receives the member list of its class
 * and fills it. Classes with the same set of members share a helper template, and the lambda then
 * adds what is particular to its class. The lambdas capture nothing, so they depend on no local
 * state and no earlier registration in the function.
 */
#include "catalogue/CatalogueCollectionSceneTypes.h"

#include "catalogue/ItemsCatalogPages.h"
#include "catalogue/ObjectsCollection.h"
#include "catalogue/RedecorCollectionObjectsFactory.h"
#include "catalogue/RedecorCollectionTab.h"
#include "catalogue/RedecorObjectCollectionItemContainer.h"
#include "catalogue/RedecorObjectsCatalog.h"
#include "catalogue/RedecorObjectsCatalogContainers.h"
#include "catalogue/RedecorUIController.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"

namespace Game::CatalogueSceneTypes {

namespace {

using Platform::ComponentTypes;
using Platform::ReadOnlyMembers;

// Adds the three members the container classes have in common. The members are looked up in `T` at
// compile time, so a class lacking one of them does not compile. They must also be accessible to
// this helper itself, since the member pointers are formed here and not in the calling lambda.
template <class T>
void ContainerFields(ReadOnlyMembers<T>& m) {
    // The compiler checks the member pointers but not the strings: renaming a member breaks the
    // build here, while a mistyped string compiles and simply names a different key.
    m.Field("_scroll", &T::_scroll).Field("_panel", &T::_panel).Field("_root", &T::_root);
}

// Adds the six members shared by the two catalogue panels. A field added here appears in both
// registrations, so something only one panel has belongs in that panel's own lambda.
template <class T>
void PanelFields(ReadOnlyMembers<T>& m) {
    m.Field("_root", &T::_root)
        .Field("_panel", &T::_panel)
        .Field("_objectsPanel", &T::_objectsPanel)
        .Field("_objectsCollection", &T::_objectsCollection)
        .Field("_objectsDropPanel", &T::_objectsDropPanel)
        .Field("_subcategoriesTabsController", &T::_subcategoriesTabsController);
}

}  // namespace

// Each entry states its class in several places: the template argument, the string, the lambda's
// parameter and the member pointers. When an entry is copied for a new class, the string needs
// particular care, because nothing ties it to the template argument.
void RegisterCollectionTypes() {
    ComponentTypes::Register<ObjectsCollection>("ObjectsCollection", [](ReadOnlyMembers<ObjectsCollection>& m) {
        using C = ObjectsCollection;
        // `C` is a local alias that keeps the member pointers short. It exists only inside this
        // lambda, which is why other entries can reuse the letter for their own class.
        m.Field("_itemsRoot", &C::_itemsRoot)
            .Field("_itemsLayout", &C::_itemsLayout)
            .Field("_itemsVfxRoot", &C::_itemsVfxRoot)
            .Field("_viewport", &C::_viewport)
            .Field("_scrollRect", &C::_scrollRect)
            .Field("_viewportCollider", &C::_viewportCollider)
            .Field("_additionalViewportCollider", &C::_additionalViewportCollider)
            .Field("_factory", &C::_factory);
    });
    ComponentTypes::Register<RedecorObjectCollectionItemContainer>(
        "RedecorObjectCollectionItemContainer", [](ReadOnlyMembers<RedecorObjectCollectionItemContainer>& m) {
            m.Field("_canvasGroup", &RedecorObjectCollectionItemContainer::_canvasGroup)
                .Field("_objectRoot", &RedecorObjectCollectionItemContainer::_objectRoot);
        });
    // The lists follow how the strip is split: the collection names its factory through
    // `_factory`, and the factory names the container template and the further factories for
    // prices and buttons.
    ComponentTypes::Register<RedecorCollectionObjectsFactory>(
        "RedecorCollectionObjectsFactory", [](ReadOnlyMembers<RedecorCollectionObjectsFactory>& m) {
            using C = RedecorCollectionObjectsFactory;
            m.Field("_containerTemplate", &C::_containerTemplate)
                .Field("_containersRoot", &C::_containersRoot)
                .Field("_objectsConfigs", &C::_objectsConfigs)
                .Field("_objectsRoot", &C::_objectsRoot)
                .Field("_objectPricesFactory", &C::_objectPricesFactory)
                .Field("_objectButtonsFactory", &C::_objectButtonsFactory);
        });
    ComponentTypes::Register<RedecorCollectionTab>("RedecorCollectionTab", [](ReadOnlyMembers<RedecorCollectionTab>& m) {
        m.Field("_tabButton", &RedecorCollectionTab::_tabButton).Field("_icon", &RedecorCollectionTab::_icon).Field("_background", &RedecorCollectionTab::_background);
    });
    // This panel has nothing beyond the shared members, so the helper supplies its whole list.
    ComponentTypes::Register<RedecorObjectsCatalog>("RedecorObjectsCatalog", [](ReadOnlyMembers<RedecorObjectsCatalog>& m) { PanelFields(m); });
    ComponentTypes::Register<RedecorObjectsCatalogNew>("RedecorObjectsCatalogNew", [](ReadOnlyMembers<RedecorObjectsCatalogNew>& m) {
        // The shared members come from the helper; the select and close buttons are listed here
        // because the other panel does not have them.
        PanelFields(m);
        m.Field("_selectButton", &RedecorObjectsCatalogNew::_selectButton).Field("_closeButton", &RedecorObjectsCatalogNew::_closeButton);
    });
    ComponentTypes::Register<RedecorObjectCategory>("RedecorObjectCategory", [](ReadOnlyMembers<RedecorObjectCategory>& m) {
        using C = RedecorObjectCategory;
        m.Field("_button", &C::_button)
            .Field("_icon", &C::_icon)
            .Field("_name", &C::_name)
            .Field("_notificationIcon", &C::_notificationIcon)
            .Field("_notificationText", &C::_notificationText);
    });
    // The three container registrations have the same shape: ContainerFields first, then the one
    // member the helper does not cover. Here that is the template for the category cells.
    ComponentTypes::Register<RedecorObjectsCatalogCategoriesContainer>(
        "RedecorObjectsCatalogCategoriesContainer", [](ReadOnlyMembers<RedecorObjectsCatalogCategoriesContainer>& m) {
            ContainerFields(m);
            m.Field("_objectCategoryTemplate", &RedecorObjectsCatalogCategoriesContainer::_objectCategoryTemplate);
        });
    ComponentTypes::Register<RedecorObjectsCatalogItemsContainer>(
        "RedecorObjectsCatalogItemsContainer", [](ReadOnlyMembers<RedecorObjectsCatalogItemsContainer>& m) {
            ContainerFields(m);
            m.Field("_collider", &RedecorObjectsCatalogItemsContainer::_collider);
        });
    // The list matches that of the previous container, yet it needs an entry of its own: this is a
    // separate class with its own name, and member pointers are formed per class.
    ComponentTypes::Register<RedecorObjectsCatalogNewItemsContainer>(
        "RedecorObjectsCatalogNewItemsContainer", [](ReadOnlyMembers<RedecorObjectsCatalogNewItemsContainer>& m) {
            ContainerFields(m);
            m.Field("_collider", &RedecorObjectsCatalogNewItemsContainer::_collider);
        });
    ComponentTypes::Register<ItemsCatalogCategorizedItemsPage>(
        "ItemsCatalogCategorizedItemsPage", [](ReadOnlyMembers<ItemsCatalogCategorizedItemsPage>& m) {
            using C = ItemsCatalogCategorizedItemsPage;
            // `_pageType` is listed under the same key for both page classes and for the tab, so
            // renaming the key in one place leaves the others on the old name.
            m.Field("_pageType", &C::_pageType)
                .Field("_categoriesContainer", &C::_categoriesContainer)
                .Field("_itemsContainer", &C::_itemsContainer);
        });
    ComponentTypes::Register<ItemsCatalogNewItemsPage>("ItemsCatalogNewItemsPage", [](ReadOnlyMembers<ItemsCatalogNewItemsPage>& m) {
        m.Field("_pageType", &ItemsCatalogNewItemsPage::_pageType).Field("_newItemsContainer", &ItemsCatalogNewItemsPage::_newItemsContainer);
    });
    ComponentTypes::Register<ItemsCatalogPagesController>(
        "ItemsCatalogPagesController", [](ReadOnlyMembers<ItemsCatalogPagesController>& m) {
            m.Field("_pages", &ItemsCatalogPagesController::_pages);
        });
    ComponentTypes::Register<ItemsCatalogTab>("ItemsCatalogTab", [](ReadOnlyMembers<ItemsCatalogTab>& m) {
        using C = ItemsCatalogTab;
        // The default state has keys for two colours and two offsets, the selected state for one
        // colour only. A further selected value would need both a member and a line here before it
        // could be set by name.
        m.Field("_pageType", &C::_pageType)
            .Field("_button", &C::_button)
            .Field("_back", &C::_back)
            .Field("_stroke", &C::_stroke)
            .Field("_defaultColor", &C::_defaultColor)
            .Field("_defaultStrokeColor", &C::_defaultStrokeColor)
            .Field("_selectedColor", &C::_selectedColor)
            .Field("_defaultOffsetMin", &C::_defaultOffsetMin)
            .Field("_defaultOffsetMax", &C::_defaultOffsetMax);
    });
    ComponentTypes::Register<ItemsCatalogTabsController>("ItemsCatalogTabsController", [](ReadOnlyMembers<ItemsCatalogTabsController>& m) {
        m.Field("_tabs", &ItemsCatalogTabsController::_tabs);
    });
    ComponentTypes::Register<ItemsCatalogContentLayout>("ItemsCatalogContentLayout", [](ReadOnlyMembers<ItemsCatalogContentLayout>& m) {
        m.Field("_content", &ItemsCatalogContentLayout::_content);
    });
    ComponentTypes::Register<RedecorUIController>("RedecorUIController", [](ReadOnlyMembers<RedecorUIController>& m) {
        using C = RedecorUIController;
        // Both panels are listed side by side under separate keys, so the controller can refer to
        // the two of them at the same time.
        m.Field("_redecorObjectContent", &C::_redecorObjectContent)
            .Field("_vfxRoot", &C::_vfxRoot)
            .Field("_redecorObjectsCatalog", &C::_redecorObjectsCatalog)
            .Field("_redecorObjectsCatalogNew", &C::_redecorObjectsCatalogNew)
            .Field("_canvas", &C::_canvas);
    });
}

}  // namespace Game::CatalogueSceneTypes
