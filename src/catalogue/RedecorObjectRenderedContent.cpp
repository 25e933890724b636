/*
 * Shows a library object as a picture rendered from a separate 3D preview scene. A view from the
 * pool drives UpdateContent, and once it is loaded its material goes on a sample, or its model or
 * a copy of it goes under the preview root. The shown object then gets its materials adapted, is
 * moved to the render layer and is rendered once. ReleaseHeldView undoes this by destroying the
 * copy and then returning the view; it runs both before a new object is set and on destruction.
 */
#include "catalogue/RedecorObjectRenderedContent.h"

#include <utility>
#include <vector>

#include "catalogue/PreviewStates.h"
#include "catalogue/RedecorObjectContent.h"
#include "catalogue/RedecorUIContentItemsPool.h"
#include "decor/RedecorLibrary.h"
#include "decor/RedecorUtils.h"
#include "economy/Layers.h"
#include "platform/core/Console.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace Game {

namespace {

using PreviewStates::SetShown;
using State = ContentItemView::State;

// Matches by identity or by name, so two separate shader objects with the same name count as the
// same. A material without a shader never matches.
bool SameShader(const Platform::Material& material, const Platform::Shader& shader) {
    const auto& own = material.GetShader();
    return own && (own.get() == &shader || own->Name() == shader.Name());
}

}  // namespace

// Copies the wired references and the default UI material, but no object, view, copy or sample. A
// clone therefore starts empty and has nothing of the original's to release.
RedecorObjectRenderedContent::RedecorObjectRenderedContent(const RedecorObjectRenderedContent& other)
    : Component(other),
      _content(other._content),
      _content2DView(other._content2DView),
      _content3DView(other._content3DView),
      _ui3DScene(other._ui3DScene),
      _shadow(other._shadow),
      _contentShadow(other._contentShadow),
      _loadingIcon(other._loadingIcon),
      _errorImage(other._errorImage),
      _floorTemplate(other._floorTemplate),
      _wallTemplate(other._wallTemplate),
      _defaultUIMaterial(other._defaultUIMaterial) {}

// Remaps the scene references only. _defaultUIMaterial is left out on purpose of the list, as it
// is a material and not a scene object, and the clone keeps using the same one.
void RedecorObjectRenderedContent::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_content);
    remap.Remap(_content2DView);
    remap.Remap(_content3DView);
    remap.Remap(_ui3DScene);
    remap.Remap(_shadow);
    remap.Remap(_contentShadow);
    remap.Remap(_loadingIcon);
    remap.Remap(_errorImage);
    remap.Remap(_floorTemplate);
    remap.Remap(_wallTemplate);
}

// Falls back to this component's own transform when there is no scene or the scene has no holder,
// so content always has a parent. The cast is needed because a const method hands out a transform
// that callers will change.
Platform::Transform* RedecorObjectRenderedContent::PreviewRoot() const {
    auto* scene = _ui3DScene.Get();
    auto* holder = scene ? scene->Holder() : nullptr;
    return holder ? holder : const_cast<Platform::Transform*>(&GetTransform());
}

// Gives the fitting code the size to fit into. A texture's real width and height win; before one
// exists the configured size stands for both sides, so a _textureSize of 256 gives 256 by 256.
// Without a scene the result is zero.
Platform::Vector2 RedecorObjectRenderedContent::PreviewSize() const {
    auto* scene = _ui3DScene.Get();
    if (!scene) return Platform::Vector2::zero;
    if (const auto& texture = scene->Texture()) return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return {static_cast<float>(scene->_textureSize), static_cast<float>(scene->_textureSize)};
}

// May be called again for another object without unloading first, because the old copy and view
// are released before the new settings are stored.
void RedecorObjectRenderedContent::Initialize(std::shared_ptr<RedecorLibraryObject> redecorObject,
                                              const RedecorController* /*redecorController*/, Platform::Vector3 rotation, bool autoload,
                                              bool copyObject, bool withShadow, bool updateWorldPosition, bool offsetZPosition,
                                              Platform::Color shadowColor) {
    // What the last object left: its copy, its view and the following of it.
    ReleaseHeldView();
    _object = std::move(redecorObject);
    _rotation = rotation;
    _copyObject = copyObject;
    _withShadow = withShadow;
    _updateWorldPosition = updateWorldPosition;
    _offsetZPosition = offsetZPosition;
    _contentView = nullptr;
    SetShown(_content, false);
    if (auto* shadow = _shadow.Get()) shadow->SetColor(shadowColor);
    SetShown(_contentShadow, false);
    SetShown(_loadingIcon.Get(), true);
    // The samples stay alive, only hidden, and are switched on again by ShowOnSample.
    SetShown(_floorPreview.Get(), false);
    SetShown(_wallPreview.Get(), false);
    if (!_object) {
        ShowErrorView();
        return;
    }
    // Without autoload the loading icon stays until LoadContent is called.
    if (autoload) LoadContent();
}

// Can be called repeatedly: the old copy and subscription go first, a view already held for this
// object is reused, and one held for a different object is returned before the pool is asked
// again.
void RedecorObjectRenderedContent::LoadContent() {
    if (!_object) return;
    DestroyCopy();
    _viewSubscription.Reset();
    if (_contentItemView && _contentItemView->RedecorLibObject() != _object) ReturnView();
    if (!_contentItemView) _contentItemView = PreviewStates::LoadFromPool(_object);
    if (!_contentItemView) {
        ShowErrorView();
        return;
    }
    // Applied before subscribing, so content that is already loaded is shown within this call.
    UpdateContent(_contentItemView->CurrentState());
    // A handler that runs after the component went is dropped by the reference check.
    Platform::ObjectRef<RedecorObjectRenderedContent> self(this);
    _viewSubscription = _contentItemView->OnStateChanged().Subscribe([self](State state) {
        if (self) self->UpdateContent(state);
    });
}

// In copy mode the view stays held, and ReleaseHeldView returns it later together with destroying
// the copy.
void RedecorObjectRenderedContent::UnloadContent() {
    if (!_contentItemView || !_object || _copyObject) return;
    ReturnView();
}

// The general display state is set first, so an error raised while showing the content has the
// last word. Listeners are told after that, with the view's own state.
void RedecorObjectRenderedContent::UpdateContent(State state) {
    PreviewStates::ShowState(state, _loadingIcon, _content, _errorImage);
    // Forgets what was shown without destroying it; a copy is still reachable through _copy.
    if (state == State::WaitForLoading || state == State::Loading) _contentView = nullptr;
    if (state == State::Loaded) ShowContent();
    _contentUpdated.Raise(state);
}

void RedecorObjectRenderedContent::ShowErrorView() {
    PreviewStates::ShowState(State::Error, _loadingIcon, _content, _errorImage);
}

void RedecorObjectRenderedContent::ShowContent() {
    if (!_contentItemView) return;
    if (auto material = _contentItemView->ContentMaterial()) {
        switch (_object->CategoryType()) {
            case RedecorCategoryType::Floor:
            // Floor and podium materials share the floor sample, and wallpaper and paint both use
            // the wall sample. A material of another category shows nothing.
            case RedecorCategoryType::Podium:
                ShowOnSample(_floorPreview, _floorTemplate, material);
                break;
            case RedecorCategoryType::Wall:
                ShowOnSample(_wallPreview, _wallTemplate, material);
                break;
            default:
                break;
        }
    } else if (auto* model = _contentItemView->ContentSceneObject()) {
        ShowModel(*model);
    }
}

// The sample is passed by reference so that a newly made one is stored in the caller's field and
// found again the next time.
void RedecorObjectRenderedContent::ShowOnSample(Platform::ObjectRef<Platform::GameObject>& sample,
                                                const Platform::ObjectRef<Platform::GameObject>& templateObject,
                                                const std::shared_ptr<Platform::Material>& material) {
    if (!sample.Get()) {
        const auto* original = templateObject.Get();
        if (!original) {
            Platform::Console::LogError("There is no sample to show the material '" + _object->GuidString() + "' on.");
            ShowErrorView();
            return;
        }
        auto& made = Platform::Object::Instantiate(*original, PreviewRoot(), false);
        // Clears the template's own placement before the fitting sets the final pose.
        made.GetTransform().SetLocalPosition({});
        made.GetTransform().SetLocalRotation(Platform::Quaternion::identity);
        RedecorUtils::PrepareIconObject(made, 0);
        RedecorUtils::ScaleAndRotateIconObject(made, _content.Get(), PreviewSize(), _rotation,
                                               RedecorObjectContent::GetIconRotation(_object->CategoryType()), true, true);
        sample = &made;
    }
    auto& shown = *sample.Get();
    shown.SetActive(true);
    // The samples here have no separate paint slot, so the material becomes the renderer's only
    // one.
    RedecorObjectContent::PutMaterialOnSample(shown, material, false);
    // Has to follow the line above, since it inspects the materials now on the renderers and would
    // otherwise adapt those of the template.
    PrepareMaterials(shown);
    Layers::SetLayer(shown, Layers::Render3Dto2D());
    _contentView = &shown;
    // Rendering comes last, so the picture takes in the final material, pose and layer.
    RenderOnce();
}

// Shows either the pooled model itself, moved under the preview root, or a fresh copy of it, and
// then treats both alike.
void RedecorObjectRenderedContent::ShowModel(Platform::GameObject& pooled) {
    SetShown(_contentShadow, _withShadow);
    Platform::GameObject* model = &pooled;
    if (_copyObject) {
        DestroyCopy();
        model = &Platform::Object::Instantiate(pooled, PreviewRoot(), false);
        model->SetActive(true);
        // Kept apart from _contentView, which a loading state clears; without this field the copy
        // could no longer be found and destroyed.
        _copy = model;
    } else {
        pooled.SetActive(true);
        pooled.GetTransform().SetParent(PreviewRoot(), true);
    }
    PrepareMaterials(*model);
    RedecorUtils::PrepareIconObject(*model, 0);
    RedecorUtils::ScaleAndRotateIconObject(*model, _content.Get(), PreviewSize(), _rotation,
                                           RedecorObjectContent::GetIconRotation(_object->CategoryType()), _updateWorldPosition,
                                           _offsetZPosition);
    // Fitting with the offset may leave a depth on the model, so z is set back while x and y stay:
    // (3, 4, -50) becomes (3, 4, 0).
    if (_offsetZPosition) {
        auto position = model->GetTransform().LocalPosition();
        position.z = 0;
        model->GetTransform().SetLocalPosition(position);
    }
    Layers::SetLayer(*model, Layers::Render3Dto2D());
    _contentView = model;
    RenderOnce();
}

// Replaces each material that uses the UI material's shader with a new one built from the UI
// material, carrying over the matching properties and enabling the fill-alpha keyword. The keyword
// is set on the new material, so the shared original is not altered. Without a UI material or
// shader nothing changes.
void RedecorObjectRenderedContent::PrepareMaterials(Platform::GameObject& object) const {
    const auto* uiMaterial = _defaultUIMaterial.get();
    const auto* shader = uiMaterial ? uiMaterial->GetShader().get() : nullptr;
    if (!shader) return;
    for (auto* renderer : object.GetComponentsInChildren<Platform::Renderer>(true)) {
        auto materials = renderer->SharedMaterials();
        bool replaced = false;
        for (auto& material : materials) {
            // Empty slots and other shaders are left as they are.
            if (!material || !SameShader(*material, *shader)) continue;
            auto made = std::make_shared<Platform::Material>(*uiMaterial);
            made->CopyMatchingPropertiesFromMaterial(*material);
            made->EnableKeyword(FillAlphaKeyword);
            material = std::move(made);
            replaced = true;
        }
        // The whole list is written back, so slot order is kept: with three materials of which
        // only the second matches, only index 1 differs. A renderer without a match is not
        // touched.
        if (replaced) renderer->SetSharedMaterials(std::move(materials));
    }
}

void RedecorObjectRenderedContent::RenderOnce() {
    if (auto* scene = _ui3DScene.Get()) scene->RenderOneFrame();
}

// Safe to repeat, as the field is cleared first. _contentView is cleared only if it names the
// copy, so a shown sample remains.
void RedecorObjectRenderedContent::DestroyCopy() {
    auto* copy = _copy.Get();
    _copy = nullptr;
    if (!copy) return;
    if (_contentView.Get() == copy) _contentView = nullptr;
    Platform::Object::Destroy(copy);
}

void RedecorObjectRenderedContent::ReturnView() {
    _viewSubscription.Reset();
    // The member is emptied before the pool is called, so the view cannot be returned twice.
    auto view = std::exchange(_contentItemView, nullptr);
    if (!view) return;
    // Once returned, the model is the pool's again and must not be reported as shown here. A
    // sample or copy is a different object and stays.
    if (auto* model = view->ContentSceneObject(); model && _contentView.Get() == model) _contentView = nullptr;
    if (auto* pool = RedecorUIContentItemsPool::Instance()) pool->ReturnContentToPool(view);
}

void RedecorObjectRenderedContent::ReleaseHeldView() {
    // The copy goes before the view whose model it was made from.
    DestroyCopy();
    ReturnView();
}

// Releases directly instead of through UnloadContent, which would keep the view in copy mode.
void RedecorObjectRenderedContent::OnDestroy() { ReleaseHeldView(); }

}  // namespace Game
