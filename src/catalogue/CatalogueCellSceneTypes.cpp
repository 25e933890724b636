/*
 * Describes the catalogue's cells, their states and their price and button pieces to the
 * platform's ComponentTypes registry. Each type is registered under a name string, with a callback
 * that pairs field name strings with pointers to the type's members. Fields that several types
 * have in common are listed by small templates, which a callback runs before it adds the type's
 * own fields. RegisterCellTypes is the way in and runs three groups in turn: pieces, states,
 * cells. Nothing is stored here; the calls only hand descriptions to the registry.
 */
#include "catalogue/CatalogueCellSceneTypes.h"

#include "catalogue/RedecorObjectCollectionItemRevealStates.h"
#include "catalogue/RedecorObjectCollectionItemStates.h"
#include "catalogue/RedecorObjectCollectionItems.h"
#include "catalogue/RedecorSubCategoryTabs.h"
#include "catalogue/RedecorUIObjectPrices.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"

namespace Game::CatalogueSceneTypes {

namespace {

using Platform::ComponentTypes;
using Platform::ReadOnlyMembers;

// Lists the two fields common to the state types. &T::_stateType is looked up when the template is
// instantiated, so T may declare the member or inherit it, but it must be accessible; a state type
// without it doesn't compile.
template <class T>
void StateFields(ReadOnlyMembers<T>& m) {
    // Each name is a literal separate from its member pointer: renaming the C++ member forces an
    // edit of the pointer, while the string keeps its old text unless it is changed too.
    m.Field("_stateType", &T::_stateType).Field("_affectStateObjectActivity", &T::_affectStateObjectActivity);
}

// Registers a state type so that its shared fields can't be forgotten: the caller passes only what
// is particular to T. For RedecorObjectCollectionItemDefaultState the callback lists _stateType
// and _affectStateObjectActivity, then _canvasGroup, _count and _pricesFactory, five fields in
// all. T has to be named at the call, because the arguments don't mention it; Describe is deduced.
template <class T, class Describe>
void RegisterState(const char* name, Describe describe) {
    // describe is captured by value, so the callback stays valid even if it is run after
    // RegisterState has returned. A reference capture would then point at a dead parameter.
    ComponentTypes::Register<T>(name, [describe](ReadOnlyMembers<T>& m) {
        StateFields(m);
        // The callers' lambdas take auto&, so this call is what fixes their parameter to
        // ReadOnlyMembers<T>.
        describe(m);
    });
}

// Shared by the money price and the ad price. PriceType has no leading underscore, unlike its
// neighbours, and the string follows the member exactly.
template <class T>
void PriceFields(ReadOnlyMembers<T>& m) {
    m.Field("_root", &T::_root).Field("_canvasGroup", &T::_canvasGroup).Field("PriceType", &T::PriceType);
}

// The price fields plus _vfxTemplate, for the simple, money and complex buttons. _button isn't in
// this list, so each of the three adds it in its own callback.
template <class T>
void ButtonFields(ReadOnlyMembers<T>& m) {
    m.Field("_root", &T::_root).Field("_canvasGroup", &T::_canvasGroup).Field("_vfxTemplate", &T::_vfxTemplate).Field("PriceType", &T::PriceType);
}

// Shared by the four cell types. A field added here has to exist in all of them, or the
// instantiation for the one lacking it fails to compile.
template <class T>
void CellFields(ReadOnlyMembers<T>& m) {
    m.Field("_states", &T::_states).Field("_root", &T::_root).Field("_button", &T::_button).Field("_objectContent", &T::_objectContent);
}

// Eleven fields shared by the purchase and random purchase VFX states. Both reach it through
// RegisterState, so the two common state fields come ahead of these.
template <class T>
void StashRevealFields(ReadOnlyMembers<T>& m) {
    m.Field("_isObjectStashAvailable", &T::_isObjectStashAvailable)
        .Field("_isObjectStashLimited", &T::_isObjectStashLimited)
        .Field("_objectRoot", &T::_objectRoot)
        .Field("_root", &T::_root)
        .Field("_background", &T::_background)
        .Field("_content", &T::_content)
        .Field("_localizedText", &T::_localizedText)
        .Field("_stackedBackground", &T::_stackedBackground)
        .Field("_offset", &T::_offset)
        .Field("_vfxTemplate", &T::_vfxTemplate)
        .Field("_vfxAnchor", &T::_vfxAnchor);
}

// Registers the parts that are neither states nor cells: prices, buttons, the two factories and
// the button effect. None of them has the state fields, so they call ComponentTypes::Register
// directly and spell out the callback's parameter type.
void RegisterPieces() {
    ComponentTypes::Register<RedecorUIObjectMoneyPrice>("RedecorUIObjectMoneyPrice", [](ReadOnlyMembers<RedecorUIObjectMoneyPrice>& m) {
        PriceFields(m);
        m.Field("_amount", &RedecorUIObjectMoneyPrice::_amount);
    });
    // Adds nothing to the shared price fields, whereas the money price also lists _amount.
    ComponentTypes::Register<RedecorUIObjectADPrice>("RedecorUIObjectADPrice", [](ReadOnlyMembers<RedecorUIObjectADPrice>& m) { PriceFields(m); });
    ComponentTypes::Register<RedecorUIObjectPricesFactory>("RedecorUIObjectPricesFactory", [](ReadOnlyMembers<RedecorUIObjectPricesFactory>& m) {
        m.Field("_objectPriceConfigs", &RedecorUIObjectPricesFactory::_objectPriceConfigs)
            .Field("_objectPricesRoot", &RedecorUIObjectPricesFactory::_objectPricesRoot);
    });
    ComponentTypes::Register<RedecorUIObjectSimpleButton>("RedecorUIObjectSimpleButton", [](ReadOnlyMembers<RedecorUIObjectSimpleButton>& m) {
        ButtonFields(m);
        m.Field("_button", &RedecorUIObjectSimpleButton::_button);
    });
    // Six fields: the four shared ones, then _button and _priceAmount. The simple and complex
    // buttons stop at five.
    ComponentTypes::Register<RedecorUIObjectMoneyButton>("RedecorUIObjectMoneyButton", [](ReadOnlyMembers<RedecorUIObjectMoneyButton>& m) {
        ButtonFields(m);
        m.Field("_button", &RedecorUIObjectMoneyButton::_button).Field("_priceAmount", &RedecorUIObjectMoneyButton::_priceAmount);
    });
    ComponentTypes::Register<RedecorUIObjectComplexButton>("RedecorUIObjectComplexButton", [](ReadOnlyMembers<RedecorUIObjectComplexButton>& m) {
        ButtonFields(m);
        m.Field("_button", &RedecorUIObjectComplexButton::_button);
    });
    ComponentTypes::Register<RedecorUIObjectButtonsFactory>("RedecorUIObjectButtonsFactory", [](ReadOnlyMembers<RedecorUIObjectButtonsFactory>& m) {
        m.Field("_objectButtonsConfigs", &RedecorUIObjectButtonsFactory::_objectButtonsConfigs)
            .Field("_objectButtonsRoot", &RedecorUIObjectButtonsFactory::_objectButtonsRoot);
    });
    // Doesn't go through ButtonFields: it lists just its content group and price amount.
    ComponentTypes::Register<RedecorUIObjectButtonVFX>("RedecorUIObjectButtonVFX", [](ReadOnlyMembers<RedecorUIObjectButtonVFX>& m) {
        m.Field("_contentGroup", &RedecorUIObjectButtonVFX::_contentGroup).Field("_priceAmount", &RedecorUIObjectButtonVFX::_priceAmount);
    });
    ComponentTypes::Register<RedecorObjectCatalogButton>("RedecorObjectCatalogButton", [](ReadOnlyMembers<RedecorObjectCatalogButton>& m) {
        using C = RedecorObjectCatalogButton;
        // The six colours are two sets of three, active and inactive, for the outline, background
        // and label. _isActive is listed with them.
        m.Field("_button", &C::_button)
            .Field("_outline", &C::_outline)
            .Field("_background", &C::_background)
            .Field("_label", &C::_label)
            .Field("_activeOutlineColor", &C::_activeOutlineColor)
            .Field("_activeBackgroundColor", &C::_activeBackgroundColor)
            .Field("_activeLabelColor", &C::_activeLabelColor)
            .Field("_inactiveOutlineColor", &C::_inactiveOutlineColor)
            .Field("_inactiveBackgroundColor", &C::_inactiveBackgroundColor)
            .Field("_inactiveLabelColor", &C::_inactiveLabelColor)
            .Field("_isActive", &C::_isActive);
    });
}

// Registers the state types through RegisterState, except for the background below.
void RegisterStates() {
    // Registered directly, without _stateType and _affectStateObjectActivity. Its colour, shadow
    // colour and colour offset each come as a default and target pair.
    ComponentTypes::Register<RedecorObjectCollectionItemBackground>(
        "RedecorObjectCollectionItemBackground", [](ReadOnlyMembers<RedecorObjectCollectionItemBackground>& m) {
            using C = RedecorObjectCollectionItemBackground;
            m.Field("_root", &C::_root)
                .Field("_background", &C::_background)
                .Field("_defaultColor", &C::_defaultColor)
                .Field("_targetColor", &C::_targetColor)
                .Field("_defaultShadowColor", &C::_defaultShadowColor)
                .Field("_targetShadowColor", &C::_targetShadowColor)
                .Field("_defaultColorOffset", &C::_defaultColorOffset)
                .Field("_targetColorOffset", &C::_targetColorOffset);
        });
    RegisterState<RedecorObjectCollectionItemDefaultState>("RedecorObjectCollectionItemDefaultState", [](auto& m) {
        using C = RedecorObjectCollectionItemDefaultState;
        m.Field("_canvasGroup", &C::_canvasGroup).Field("_count", &C::_count).Field("_pricesFactory", &C::_pricesFactory);
    });
    // Has the default state's three fields plus _priceAnchor and _pattern. The lists are written
    // out separately, so a change to one isn't carried over to the other.
    RegisterState<RedecorObjectCollectionItemDefaultNewState>("RedecorObjectCollectionItemDefaultNewState", [](auto& m) {
        using C = RedecorObjectCollectionItemDefaultNewState;
        m.Field("_canvasGroup", &C::_canvasGroup)
            .Field("_count", &C::_count)
            .Field("_priceAnchor", &C::_priceAnchor)
            .Field("_pattern", &C::_pattern)
            .Field("_pricesFactory", &C::_pricesFactory);
    });
    // Unlike the two default states above, it lists no _canvasGroup or _count, only where the
    // price goes and the factory for it.
    RegisterState<RedecorObjectCollectionItemDefaultNotPurchasedState>("RedecorObjectCollectionItemDefaultNotPurchasedState", [](auto& m) {
        using C = RedecorObjectCollectionItemDefaultNotPurchasedState;
        m.Field("_priceAnchor", &C::_priceAnchor).Field("_pricesFactory", &C::_pricesFactory);
    });
    RegisterState<RedecorObjectCollectionItemDefaultStackState>("RedecorObjectCollectionItemDefaultStackState", [](auto& m) {
        using C = RedecorObjectCollectionItemDefaultStackState;
        m.Field("_root", &C::_root).Field("_background", &C::_background).Field("_offset", &C::_offset);
    });
    // Takes a buttons factory and an anchor, where the default states take a prices factory. The
    // catalog purchase state below lists one _purchaseButton instead.
    RegisterState<RedecorObjectCollectionItemPurchaseState>("RedecorObjectCollectionItemPurchaseState", [](auto& m) {
        using C = RedecorObjectCollectionItemPurchaseState;
        m.Field("_buttonAnchor", &C::_buttonAnchor).Field("_buttonsFactory", &C::_buttonsFactory);
    });
    RegisterState<RedecorObjectCatalogItemPurchaseState>("RedecorObjectCatalogItemPurchaseState", [](auto& m) {
        m.Field("_purchaseButton", &RedecorObjectCatalogItemPurchaseState::_purchaseButton);
    });
    RegisterState<RedecorObjectCollectionItemCommonSelectState>("RedecorObjectCollectionItemCommonSelectState", [](auto& m) {
        m.Field("_background", &RedecorObjectCollectionItemCommonSelectState::_background);
    });
    RegisterState<RedecorObjectCollectionItemCommonSelectNewState>("RedecorObjectCollectionItemCommonSelectNewState", [](auto& m) {
        using C = RedecorObjectCollectionItemCommonSelectNewState;
        m.Field("_outline", &C::_outline).Field("_root", &C::_root).Field("_offsetMax", &C::_offsetMax);
    });
    RegisterState<RedecorObjectCollectionItemReadyToSelectState>("RedecorObjectCollectionItemReadyToSelectState", [](auto& m) {
        using C = RedecorObjectCollectionItemReadyToSelectState;
        m.Field("_selectButton", &C::_selectButton).Field("_buttonCanvasGroup", &C::_buttonCanvasGroup);
    });
    RegisterState<RedecorObjectCollectionItemSelectState>("RedecorObjectCollectionItemSelectState", [](auto& m) {
        using C = RedecorObjectCollectionItemSelectState;
        m.Field("_selectButton", &C::_selectButton)
            .Field("_selectButtonText", &C::_selectButtonText)
            .Field("_selectButtonLocalizedText", &C::_selectButtonLocalizedText);
    });
    RegisterState<RedecorObjectCollectionItemSelectedState>("RedecorObjectCollectionItemSelectedState", [](auto& m) {
        m.Field("_selected", &RedecorObjectCollectionItemSelectedState::_selected);
    });
    RegisterState<RedecorObjectCollectionItemLockedState>("RedecorObjectCollectionItemLockedState", [](auto& m) {
        using C = RedecorObjectCollectionItemLockedState;
        m.Field("_lockIcon", &C::_lockIcon).Field("_noImageIcon", &C::_noImageIcon).Field("_selectedBackground", &C::_selectedBackground);
    });
    RegisterState<RedecorObjectCollectionItemNewState>("RedecorObjectCollectionItemNewState", [](auto& m) {
        m.Field("_newMark", &RedecorObjectCollectionItemNewState::_newMark);
    });
    // No fields of its own, so the lambda leaves its parameter unnamed. The state is still
    // registered with the two shared fields.
    RegisterState<RedecorObjectCollectionItemFreeState>("RedecorObjectCollectionItemFreeState", [](auto&) {});
    RegisterState<RedecorObjectCollectionItemPreviewState>("RedecorObjectCollectionItemPreviewState", [](auto& m) {
        using C = RedecorObjectCollectionItemPreviewState;
        m.Field("_useButton", &C::_useButton).Field("_purchaseButton", &C::_purchaseButton);
    });
    RegisterState<RedecorObjectCollectionItemPurchaseVFXState>("RedecorObjectCollectionItemPurchaseVFXState", [](auto& m) { StashRevealFields(m); });
    // The longest state list: 2 shared state fields, 11 from StashRevealFields and 4 of its own
    // make 17.
    RegisterState<RedecorObjectCollectionItemRandomPurchaseVFXState>("RedecorObjectCollectionItemRandomPurchaseVFXState", [](auto& m) {
        using C = RedecorObjectCollectionItemRandomPurchaseVFXState;
        StashRevealFields(m);
        m.Field("_preview", &C::_preview).Field("_gift", &C::_gift).Field("_giftLabel", &C::_giftLabel).Field("_unlockGiftVfx", &C::_unlockGiftVfx);
    });
    // Despite the similar name it doesn't use StashRevealFields; it has only the effect template
    // and its anchor, four fields with the shared two.
    RegisterState<RedecorObjectCollectionItemPurchaseVFXNewState>("RedecorObjectCollectionItemPurchaseVFXNewState", [](auto& m) {
        using C = RedecorObjectCollectionItemPurchaseVFXNewState;
        m.Field("_vfxTemplate", &C::_vfxTemplate).Field("_vfxAnchor", &C::_vfxAnchor);
    });
    RegisterState<RedecorObjectCollectionItemRandomPurchaseState>("RedecorObjectCollectionItemRandomPurchaseState", [](auto& m) {
        using C = RedecorObjectCollectionItemRandomPurchaseState;
        m.Field("_preview", &C::_preview)
            .Field("_giftIcon", &C::_giftIcon)
            .Field("_itemLabel", &C::_itemLabel)
            .Field("_buttonAnchor", &C::_buttonAnchor)
            .Field("_buttonsFactory", &C::_buttonsFactory);
    });
}

// Registers the cells themselves. Each callback begins with CellFields, which includes _states;
// the random and store cells then add one field each, making five.
void RegisterCells() {
    ComponentTypes::Register<RedecorObjectCollectionItem>("RedecorObjectCollectionItem", [](ReadOnlyMembers<RedecorObjectCollectionItem>& m) { CellFields(m); });
    ComponentTypes::Register<RedecorObjectCollectionItemNew>("RedecorObjectCollectionItemNew",
                                                             [](ReadOnlyMembers<RedecorObjectCollectionItemNew>& m) { CellFields(m); });
    ComponentTypes::Register<RedecorObjectCollectionRandomItem>("RedecorObjectCollectionRandomItem", [](ReadOnlyMembers<RedecorObjectCollectionRandomItem>& m) {
        CellFields(m);
        m.Field("_background", &RedecorObjectCollectionRandomItem::_background);
    });
    ComponentTypes::Register<RedecorObjectCollectionStoreItem>("RedecorObjectCollectionStoreItem", [](ReadOnlyMembers<RedecorObjectCollectionStoreItem>& m) {
        CellFields(m);
        m.Field("_debugTagsText", &RedecorObjectCollectionStoreItem::_debugTagsText);
    });
}

}  // namespace

// The three groups pass nothing to one another. A new type belongs in the group whose shared field
// helper fits it; a type left out of all three isn't registered by this call.
void RegisterCellTypes() {
    RegisterPieces();
    RegisterStates();
    RegisterCells();
}

}  // namespace Game::CatalogueSceneTypes
