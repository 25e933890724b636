#pragma once
// One furniture or material object of the furniture library shown in a cell, popup or reward
// screen: the pooled 3D model (or a copy of it) fitted into the component, a material on a small
// sample (floor tile, podium, wall piece, painted wall piece), or in texture mode the object's
// picture from the icon atlas.
#include <memory>
#include <optional>

#include "catalogue/ContentItemView.h"
#include "catalogue/PreviewStates.h"
#include "decor/DecorCatalogueViews.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "state/DecorTypes.h"

namespace Game {

/// Follows its pooled content view from LoadContent until UnloadContent; nothing of the view
/// reaches it once it is destroyed. Main thread.
class RedecorObjectContent : public IRedecorObjectContent {
public:
    static constexpr Platform::Color DefaultShadowColor = PreviewStates::DefaultShadowColor;
    /// The catalogue pose's presentation turn: -45 degrees about y, then -30 about x.
    static Platform::Quaternion IconDefaultRotation();
    /// Floor, podium and wall samples have their own turn; every other category the default.
    static Platform::Quaternion GetIconRotation(RedecorCategoryType categoryType);
    /// Puts a material on every mesh renderer of a sample: into material slot 1 for the painted
    /// wall sample (`paintSlot`), as the single material otherwise.
    static void PutMaterialOnSample(Platform::GameObject& sample, const std::shared_ptr<Platform::Material>& material, bool paintSlot);

    RedecorObjectContent() = default;
    RedecorObjectContent(const RedecorObjectContent& other);

    /// Configures the component for the object; `contentItemView` is a pooled view the caller
    /// already holds, usually none. Without an object: the error view. With `autoload`: LoadContent.
    void Initialize(std::shared_ptr<RedecorLibraryObject> redecorObject, bool autoload, bool withShadow, bool copyObject, bool offsetZPosition,
                    int sortingOrder, bool renderToTexture, Platform::Vector3 rotation, Platform::Color shadowColor,
                    std::shared_ptr<ContentItemView> contentItemView = nullptr);
    void Initialize(const std::shared_ptr<RedecorLibraryObject>& object, Platform::Vector3 rotation, const Options& options) override;
    /// Asks the pool for the object's content (unless a view is held) and follows its state.
    void LoadContent();
    /// Gives the pooled view back, except in copy mode, where the view stays held while the copy
    /// lives.
    void UnloadContent() override;
    /// UnloadContent, then the shown copy or sample is destroyed, the samples forgotten and a view
    /// held for a copy given back.
    void ForceUnloadContent();
    void ShowErrorView();
    void EnableDepthMask();
    void DisableDepthMask();

    /// Raised after every state handling with the view's state.
    Platform::Event<ContentItemView::State>& ContentUpdated() { return _contentUpdated; }
    /// The model, copy or sample shown; null while loading.
    Platform::GameObject* ContentView() const { return _contentView.Get(); }
    const std::shared_ptr<ContentItemView>& HeldContentView() const { return _contentItemView; }

    Platform::ObjectRef<Platform::RectTransform> _content;
    Platform::ObjectRef<Platform::GameObject> _contentDepthMask;
    Platform::ObjectRef<Platform::Image> _shadow;
    Platform::ObjectRef<Platform::RectTransform> _contentShadow;
    Platform::ObjectRef<Platform::GameObject> _loadingIcon;
    Platform::ObjectRef<Platform::Image> _errorImage;
    Platform::ObjectRef<Platform::RawImage> _iconImage;
    Platform::ObjectRef<Platform::GameObject> _floorTemplate;
    Platform::ObjectRef<Platform::GameObject> _podiumTemplate;
    Platform::ObjectRef<Platform::GameObject> _wallTemplate;
    Platform::ObjectRef<Platform::GameObject> _wallPaintTemplate;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectContent>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    void UpdateContent(ContentItemView::State state);
    void ShowContent();
    void ShowMaterialView(const std::shared_ptr<Platform::Material>& material);
    void ShowSceneObjectView(Platform::GameObject& model);
    void ShowTexture();
    Platform::GameObject* CreatePreview(const Platform::GameObject& templateObject);
    /// Gives the held view back to the pool (when there is one) and stops following it.
    void ReturnHeldView();

    std::shared_ptr<RedecorLibraryObject> _object;
    Platform::Vector3 _rotation;
    bool _withShadow = false;
    bool _copyObject = false;
    bool _offsetZPosition = false;
    bool _renderToTexture = false;
    int _sortingOrder = 0;
    Platform::ObjectRef<Platform::GameObject> _floorPreview, _podiumPreview, _wallPreview, _wallPaintPreview;
    std::shared_ptr<ContentItemView> _contentItemView;
    Platform::Subscription _viewSubscription;
    Platform::ObjectRef<Platform::GameObject> _contentView;
    /// The shown object is this component's (a copy or a sample), not the pool's model.
    bool _shownIsOwned = false;
    Platform::Event<ContentItemView::State> _contentUpdated;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorObjectContent, "Game.RedecorObjectContent")
