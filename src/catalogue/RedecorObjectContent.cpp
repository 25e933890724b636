/*
 * Shows one library object by following a content view taken from the pool. Initialize stores the
 * settings and clears the display. LoadContent then obtains the view, applies its current state
 * and subscribes to later ones, and UpdateContent turns each state into something visible. A
 * loaded view ends as an atlas picture, a material on a sample, or a model, which is either the
 * pool's own or a copy. The held view must go back through UnloadContent, ForceUnloadContent or
 * OnDestroy, and copy mode and _shownIsOwned decide when that happens and what may be destroyed.
 */
#include "catalogue/RedecorObjectContent.h"

#include <exception>

#include "catalogue/ItemViewsLibrary.h"
#include "catalogue/PreviewStates.h"
#include "catalogue/RedecorUIContentItemsPool.h"
#include "decor/RedecorLibrary.h"
#include "decor/RedecorUtils.h"
#include "platform/core/Console.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace Game {

namespace {

using State = ContentItemView::State;
using PreviewStates::SetShown;

}  // namespace

Platform::Quaternion RedecorObjectContent::IconDefaultRotation() {
    return Platform::Quaternion::Euler(-30, 0, 0) * Platform::Quaternion::Euler(0, -45, 0);
}

Platform::Quaternion RedecorObjectContent::GetIconRotation(RedecorCategoryType categoryType) {
    switch (categoryType) {
        case RedecorCategoryType::Floor:
            return Platform::Quaternion::Euler(-90, 0, 0);
        case RedecorCategoryType::Podium:
            // The right-hand turn acts first, as in the default pose: -20 degrees about y, then
            // -50 about x.
            return Platform::Quaternion::Euler(-50, 0, 0) * Platform::Quaternion::Euler(0, -20, 0);
        case RedecorCategoryType::Wall:
            return Platform::Quaternion::Euler(0, -90, 0);
        default:
            return IconDefaultRotation();
    }
}

// Works on the shared material lists, so the sample's renderers refer to the given material itself
// and not to a private duplicate.
void RedecorObjectContent::PutMaterialOnSample(Platform::GameObject& sample, const std::shared_ptr<Platform::Material>& material, bool paintSlot) {
    for (auto* renderer : sample.GetComponentsInChildren<Platform::MeshRenderer>(true)) {
        if (!paintSlot) {
            renderer->SetSharedMaterial(material);
            continue;
        }
        // The painted sample's paint is its second material; a renderer with one slot gets one.
        auto materials = renderer->SharedMaterials();
        // Growing only when needed keeps the other slots: a list {A} becomes {A, null} and then
        // {A, material}, while {A, B, C} becomes {A, material, C}.
        if (materials.size() < 2) materials.resize(2);
        materials[1] = material;
        renderer->SetSharedMaterials(std::move(materials));
    }
}

// Copies only the wired scene references. The object, held view, subscription, samples and shown
// content start empty, so a clone never returns a view or destroys a copy that belongs to the
// original, and it needs its own Initialize before it shows anything.
RedecorObjectContent::RedecorObjectContent(const RedecorObjectContent& other)
    : IRedecorObjectContent(other),
      _content(other._content),
      _contentDepthMask(other._contentDepthMask),
      _shadow(other._shadow),
      _contentShadow(other._contentShadow),
      _loadingIcon(other._loadingIcon),
      _errorImage(other._errorImage),
      _iconImage(other._iconImage),
      _floorTemplate(other._floorTemplate),
      _podiumTemplate(other._podiumTemplate),
      _wallTemplate(other._wallTemplate),
      _wallPaintTemplate(other._wallPaintTemplate) {}

// Covers the same eleven references as the copy constructor. A wired reference added to one has to
// be added to the other, or a clone would lose it or miss its remapping.
void RedecorObjectContent::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_content);
    remap.Remap(_contentDepthMask);
    remap.Remap(_shadow);
    remap.Remap(_contentShadow);
    remap.Remap(_loadingIcon);
    remap.Remap(_errorImage);
    remap.Remap(_iconImage);
    remap.Remap(_floorTemplate);
    remap.Remap(_podiumTemplate);
    remap.Remap(_wallTemplate);
    remap.Remap(_wallPaintTemplate);
}

// Unpacks the options and leaves the content view at its null default, so the view will come from
// the pool in LoadContent.
void RedecorObjectContent::Initialize(const std::shared_ptr<RedecorLibraryObject>& object, Platform::Vector3 rotation, const Options& options) {
    Initialize(object, options.LoadImmediately, options.WithShadow, options.AsCopy, options.ZOffset, options.SortingOrder,
               options.RenderToTexture, rotation, options.ShadowColor);
}

// Settings are stored before anything is loaded, because LoadContent can reach the display code
// within the same call when the view is already loaded, and that code reads the copy, shadow,
// texture, rotation and sorting values.
void RedecorObjectContent::Initialize(std::shared_ptr<RedecorLibraryObject> redecorObject, bool autoload, bool withShadow, bool copyObject,
                                      bool offsetZPosition, int sortingOrder, bool renderToTexture, Platform::Vector3 rotation,
                                      Platform::Color shadowColor, std::shared_ptr<ContentItemView> contentItemView) {
    _object = std::move(redecorObject);
    _rotation = rotation;
    _withShadow = withShadow;
    _copyObject = copyObject;
    _offsetZPosition = offsetZPosition;
    _renderToTexture = renderToTexture;
    _sortingOrder = sortingOrder;
    // A view still followed stops reaching this component; owners give it back first.
    _viewSubscription.Reset();
    _contentItemView = std::move(contentItemView);
    _contentView = nullptr;
    SetShown(_content, false);
    DisableDepthMask();
    if (auto* shadow = _shadow.Get()) shadow->SetColor(shadowColor);
    SetShown(_contentShadow, false);
    SetShown(_loadingIcon.Get(), true);
    // Samples are hidden and not destroyed, so ShowMaterialView can switch one on again without
    // instantiating it a second time.
    for (auto* preview : {&_floorPreview, &_podiumPreview, &_wallPreview, &_wallPaintPreview}) SetShown(preview->Get(), false);
    if (!_object) {
        ShowErrorView();
        return;
    }
    // Without autoload the component stays on its loading icon until LoadContent is called.
    if (autoload) LoadContent();
}

// A view handed to Initialize is used as it is; the pool is asked only when none is held. No view
// at all ends in the error view, with nothing subscribed.
void RedecorObjectContent::LoadContent() {
    if (!_object) return;
    if (!_contentItemView) _contentItemView = PreviewStates::LoadFromPool(_object);
    if (!_contentItemView) {
        ShowErrorView();
        return;
    }
    // The current state is applied by hand first, so that a view which is already loaded shows at
    // once without waiting for a change.
    UpdateContent(_contentItemView->CurrentState());
    // The handler keeps a bare pointer to this component, so the subscription must be reset before
    // the component goes.
    _viewSubscription = _contentItemView->OnStateChanged().Subscribe([this](State state) { UpdateContent(state); });
}

void RedecorObjectContent::UpdateContent(State state) {
    // This runs before the switch so that a failure inside ShowTexture or ShowContent can still
    // replace the loaded display with the error view.
    PreviewStates::ShowState(state, _loadingIcon, _content, _errorImage);
    switch (state) {
        case State::WaitForLoading:
        case State::Loading:
            // Only the reference is dropped here; the object it named is not destroyed.
            _contentView = nullptr;
            DisableDepthMask();
            break;
        case State::Loaded:
            if (_renderToTexture) {
                ShowTexture();
            } else {
                EnableDepthMask();
                ShowContent();
            }
            break;
        default:
            break;
    }
    // Raised last, when the display is already settled. It carries the view's state, so listeners
    // hear Loaded even if showing the content ended in the error view.
    _contentUpdated.Raise(state);
}

// Texture mode sets no _contentView and leaves the depth mask alone, since no 3D object is placed
// in the component.
void RedecorObjectContent::ShowTexture() {
    auto* library = ItemViewsLibrary::Instance();
    auto* image = _iconImage.Get();
    if (!library || !image) {
        Platform::Console::LogError("'" + _object->GuidString() + "' has no icon atlas or picture to show its icon in.");
        ShowErrorView();
        return;
    }
    try {
        // The texture and its UV rectangle belong together: the rectangle picks this object's part
        // of the texture, so both are set from the same cell.
        const auto cell = library->GetFurnitureTexture(*_object, _contentItemView.get());
        image->SetTexture(cell.Texture);
        image->SetUVRect(cell.UVRect);
        image->GetGameObject().SetActive(true);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("The icon of '") + _object->GuidString() + "' cannot be rendered: " + error.what());
        ShowErrorView();
    }
}

// The material is asked for first, so a view offering both a material and a model is shown on a
// sample.
void RedecorObjectContent::ShowContent() {
    if (auto material = _contentItemView->ContentMaterial()) {
        ShowMaterialView(material);
    } else if (auto* model = _contentItemView->ContentSceneObject()) {
        ShowSceneObjectView(*model);
    }
}

// Picks a sample slot and its template by category, creates the sample on first use and then
// reuses it. For example, a wall object that is not wallpaper sets paint to true, uses
// _wallPaintPreview and gets its material in slot 1, while wallpaper uses _wallPreview and
// replaces the single material. Categories without a sample return with nothing shown.
void RedecorObjectContent::ShowMaterialView(const std::shared_ptr<Platform::Material>& material) {
    Platform::ObjectRef<Platform::GameObject>* slot = nullptr;
    const Platform::ObjectRef<Platform::GameObject>* templateObject = nullptr;
    bool paint = false;
    switch (_object->CategoryType()) {
        case RedecorCategoryType::Podium:
            slot = &_podiumPreview, templateObject = &_podiumTemplate;
            break;
        case RedecorCategoryType::Wall:
            paint = !_object->IsWallpaper();
            slot = paint ? &_wallPaintPreview : &_wallPreview;
            templateObject = paint ? &_wallPaintTemplate : &_wallTemplate;
            break;
        case RedecorCategoryType::Floor:
            slot = &_floorPreview, templateObject = &_floorTemplate;
            break;
        default:
            return;
    }
    if (!slot->Get()) {
        const auto* original = templateObject->Get();
        if (!original) {
            Platform::Console::LogError("There is no sample to show the material '" + _object->GuidString() + "' on.");
            ShowErrorView();
            return;
        }
        *slot = CreatePreview(*original);
    }
    auto* preview = slot->Get();
    // A reused sample may have been hidden by Initialize.
    preview->SetActive(true);
    PutMaterialOnSample(*preview, material, paint);
    _contentView = preview;
    // Marks the sample as this component's, so ForceUnloadContent destroys it instead of leaving
    // it to the pool.
    _shownIsOwned = true;
}

Platform::GameObject* RedecorObjectContent::CreatePreview(const Platform::GameObject& templateObject) {
    auto* content = _content.Get();
    auto& preview = Platform::Object::Instantiate(templateObject, content ? &content->GetTransform() : nullptr, false);
    // The template's own placement is cleared before fitting, so that it does not add to the pose
    // computed below.
    preview.GetTransform().SetLocalPosition({});
    preview.GetTransform().SetLocalRotation(Platform::Quaternion::identity);
    RedecorUtils::PrepareIconObject(preview, _sortingOrder);
    RedecorUtils::ScaleAndRotateIconObject(preview, content, {}, _rotation, GetIconRotation(_object->CategoryType()), true, true);
    return &preview;
}

// Without copying, the pool's own model is moved under _content; in copy mode the pooled model
// stays where it is and an instance of it is shown.
void RedecorObjectContent::ShowSceneObjectView(Platform::GameObject& pooled) {
    SetShown(_contentShadow, _withShadow);
    auto* content = _content.Get();
    auto* parent = content ? &content->GetTransform() : nullptr;
    Platform::GameObject* model = &pooled;
    if (_copyObject) {
        // A repeated Loaded state replaces the earlier copy. The comparison with the pooled model
        // keeps the pool's object from being destroyed here.
        if (auto* shown = _contentView.Get(); shown && shown != &pooled) Platform::Object::Destroy(shown);
        model = &Platform::Object::Instantiate(pooled, parent, false);
        model->SetActive(true);
    } else {
        pooled.SetActive(true);
        pooled.GetTransform().SetParent(parent, true);
    }
    RedecorUtils::PrepareIconObject(*model, _sortingOrder);
    const auto additional = GetIconRotation(_object->CategoryType());
    const auto defaultRotation = RedecorUtils::ScaleAndRotateIconObject(*model, content, {}, _rotation, additional, true, _offsetZPosition);
    // The shadow comes after the fitting because it needs the fitted model and the default
    // rotation that the fitting returns.
    if (auto* shadow = _contentShadow.Get()) RedecorUtils::ScaleAndPositionObjectShadow(*shadow, *model, defaultRotation, additional);
    _contentView = model;
    _shownIsOwned = _copyObject;
}

// Changes the display only: the held view and its subscription stay, so a later state change can
// still replace the error.
void RedecorObjectContent::ShowErrorView() {
    PreviewStates::ShowState(State::Error, _loadingIcon, _content, _errorImage);
}

void RedecorObjectContent::EnableDepthMask() { SetShown(_contentDepthMask.Get(), true); }

void RedecorObjectContent::DisableDepthMask() { SetShown(_contentDepthMask.Get(), false); }

void RedecorObjectContent::ReturnHeldView() {
    // Following stops before the view goes back, so nothing the pool does to it reaches this
    // component. Without a pool the reference is simply dropped, and a second call finds nothing
    // to return.
    _viewSubscription.Reset();
    if (auto* pool = RedecorUIContentItemsPool::Instance(); pool && _contentItemView) pool->ReturnContentToPool(_contentItemView);
    _contentItemView.reset();
}

void RedecorObjectContent::UnloadContent() {
    if (!_contentItemView || !_object || _copyObject) return;
    ReturnHeldView();
}

void RedecorObjectContent::ForceUnloadContent() {
    // Does nothing in copy mode, where the view is returned at the end, once the copy has been
    // destroyed.
    UnloadContent();
    // A pooled model shown without a copy went back to the pool, which owns it.
    if (auto* shown = _contentView.Get(); shown && _shownIsOwned) Platform::Object::Destroy(shown);
    _contentView = nullptr;
    // With the slots empty, the next material shown instantiates a new sample.
    _floorPreview = nullptr;
    _podiumPreview = nullptr;
    _wallPreview = nullptr;
    _wallPaintPreview = nullptr;
    if (_copyObject) ReturnHeldView();
}

void RedecorObjectContent::OnDestroy() {
    // A copy's view is given back too: the copy dies with this component.
    if (_copyObject)
        ReturnHeldView();
    else
        UnloadContent();
    // UnloadContent returns early when no view or object is held, so the subscription is reset
    // here in every case.
    _viewSubscription.Reset();
}

}  // namespace Game
