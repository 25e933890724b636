/*
 * Gives each popup an input struct naming the item and an output struct telling how it ended. The
 * input arrives in OnLoaded, and each class has a _parameters member of that type to hold it. The
 * inline exits all go through the Close override with an output value, so the outcome travels in
 * that value and not in the popup's state. View references and colours are public members, while
 * parameters, subscriptions and the closing flag stay private.
 */
#pragma once
// The two popups that show one catalogue item large: the map catalogue's item preview (a
// furniture object's live preview or a decoration slot's icon, on its tier's colours, with a way to
// the packs store), and the purchase popup of the in-level catalogue's store cells (dormant with
// that catalogue: nothing opens it).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/DecorationUIItem.h"
#include "catalogue/RedecorObjectContent.h"
#include "decor/RedecorObjectPrice.h"
#include "platform/math/Color.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/DecorTypes.h"
#include "ui/kit/LinearSimpleGradientImage.h"
#include "ui/kit/Rotators.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

class DecorationLibrarySlot;
class RedecorController;
class RedecorLibraryObject;

// Holds the item in one of two forms. LibraryObject alone decides the mode, so it wins when both
// pointers are set; with neither set the mode is decoration and the slot is null.
struct CatalogItemPopupInput {
    /// Furniture mode when set.
    std::shared_ptr<RedecorLibraryObject> LibraryObject;
    /// Used when no library object is set.
    std::shared_ptr<DecorationLibrarySlot> DecorationSlot;
    bool IsFurnitureMode() const { return LibraryObject != nullptr; }
};

struct CatalogItemPopupOutput {
    bool OpenNewPacksPopup = false;
};

/// Loaded as the scene "CatalogItemPopup". Main thread.
class CatalogItemPopup final
    : public Wendax::UIScreen<CatalogItemPopup, CatalogItemPopupInput, CatalogItemPopupOutput> {
public:
    using Input = CatalogItemPopupInput;
    using Output = CatalogItemPopupOutput;
    static constexpr const char* SceneName = "CatalogItemPopup";

    // Pairs one tier with its three colours. The tier is part of the entry, so an entry can be
    // matched by tier and not by its place in _colors.
    struct TiersColorSettings {
        RedecorObjectTier tier = RedecorObjectTier::Tier1;
        Platform::Color bgColor = Platform::Color::white;
        Platform::Color gradientColor = Platform::Color::white;
        Platform::Color lightColor = Platform::Color::white;
    };

    bool IsFurnitureMode() const { return _parameters.IsFurnitureMode(); }
    // Opens no store itself: it closes with the flag raised, which leaves the opening to the
    // receiver of the output.
    void OpenPacksPopup() { Close({true}); }
    void InternalClose() { Close({false}); }
    void Close(const Output& result) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    const Input& Parameters() const { return _parameters; }

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker;
    Platform::ObjectRef<Wendax::UI::WenButton> _tapToClose;
    Platform::ObjectRef<Wendax::UI::WenButton> _packOfferButton;
    Platform::ObjectRef<RedecorObjectContent> _objectView;
    Platform::ObjectRef<DecorationUIItem> _decorView;
    Platform::ObjectRef<Wendax::UI::UIElementRotator> _elementRotator;
    Platform::ObjectRef<Platform::Graphic> _tierBg;
    Platform::ObjectRef<Wendax::UI::LinearSimpleGradientImage> _tierGradient;
    Platform::ObjectRef<Platform::Graphic> _tierLight;
    // Starts empty, and nothing in its type makes it cover each tier or forbids two entries for
    // one.
    std::vector<TiersColorSettings> _colors;
    Platform::ObjectRef<Platform::RectTransform> _decorPacksContainer;
    Platform::ObjectRef<Platform::RectTransform> _furniturePacksContainer;

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;

private:
    void WaitForContent();

    // Until this is filled, LibraryObject is null and IsFurnitureMode() answers false, so the mode
    // means something only after loading. The shared pointers inside keep the shown item alive as
    // long as the popup holds them.
    Input _parameters;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _viewAnimation;
    std::vector<Platform::Subscription> _clicks;
    bool _closing = false;
};

struct CatalogItemPurchasePopupInput {
    // Has no decoration alternative: only a library object can be handed to this popup.
    std::shared_ptr<RedecorLibraryObject> LibraryObject;
};

// False unless set, so InternalClose, which passes an empty output, reports that nothing was
// bought.
struct CatalogItemPurchasePopupOutput {
    bool IsPurchased = false;
};

/// Loaded as the scene "CatalogItemPurchasePopup"; dormant. Main thread.
class CatalogItemPurchasePopup final
    : public Wendax::UIScreen<CatalogItemPurchasePopup, CatalogItemPurchasePopupInput, CatalogItemPurchasePopupOutput> {
public:
    using Input = CatalogItemPurchasePopupInput;
    using Output = CatalogItemPurchasePopupOutput;
    static constexpr const char* SceneName = "CatalogItemPurchasePopup";
    static constexpr const char* Placement = "catalog_item_purchase_popup";

    /// The price amount times the paid items of a pack (its size less its free items), never
    /// below 0.
    static std::int32_t GetPackPriceAmount(const RedecorObjectPrice& price, std::int32_t packCount,
                                           std::int32_t freeItems);
    // Worked by the rule above: an amount of 50, a pack of 5 and 1 free item give 50 * 4 = 200,
    // and 5 free items give 0.
    std::int32_t GetPackPriceAmount(const RedecorObjectPrice& price) const;
    void SimplePurchase();
    void PackPurchase();
    void InternalClose() { Close({}); }
    void Close(const Output& result) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _title;
    Platform::ObjectRef<RedecorObjectContent> _objectView;
    Platform::ObjectRef<Platform::Text> _itemsCount;
    Platform::ObjectRef<Wendax::UI::UIElementRotator> _elementRotator;
    Platform::ObjectRef<Platform::Graphic> _tierBack;
    Platform::ObjectRef<Wendax::UI::LinearSimpleGradientImage> _tierBackGradient;
    Platform::ObjectRef<Wendax::UI::WenButton> _simpleButton;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _simpleButtonTitle;
    Platform::ObjectRef<Platform::Image> _simpleButtonCurrencyIcon;
    Platform::ObjectRef<Platform::Text> _simpleButtonCurrencyAmount;
    Platform::ObjectRef<Wendax::UI::WenButton> _packButton;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _packButtonTitle;
    Platform::ObjectRef<Platform::Image> _packButtonCurrencyIcon;
    Platform::ObjectRef<Platform::Text> _packButtonCurrencyAmount;
    Platform::ObjectRef<Platform::RectTransform> _packButtonFreeItems;
    Platform::ObjectRef<Platform::Text> _packButtonFreeItemsValue;

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;

private:
    // Returned by value, so a caller may change its copy without touching any stored price.
    RedecorObjectPrice Price() const;
    void Purchase(const RedecorObjectPrice& price);

    Input _parameters;
    RedecorController* _redecorController = nullptr;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _viewAnimation;
    std::vector<Platform::Subscription> _clicks;
    bool _closing = false;
};

}  // namespace Game

// Stands outside the namespace and so spells the full names. The strings are literals, so renaming
// a class leaves them as they were.
PLATFORM_TYPE_NAME(Game::CatalogItemPopup, "Game.CatalogItemPopup")
PLATFORM_TYPE_NAME(Game::CatalogItemPurchasePopup, "Game.CatalogItemPurchasePopup")
