#pragma once
// One catalogue object shown through a private 3D scene rendered into a texture: a furniture model
// as itself (the pooled model or a copy of it), a floor or wall material on a floor or wall sample.
#include <memory>

#include "catalogue/ContentItemView.h"
#include "catalogue/PreviewStates.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/UI3DScene.h"

namespace Game {

class RedecorController;
class RedecorLibraryObject;

/// Holds at most one pooled view and follows only that one. The view goes back to the pool, the
/// copy it showed is destroyed and the view is no longer followed when the component is destroyed
/// and before it is initialised or loads again. Main thread.
class RedecorObjectRenderedContent : public Platform::Component {
public:
    static constexpr Platform::Color DefaultShadowColor = PreviewStates::DefaultShadowColor;
    static constexpr const char* FillAlphaKeyword = "SF_FILL_ALPHA_BY_COLOR";

    RedecorObjectRenderedContent() = default;
    RedecorObjectRenderedContent(const RedecorObjectRenderedContent& other);

    /// Configures the component for the object (the controller is not used). Without an object:
    /// the error view. With `autoload`: LoadContent.
    void Initialize(std::shared_ptr<RedecorLibraryObject> redecorObject, const RedecorController* redecorController, Platform::Vector3 rotation,
                    bool autoload, bool copyObject, bool withShadow, bool updateWorldPosition, bool offsetZPosition,
                    Platform::Color shadowColor = DefaultShadowColor);
    /// With an object: a view held of it is kept, another one given back first; otherwise the pool
    /// hands one out. Its current state is applied and its changes followed.
    void LoadContent();
    /// Gives the held view back unless a copy is shown, whose view stays held while the copy lives.
    void UnloadContent();

    /// Raised after every state handling with the view's state.
    Platform::Event<ContentItemView::State>& ContentUpdated() { return _contentUpdated; }
    /// The model, copy or sample shown; null while loading.
    Platform::GameObject* ContentView() const { return _contentView.Get(); }
    const std::shared_ptr<ContentItemView>& HeldContentView() const { return _contentItemView; }
    Wendax::UI::UI3DScene* UI3DScene() const { return _ui3DScene.Get(); }
    /// The render scene's holder (this component's transform without one).
    virtual Platform::Transform* PreviewRoot() const;
    /// The render scene's texture size (its configured size before the texture exists; zero
    /// without a scene).
    virtual Platform::Vector2 PreviewSize() const;

    Platform::ObjectRef<Platform::RectTransform> _content;
    Platform::ObjectRef<Platform::RectTransform> _content2DView;
    Platform::ObjectRef<Platform::RectTransform> _content3DView;
    Platform::ObjectRef<Wendax::UI::UI3DScene> _ui3DScene;
    Platform::ObjectRef<Platform::Image> _shadow;
    Platform::ObjectRef<Platform::RectTransform> _contentShadow;
    Platform::ObjectRef<Platform::GameObject> _loadingIcon;
    Platform::ObjectRef<Platform::Image> _errorImage;
    Platform::ObjectRef<Platform::GameObject> _floorTemplate;
    Platform::ObjectRef<Platform::GameObject> _wallTemplate;
    std::shared_ptr<Platform::Material> _defaultUIMaterial;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectRenderedContent>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    void UpdateContent(ContentItemView::State state);
    void ShowErrorView();
    void ShowContent();
    void ShowOnSample(Platform::ObjectRef<Platform::GameObject>& sample, const Platform::ObjectRef<Platform::GameObject>& templateObject,
                      const std::shared_ptr<Platform::Material>& material);
    void ShowModel(Platform::GameObject& pooled);
    /// Every material of the tree made with the default UI material's shader becomes a new one
    /// made from the default UI material, with the matching properties and the fill keyword.
    void PrepareMaterials(Platform::GameObject& object) const;
    void DestroyCopy();
    /// Stops following the held view and gives it back to the pool (the scene's one, when there
    /// still is one).
    void ReturnView();
    /// Destroys the copy, then ReturnView.
    void ReleaseHeldView();
    void RenderOnce();

    std::shared_ptr<RedecorLibraryObject> _object;
    Platform::Vector3 _rotation;
    bool _withShadow = false;
    bool _updateWorldPosition = false;
    bool _offsetZPosition = false;
    bool _copyObject = false;
    Platform::ObjectRef<Platform::GameObject> _floorPreview;
    Platform::ObjectRef<Platform::GameObject> _wallPreview;
    std::shared_ptr<ContentItemView> _contentItemView;
    Platform::Subscription _viewSubscription;
    Platform::ObjectRef<Platform::GameObject> _contentView;
    /// The copy of the pooled model shown, this component's own.
    Platform::ObjectRef<Platform::GameObject> _copy;
    Platform::Event<ContentItemView::State> _contentUpdated;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorObjectRenderedContent, "Game.RedecorObjectRenderedContent")
