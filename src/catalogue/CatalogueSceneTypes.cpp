/*
 * Registers the catalogue's component classes under the names content documents use, with the
 * members that can be reached by name. Register is the entry point: it lists the pool, the atlas,
 * the renderers and the cell content itself, then calls the gift types, the notification badge,
 * and the cell and collection types kept in their own sources. Gift controllers share a helper for
 * the members of their base. A class left out of this chain is not registered by it, so a new
 * group needs a call in Register.
 */
#include "catalogue/CatalogueSceneTypes.h"
#include "catalogue/CatalogueCellSceneTypes.h"
#include "catalogue/CatalogueCollectionSceneTypes.h"
#include "catalogue/CatalogNotificationBadge.h"

#include "catalogue/GiftBoxController.h"
#include "catalogue/GiftItemController.h"
#include "catalogue/IconRenderers.h"
#include "catalogue/ItemViewsLibrary.h"
#include "catalogue/RedecorObjectCollectionItemPattern.h"
#include "catalogue/RedecorObjectContent.h"
#include "catalogue/RedecorUIContentItemsPool.h"
#include "catalogue/UI3DGiftView.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/LinearSimpleGradientImage.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace Game::CatalogueSceneTypes {

namespace {

/// The fields of the controllers' base.
template <class C>
void GiftControllerFields(Platform::ReadOnlyMembers<C>& m) {
    // `C` is the concrete controller, but for a member declared in a base class the expression
    // `&C::_caption` has the base's member pointer type. Field therefore has to accept pointers to
    // base members as well as to members of `C` itself.
    m.Field("_caption", &C::_caption)
        .Field("_progressView", &C::_progressView)
        .Field("_rotationAxis", &C::_rotationAxis)
        .Field("_rotationAngularSpeed", &C::_rotationAngularSpeed);
}

void RegisterGiftTypes() {
    using Platform::ComponentTypes;
    using Platform::ReadOnlyMembers;
    // Most entries bind straight to data members. The last two bind to a getter and a setter
    // instead, so setting the colour or the touch flag by name runs the setter's code rather than
    // writing a value behind its back.
    ComponentTypes::Register<UI3DGiftView>("UI3DGiftView", [](ReadOnlyMembers<UI3DGiftView>& m) {
        m.Field("_camera", &UI3DGiftView::_camera)
            .Field("_holder", &UI3DGiftView::_holder)
            .Field("_giftObject", &UI3DGiftView::_giftObject)
            .Field("_textureSize", &UI3DGiftView::_textureSize)
            .Field("_cameraSize", &UI3DGiftView::_cameraSize)
            .Field("_topBound", &UI3DGiftView::_topBound)
            .Field("_bottomBound", &UI3DGiftView::_bottomBound)
            .Field("_inactiveFillColor", &UI3DGiftView::_inactiveFillColor)
            .Property<Platform::Color>("Color", &UI3DGiftView::GetColor, &UI3DGiftView::SetColor)
            .Property<bool>("RaycastTarget", &UI3DGiftView::RaycastTarget, &UI3DGiftView::SetRaycastTarget);
    });
    // Registered by name alone: with no lambda, no member of it is listed.
    ComponentTypes::Register<UI3DGiftViewCamera>("UI3DGiftViewCamera");
    ComponentTypes::Register<GiftBoxController>("GiftBoxController", [](ReadOnlyMembers<GiftBoxController>& m) {
        // The base's members go in first, then those of this controller. Both controllers list
        // their own `_confetti`, which is why it is absent from the shared helper.
        GiftControllerFields(m);
        m.Field("_giftBox", &GiftBoxController::_giftBox)
            .Field("_giftHolder", &GiftBoxController::_giftHolder)
            .Field("_openGiftBoxVfx", &GiftBoxController::_openGiftBoxVfx)
            .Field("_confetti", &GiftBoxController::_confetti);
    });
    ComponentTypes::Register<GiftItemController>("GiftItemController", [](ReadOnlyMembers<GiftItemController>& m) {
        GiftControllerFields(m);
        m.Field("_defaultGift", &GiftItemController::_defaultGift)
            .Field("_confetti", &GiftItemController::_confetti);
    });
}

}  // namespace

// Meant as the single call for the catalogue's types. The private helper and the two functions
// from the other headers are reached through it, so a caller need not call them as well.
void Register() {
    using Platform::ComponentTypes;
    using Platform::ReadOnlyMembers;
    ComponentTypes::Register<RedecorUIContentItemsPool>("RedecorUIContentItemsPool", [](ReadOnlyMembers<RedecorUIContentItemsPool>& m) {
        m.Field("_itemsRoot", &RedecorUIContentItemsPool::_itemsRoot);
    });
    // The two sizes and the two renderers are the atlas's whole list. MakeItemViews logs an error
    // when `_furnitureRenderer` is left empty, but makes no such check for
    // `_decorationItemRenderer`.
    ComponentTypes::Register<ItemViewsLibrary>("ItemViewsLibrary", [](ReadOnlyMembers<ItemViewsLibrary>& m) {
        m.Field("_megaTextureSize", &ItemViewsLibrary::_megaTextureSize)
            .Field("_itemViewTextureSize", &ItemViewsLibrary::_itemViewTextureSize)
            .Field("_furnitureRenderer", &ItemViewsLibrary::_furnitureRenderer)
            .Field("_decorationItemRenderer", &ItemViewsLibrary::_decorationItemRenderer);
    });
    ComponentTypes::Register<Furniture3Dto2DRenderer>("Furniture3Dto2DRenderer", [](ReadOnlyMembers<Furniture3Dto2DRenderer>& m) {
        // The floor, podium, wall and wall paint templates appear under the same four keys in
        // RedecorObjectContent below. The two lists are separate, so a change to one set of keys
        // does not reach the other.
        m.Field("_camera", &Furniture3Dto2DRenderer::_camera)
            .Field("_holder", &Furniture3Dto2DRenderer::_holder)
            .Field("_floorTemplate", &Furniture3Dto2DRenderer::_floorTemplate)
            .Field("_podiumTemplate", &Furniture3Dto2DRenderer::_podiumTemplate)
            .Field("_wallTemplate", &Furniture3Dto2DRenderer::_wallTemplate)
            .Field("_wallPaintTemplate", &Furniture3Dto2DRenderer::_wallPaintTemplate);
    });
    ComponentTypes::Register<DecorationItem3Dto2DRenderer>("DecorationItem3Dto2DRenderer", [](ReadOnlyMembers<DecorationItem3Dto2DRenderer>& m) {
        m.Field("_camera", &DecorationItem3Dto2DRenderer::_camera).Field("_holder", &DecorationItem3Dto2DRenderer::_holder);
    });
    // Uses the same two renderer keys as ItemViewsLibrary, bound to this class's own members;
    // setting them on one component does not set them on the other.
    ComponentTypes::Register<Renderer3Dto2DHelper>("Renderer3Dto2DHelper", [](ReadOnlyMembers<Renderer3Dto2DHelper>& m) {
        m.Field("_furnitureRenderer", &Renderer3Dto2DHelper::_furnitureRenderer)
            .Field("_decorationItemRenderer", &Renderer3Dto2DHelper::_decorationItemRenderer);
    });
    ComponentTypes::Register<ItemViewDebugger>("ItemViewDebugger", [](ReadOnlyMembers<ItemViewDebugger>& m) {
        m.Field("_itemId", &ItemViewDebugger::_itemId).Field("_image", &ItemViewDebugger::_image);
    });
    ComponentTypes::Register<RedecorObjectContent>("RedecorObjectContent", [](ReadOnlyMembers<RedecorObjectContent>& m) {
        using C = RedecorObjectContent;
        // Besides the content and its shadow, the list has separate members for the loading icon,
        // the error image and the finished icon, so each can point at a different object of the
        // cell.
        m.Field("_content", &C::_content)
            .Field("_contentDepthMask", &C::_contentDepthMask)
            .Field("_shadow", &C::_shadow)
            .Field("_contentShadow", &C::_contentShadow)
            .Field("_loadingIcon", &C::_loadingIcon)
            .Field("_errorImage", &C::_errorImage)
            .Field("_iconImage", &C::_iconImage)
            .Field("_floorTemplate", &C::_floorTemplate)
            .Field("_podiumTemplate", &C::_podiumTemplate)
            .Field("_wallTemplate", &C::_wallTemplate)
            .Field("_wallPaintTemplate", &C::_wallPaintTemplate);
    });
    ComponentTypes::Register<RedecorObjectCollectionItemPattern>(
        "RedecorObjectCollectionItemPattern", [](ReadOnlyMembers<RedecorObjectCollectionItemPattern>& m) {
            m.Field("_back", &RedecorObjectCollectionItemPattern::_back).Field("_backGradient", &RedecorObjectCollectionItemPattern::_backGradient);
        });
    RegisterGiftTypes();
    // The badge goes through the kit's own registration template, so its member list is not
    // written here; only the class and its name are supplied.
    Wendax::UI::RegisterNotificationBadge<CatalogNotificationBadge>("CatalogNotificationBadge");
    RegisterCellTypes();
    // The remaining groups come last, but the order carries no data between them: each call takes
    // no argument and returns nothing.
    RegisterCollectionTypes();
}

}  // namespace Game::CatalogueSceneTypes
