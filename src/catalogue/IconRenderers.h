#pragma once
// The off-screen renderers of the icon atlas: an object built in front of a camera, rendered once
// into a temporary texture and copied into an atlas cell. Both are inactive between renders.
#include <memory>
#include <string>

#include "catalogue/ContentItemView.h"
#include "framework/Singleton.h"
#include "platform/core/Type.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RawImage.h"
#include "state/DecorTypes.h"

namespace Platform {
class Shader;
class Texture2D;
}

namespace Game {

class DecorationLibrarySlot;
class RedecorLibraryObject;

/// What both renderers share: the camera, the holder in front of it and the render itself.
class Item3Dto2DRenderer : public Platform::Component {
public:
    /// The box objects are fitted into; the camera frames it.
    static constexpr Platform::Vector2 TextureSize{256, 256};
    static constexpr const char* DefaultShaderName = "WenShaders/Default";
    static constexpr const char* ViewShaderName = "WenShaders/Custom/UI3DObject";
    /// The icon view shader, found by name on first use and kept (null while none is registered).
    static std::shared_ptr<const Platform::Shader> ViewShader();

    Platform::ObjectRef<Platform::Camera> _camera;
    /// Its transform holds the object in front of the camera.
    Platform::ObjectRef<Platform::GameObject> _holder;

protected:
    Item3Dto2DRenderer() = default;
    Item3Dto2DRenderer(const Item3Dto2DRenderer& other);
    void RemapReferences(const Platform::ObjectRemap& remap) override;

    Platform::Transform* Holder() const { return _holder ? &_holder->GetTransform() : nullptr; }
    /// Poses and fits the object in the holder, on the "3D to 2D" layer.
    static void PoseAndLayer(Platform::GameObject& view, Platform::Quaternion presentation);
    /// Renders the camera once into a temporary texture of the cell and copies it to (x, y) of the
    /// atlas; then the drawn object goes and the renderer is switched off again.
    void RenderAndCopy(Platform::Texture2D& atlas, int x, int y, int width, int height);

    Platform::ObjectRef<Platform::GameObject> _view;
};

/// Furniture models and materials (on a floor sample, a podium, a wallpapered or a painted wall).
class Furniture3Dto2DRenderer : public Item3Dto2DRenderer {
public:
    Furniture3Dto2DRenderer() = default;
    Furniture3Dto2DRenderer(const Furniture3Dto2DRenderer& other);

    /// The catalogue preview's presentation turn of the category.
    static Platform::Quaternion GetIconRotation(RedecorCategoryType categoryType);
    /// ArgumentException "<guid> can't render to texture" without loaded content, and for a
    /// material of a category without a sample.
    void RenderToTexture(const RedecorLibraryObject& libraryObject, const ContentItemView* contentView, Platform::Texture2D& megaTexture,
                         int dstX, int dstY, int width, int height);
    /// Draws a copy of a loaded model of the category into the atlas at (dstX, dstY).
    void RenderModelToTexture(const Platform::GameObject& model, RedecorCategoryType category, Platform::Texture2D& megaTexture, int dstX,
                              int dstY, int width, int height);

    Platform::ObjectRef<Platform::GameObject> _floorTemplate;
    Platform::ObjectRef<Platform::GameObject> _podiumTemplate;
    Platform::ObjectRef<Platform::GameObject> _wallTemplate;
    Platform::ObjectRef<Platform::GameObject> _wallPaintTemplate;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Furniture3Dto2DRenderer>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    Platform::GameObject& CreateTemplatedView(const Platform::GameObject& templateObject, RedecorCategoryType category);
    Platform::GameObject& CreateObjectView(const Platform::GameObject& model, RedecorCategoryType category);
};

/// Decoration items: a slot's prepared icon object.
class DecorationItem3Dto2DRenderer : public Item3Dto2DRenderer {
public:
    DecorationItem3Dto2DRenderer() = default;
    DecorationItem3Dto2DRenderer(const DecorationItem3Dto2DRenderer& other) = default;

    /// -50 degrees about y, then -35 about x.
    static Platform::Quaternion IconDefaultRotation();
    /// Wall decorations and magnets face the viewer; the rest take the default.
    static Platform::Quaternion GetSlotIconRotation(const DecorationLibrarySlot& slot);
    void RenderToTexture(const DecorationLibrarySlot& slot, const Platform::GameObject& iconObject, Platform::Texture2D& megaTexture, int dstX,
                         int dstY, int width, int height);
    /// Every material of the hierarchy's renderers made with the default shader becomes a new
    /// one of the view shader with the matching properties and "SF_FILL_ALPHA_BY_COLOR" on.
    /// Nothing calls it.
    static void PrepareObjectMaterials(Platform::GameObject& go);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DecorationItem3Dto2DRenderer>(*this); }
};

/// The scene's reference to both renderers; its own renders do nothing.
class Renderer3Dto2DHelper : public Wendax::Singleton<Renderer3Dto2DHelper> {
public:
    Renderer3Dto2DHelper() = default;
    Renderer3Dto2DHelper(const Renderer3Dto2DHelper& other) = default;
    void RenderFurnitureToTexture() {}
    void RenderDecorationItemToTexture() {}

    Platform::ObjectRef<Furniture3Dto2DRenderer> _furnitureRenderer;
    Platform::ObjectRef<DecorationItem3Dto2DRenderer> _decorationItemRenderer;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Renderer3Dto2DHelper>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// Checks an icon: shows the furniture cell of `_itemId` once its preview content has loaded.
class ItemViewDebugger : public Platform::Component {
public:
    ItemViewDebugger() = default;
    ItemViewDebugger(const ItemViewDebugger& other);

    void Show();

    std::string _itemId;
    Platform::ObjectRef<Platform::RawImage> _image;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ItemViewDebugger>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void ShowCell();

    std::shared_ptr<RedecorLibraryObject> _object;
    std::shared_ptr<ContentItemView> _content;
    Platform::Subscription _subscription;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::Furniture3Dto2DRenderer, "Game.Furniture3Dto2DRenderer")
PLATFORM_TYPE_NAME(Game::DecorationItem3Dto2DRenderer, "Game.DecorationItem3Dto2DRenderer")
PLATFORM_TYPE_NAME(Game::Renderer3Dto2DHelper, "Game.Renderer3Dto2DHelper")
PLATFORM_TYPE_NAME(Game::ItemViewDebugger, "Game.ItemViewDebugger")
