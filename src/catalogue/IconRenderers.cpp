/*
 * Draws one catalogue object at a time with an off-screen camera and copies the picture into an
 * atlas cell. A render switches the renderer's object on, builds a posed view under the holder,
 * records it in _view and ends in RenderAndCopy, which draws, removes the view and switches the
 * renderer off. Furniture views are instantiated from a model or from a sample wearing the
 * material, while decoration views are rebuilt from their drawn parts alone. ItemViewDebugger
 * drives the furniture path from outside: it loads an object's content, then asks ItemViewsLibrary
 * for the cell and shows it.
 */
#include "catalogue/IconRenderers.h"

#include "catalogue/ItemViewsLibrary.h"
#include "catalogue/RedecorObjectContent.h"
#include "catalogue/RedecorUIContentItemsPool.h"
#include "decor/RedecorLibrary.h"
#include "decor/RedecorUtils.h"
#include "decor/StuffLibrary.h"
#include "economy/Layers.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RawImage.h"

namespace Game {

// _view is left out on purpose: it belongs to a render in progress, and a copy that shared it
// would destroy the other renderer's object.
Item3Dto2DRenderer::Item3Dto2DRenderer(const Item3Dto2DRenderer& other) : Component(other), _camera(other._camera), _holder(other._holder) {}

std::shared_ptr<const Platform::Shader> Item3Dto2DRenderer::ViewShader() {
    // Kept once found; asked again while the shader is not registered.
    static std::shared_ptr<const Platform::Shader> shader;
    if (!shader) shader = Platform::Shader::Find(ViewShaderName);
    return shader;
}

void Item3Dto2DRenderer::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_camera);
    remap.Remap(_holder);
}

namespace {

/// Copies what `source` draws into `copy`: each object's place, layer and active flag with its
/// mesh filters and mesh, skinned and sprite renderers, through the whole tree. Nothing else is
/// copied, so an item's gameplay components, which cannot be copied and must not wake in the
/// renderer, stay behind.
void CopyDrawnParts(const Platform::GameObject& source, Platform::GameObject& copy) {
    // The active flag of the topmost object is not copied; the caller sets it. Only children get
    // theirs, in the loop below.
    copy.SetLayer(source.Layer());
    const auto& from = source.GetTransform();
    auto& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    for (auto* filter : source.GetComponents<Platform::MeshFilter>()) copy.AddComponent<Platform::MeshFilter>(*filter);
    for (auto* renderer : source.GetComponents<Platform::MeshRenderer>()) copy.AddComponent<Platform::MeshRenderer>(*renderer);
    for (auto* renderer : source.GetComponents<Platform::SkinnedMeshRenderer>())
        copy.AddComponent<Platform::SkinnedMeshRenderer>(*renderer);
    for (auto* renderer : source.GetComponents<Platform::SpriteRenderer>()) copy.AddComponent<Platform::SpriteRenderer>(*renderer);
    for (auto* child : source.Children()) {
        auto& childCopy = copy.CreateChild(child->Name());
        // Set before the recursion, so the parts of a child that is off in the source are added to
        // an object that is already off.
        childCopy.SetActive(child->ActiveSelf());
        CopyDrawnParts(*child, childCopy);
    }
}

}  // namespace

// The fit uses the fixed TextureSize box rather than the cell's pixels, so another cell size
// leaves the object's scale and pose unchanged. The layer replaces whatever the view brought along
// from its source, including the layers set by CopyDrawnParts.
void Item3Dto2DRenderer::PoseAndLayer(Platform::GameObject& view, Platform::Quaternion presentation) {
    RedecorUtils::ScaleAndRotateIconObject(view, nullptr, TextureSize, {}, presentation, false, false);
    Layers::SetLayer(view, Layers::Render3Dto2D());
}

// Expects the renderer's object to be on and _view to hold the posed object. The clean-up after
// the camera block runs with or without a camera, so a missing one leaves no view behind and the
// renderer still ends switched off.
void Item3Dto2DRenderer::RenderAndCopy(Platform::Texture2D& atlas, int x, int y, int width, int height) {
    if (auto* camera = _camera.Get()) {
        // The target has exactly the cell's size because CopyTexture is given only a destination
        // corner: the whole target lands at (x, y), and a larger one would spill into neighbouring
        // cells.
        auto target = Platform::RenderTexture::GetTemporary(width, height, 16, 2);
        camera->SetTargetTexture(target);
        camera->Render();
        Platform::Graphics::CopyTexture(*target, atlas, x, y);
        // Detached before the release, so the camera does not keep drawing into a temporary
        // texture that may be handed to someone else.
        camera->SetTargetTexture(nullptr);
        Platform::RenderTexture::ReleaseTemporary(target);
    } else {
        Platform::Console::LogError("The icon renderer '" + GetGameObject().Name() + "' has no camera: its cells stay empty.");
    }
    if (auto* view = _view.Get()) {
        // Switched off before it is destroyed, so the next object rendered at the same holder
        // cannot share the picture with this one, whenever the destruction takes effect.
        view->SetActive(false);
        Platform::Object::Destroy(view);
    }
    _view = nullptr;
    GetGameObject().SetActive(false);
}

Furniture3Dto2DRenderer::Furniture3Dto2DRenderer(const Furniture3Dto2DRenderer& other)
    : Item3Dto2DRenderer(other),
      _floorTemplate(other._floorTemplate),
      _podiumTemplate(other._podiumTemplate),
      _wallTemplate(other._wallTemplate),
      _wallPaintTemplate(other._wallPaintTemplate) {}

// The base call covers the camera and the holder; without it a copied renderer would keep the
// references of its source. A new reference field has to be added both here and in the copy
// constructor.
void Furniture3Dto2DRenderer::RemapReferences(const Platform::ObjectRemap& remap) {
    Item3Dto2DRenderer::RemapReferences(remap);
    remap.Remap(_floorTemplate);
    remap.Remap(_podiumTemplate);
    remap.Remap(_wallTemplate);
    remap.Remap(_wallPaintTemplate);
}

Platform::Quaternion Furniture3Dto2DRenderer::GetIconRotation(RedecorCategoryType categoryType) {
    return RedecorObjectContent::GetIconRotation(categoryType);
}

Platform::GameObject& Furniture3Dto2DRenderer::CreateTemplatedView(const Platform::GameObject& templateObject, RedecorCategoryType category) {
    auto& view = Platform::Object::Instantiate(templateObject, Holder(), false);
    // Switched on explicitly, so a sample that is kept inactive in the scene is still drawn.
    view.SetActive(true);
    RedecorUtils::PrepareIconObject(view, 1);
    PoseAndLayer(view, GetIconRotation(category));
    return view;
}

// Takes the same steps as CreateTemplatedView, but from a loaded model. A change to the
// preparation or the pose belongs in both, or models and material samples will be presented
// differently.
Platform::GameObject& Furniture3Dto2DRenderer::CreateObjectView(const Platform::GameObject& model, RedecorCategoryType category) {
    auto& view = Platform::Object::Instantiate(model, Holder(), false);
    view.SetActive(true);
    RedecorUtils::PrepareIconObject(view, 1);
    PoseAndLayer(view, GetIconRotation(category));
    return view;
}

// A material takes precedence over a model when the content has both. All checks come before the
// renderer is switched on, so an object refused here leaves it inactive and builds no view.
void Furniture3Dto2DRenderer::RenderToTexture(const RedecorLibraryObject& libraryObject, const ContentItemView* contentView,
                                              Platform::Texture2D& megaTexture, int dstX, int dstY, int width, int height) {
    const auto material = contentView ? contentView->ContentMaterial() : nullptr;
    auto* model = contentView ? contentView->ContentSceneObject() : nullptr;
    if (!material && !model) throw Platform::ArgumentException(libraryObject.GuidString() + " can't render to texture");
    const auto category = libraryObject.CategoryType();
    if (material) {
        const Platform::GameObject* templateObject = nullptr;
        // Only walls are split by kind: a wallpaper goes on _wallTemplate and any other wall
        // material on _wallPaintTemplate. For floors and podiums the flag stays false. It also
        // tells PutMaterialOnSample how to apply the material.
        const bool paint = category == RedecorCategoryType::Wall && !libraryObject.IsWallpaper();
        if (category == RedecorCategoryType::Podium)
            templateObject = _podiumTemplate.Get();
        else if (category == RedecorCategoryType::Wall)
            templateObject = paint ? _wallPaintTemplate.Get() : _wallTemplate.Get();
        else if (category == RedecorCategoryType::Floor)
            templateObject = _floorTemplate.Get();
        // Materials of other categories have no sample to be shown on.
        if (!templateObject) throw Platform::ArgumentException(libraryObject.GuidString() + " can't render to texture");
        GetGameObject().SetActive(true);
        auto& view = CreateTemplatedView(*templateObject, category);
        RedecorObjectContent::PutMaterialOnSample(view, material, paint);
        // Recorded before the render because RenderAndCopy finds the object to remove only through
        // _view.
        _view = &view;
        RenderAndCopy(megaTexture, dstX, dstY, width, height);
    } else {
        RenderModelToTexture(*model, category, megaTexture, dstX, dstY, width, height);
    }
}

void Furniture3Dto2DRenderer::RenderModelToTexture(const Platform::GameObject& model, RedecorCategoryType category, Platform::Texture2D& megaTexture,
                                                   int dstX, int dstY, int width, int height) {
    GetGameObject().SetActive(true);
    _view = &CreateObjectView(model, category);
    RenderAndCopy(megaTexture, dstX, dstY, width, height);
}

Platform::Quaternion DecorationItem3Dto2DRenderer::IconDefaultRotation() {
    // The right-hand factor acts first, so the two cannot be swapped: tilting before turning would
    // give a different pose.
    return Platform::Quaternion::Euler(-35, 0, 0) * Platform::Quaternion::Euler(0, -50, 0);
}

Platform::Quaternion DecorationItem3Dto2DRenderer::GetSlotIconRotation(const DecorationLibrarySlot& slot) {
    if (slot.CategoryType == DecorationCategoryType::WallDecor || slot.CategoryType == DecorationCategoryType::Magnets)
        return Platform::Quaternion::Euler(0, -90, 90);
    return IconDefaultRotation();
}

// Does nothing while the view shader is not registered. Empty material slots and materials of
// other shaders stay as they are, and each remaining slot keeps its index, so submeshes still
// match their materials.
void DecorationItem3Dto2DRenderer::PrepareObjectMaterials(Platform::GameObject& go) {
    const auto viewShader = ViewShader();
    if (!viewShader) return;
    for (auto* renderer : go.GetComponentsInChildren<Platform::Renderer>(true)) {
        auto materials = renderer->SharedMaterials();
        for (auto& material : materials) {
            const auto& shader = material ? material->GetShader() : nullptr;
            if (!shader || shader->Name() != DefaultShaderName) continue;
            // A new material is made rather than the shared one changed, since other objects may
            // be drawn with the original.
            auto prepared = std::make_shared<Platform::Material>(viewShader);
            prepared->CopyMatchingPropertiesFromMaterial(*material);
            prepared->EnableKeyword("SF_FILL_ALPHA_BY_COLOR");
            material = std::move(prepared);
        }
        // The loop worked on a local list, so the replacements take effect only once the list is
        // handed back.
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void DecorationItem3Dto2DRenderer::RenderToTexture(const DecorationLibrarySlot& slot, const Platform::GameObject& iconObject,
                                                   Platform::Texture2D& megaTexture, int dstX, int dstY, int width, int height) {
    GetGameObject().SetActive(true);
    // The icon's items are gameplay objects: only what they draw is copied.
    auto* holder = Holder();
    auto& view = holder ? holder->GetGameObject().CreateChild(iconObject.Name()) : Platform::GameObject::Create(iconObject.Name());
    // Kept off while the tree is being built, so its renderers come alive together once every part
    // is in place.
    view.SetActive(false);
    CopyDrawnParts(iconObject, view);
    view.SetActive(true);
    // Drops the position and scale that CopyDrawnParts took from the icon object's root; otherwise
    // its place in its own scene would shift or resize it in front of the camera. Children keep
    // their offsets.
    view.GetTransform().SetLocalPosition({});
    view.GetTransform().SetLocalScale({1, 1, 1});
    PoseAndLayer(view, GetSlotIconRotation(slot));
    _view = &view;
    RenderAndCopy(megaTexture, dstX, dstY, width, height);
}

void Renderer3Dto2DHelper::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_furnitureRenderer);
    remap.Remap(_decorationItemRenderer);
}

// The loaded object, the content and the subscription are not copied: the subscription's callback
// captures the original's address. A copy starts idle until its own Show is called.
ItemViewDebugger::ItemViewDebugger(const ItemViewDebugger& other) : Component(other), _itemId(other._itemId), _image(other._image) {}

void ItemViewDebugger::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_image); }

// Shows the cell at once when the content is already loaded, otherwise waits for the state change.
// The state is checked first because content that is already loaded may never announce it again.
void ItemViewDebugger::Show() {
    auto* library = RedecorLibrary::Instance();
    auto* pool = RedecorUIContentItemsPool::Instance();
    auto* object = library ? library->GetObject(_itemId, false) : nullptr;
    if (!object || !pool) {
        Platform::Console::LogError("The icon check has no object '" + _itemId + "' or no preview pool.");
        return;
    }
    // Takes shared ownership, so the object outlives a load that finishes later. If the library's
    // object is not held by a shared pointer, the lock gives null and nothing is shown.
    _object = object->weak_from_this().lock();
    if (!_object) return;
    _content = pool->LoadContent(_object);
    if (_content->CurrentState() == ContentItemView::State::Loaded) {
        ShowCell();
        return;
    }
    _subscription = _content->OnStateChanged().Subscribe([this](ContentItemView::State state) {
        if (state != ContentItemView::State::Loaded) return;
        // Dropped at the first Loaded, so later state changes do not show the cell again.
        _subscription.Reset();
        ShowCell();
    });
}

// Needs _object and _content, which Show sets beforehand. A drawing failure is logged rather than
// passed on, because the call may come from inside a state notification.
void ItemViewDebugger::ShowCell() {
    auto* library = ItemViewsLibrary::Instance();
    auto* image = _image.Get();
    if (!library || !image) return;
    try {
        const auto cell = library->GetFurnitureTexture(*_object, _content.get());
        image->SetTexture(cell.Texture);
        image->SetUVRect(cell.UVRect);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("The icon check of '") + _itemId + "' failed: " + error.what());
    }
}

}  // namespace Game
