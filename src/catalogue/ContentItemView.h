#pragma once
// One piece of loaded catalogue content of the preview pool: the model instance or the material
// of a furniture-library object, loaded after a short delay and unloaded after a shorter one.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/assets/AsyncOperationHandle.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace Platform {
class GameObject;
class Material;
class Transform;
namespace Assets {
class Asset;
}
}  // namespace Platform

namespace Game {

class ContentLoaderQueue;
class RedecorLibraryObject;

/// Owned by the preview pool, shared with the previews that hold it. Its routines run on the game
/// controller's component (the pool's own without one) and stop with it. Main thread.
class ContentItemView {
public:
    enum class State : std::int32_t {
        None = 0,
        WaitForLoading = 1,
        Loading = 2,
        Loaded = 3,
        WaitForUnloading = 4,
        Unloading = 5,
        Unloaded = 6,
        Error = 7,
    };
    static constexpr float LoadingDelay = 0.2f;
    static constexpr float UnloadingDelay = 0.01f;

    /// The queue is not kept: loads run on their own.
    ContentItemView(std::shared_ptr<RedecorLibraryObject> redecorObject, ContentLoaderQueue* queue, Platform::Transform* root);
    ~ContentItemView();
    ContentItemView(const ContentItemView&) = delete;
    ContentItemView& operator=(const ContentItemView&) = delete;

    /// Raised after every state change with the new state.
    Platform::Event<State>& OnStateChanged() { return _onStateChanged; }
    State CurrentState() const { return _state; }
    /// True while a user holds the view.
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool visible) { _isVisible = visible; }
    const std::shared_ptr<RedecorLibraryObject>& RedecorLibObject() const { return _redecorObject; }

    /// The loaded model instance; null for a material, while not loaded, or once it was destroyed.
    Platform::GameObject* ContentSceneObject() const;
    /// The loaded material; null for a model or while not loaded.
    std::shared_ptr<Platform::Material> ContentMaterial() const;
    /// Whether a handle of loaded content is held.
    bool HasContent() const { return _instanceHandle.has_value() || _materialHandle.has_value(); }
    /// A model instance was loaded and has died (or is dying) with what it was parented to.
    bool ContentLost() const;
    /// After ContentLost: the handle given back and the view Unloaded, to load afresh.
    void ForgetLostContent();

    /// Nothing while waiting, loading or loaded; from waiting to unload back to Loaded with the
    /// content kept; otherwise WaitForLoading and the load after LoadingDelay.
    void LoadContent();
    /// Nothing while idle or unloading; from WaitForLoading to Unloaded at once; otherwise the
    /// unload (Loaded waits UnloadingDelay first, which a LoadContent cancels).
    void UnloadContent();
    /// Parks a held model back under the pool's root, inactive; the content stays loaded.
    void ReturnToPool();
    /// Releases the content: a model instance is given back to the asset system and destroyed.
    void ReleaseContent();
    /// Stores the state and raises OnStateChanged.
    void SetState(State state);

private:
    void StartRoutine(std::function<bool()> routine);
    void StopRoutine();
    /// One step of the load routine; false when it ends.
    bool StepLoad();
    bool StepUnload();
    /// Starts the content's load; false (the load failed) when it cannot.
    bool StartLoader();
    /// The load failed: no handle kept, Error.
    void Fail();

    Platform::Event<State> _onStateChanged;
    /// The object whose transform parks the loaded instances.
    Platform::ObjectRef<Platform::GameObject> _root;
    bool _isVisible = false;
    std::shared_ptr<RedecorLibraryObject> _redecorObject;
    State _state = State::None;
    Platform::ObjectRef<Platform::Component> _routineHost;
    std::optional<Platform::RoutineHandle> _routine;
    std::optional<Platform::Assets::AsyncOperationHandle<Platform::ObjectRef<Platform::GameObject>>> _instanceHandle;
    std::optional<Platform::Assets::AsyncOperationHandle<std::shared_ptr<Platform::Assets::Asset>>> _materialHandle;
    /// Seconds waited in the current delay; whether the loader runs, a frame of unloading passed.
    float _waited = 0;
    bool _loaderStarted = false;
    bool _releasedFrame = false;
    /// Guards routines that outlive the view.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game
