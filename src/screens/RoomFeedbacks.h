#pragma once
// The small reward for tidying a room: removing trash or an old piece of furniture grants bucks,
// and a "+N" label rises from the removed object while the HUD's bucks counter catches up.
// Nothing in the game grants these rewards yet.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/LevelType.h"

namespace Game {

/// One label: it follows the removed object's screen point and plays its rise once. Its tweens
/// carry it as id and run on real time; a disabled label stops them. Main thread.
class RoomCurrencyFeedback final : public Platform::Component {
public:
    static constexpr float RiseTime = 0.5f;
    static constexpr float RiseHeight = 200.0f;
    static constexpr float RiseScale = 2.0f;

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    Platform::ObjectRef<Platform::Text> _currencyValue;

    /// "+value", the target's screen point through the world camera, then placed at once.
    void Initialize(int value, const Platform::Transform& target, Platform::RectTransform* surface, Platform::Camera* uiCamera,
                    Platform::Camera* worldCamera);
    /// The rise: 0.5 s up by 200 and to scale 2 (out-sine), fading out over the next 0.5 s; then
    /// `feedback` with the label.
    void Show(std::function<void(RoomCurrencyFeedback&)> feedback);
    /// The root onto the target's point of the surface; it keeps its place when the point does
    /// not meet the surface's plane.
    void UpdatePosition();
    void KillTweens();

protected:
    void LateUpdate() override { UpdatePosition(); }
    void OnDisable() override { KillTweens(); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RoomCurrencyFeedback>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    Platform::Vector2 _targetPosition;
    Platform::ObjectRef<Platform::RectTransform> _surface;
    Platform::ObjectRef<Platform::Camera> _uiCamera;
    Platform::ObjectRef<Platform::Camera> _worldCamera;
};

/// On the room's UI; keeps the idle labels in a pool. Main thread.
class RoomFeedbacksController final : public Platform::Component {
public:
    static const std::map<LevelType, std::string> TrashPlacements;
    static const std::map<LevelType, std::string> OldFurniturePlacements;

    Platform::ObjectRef<Platform::Camera> _uiCamera;
    Platform::ObjectRef<Platform::RectTransform> _surface;
    Platform::ObjectRef<RoomCurrencyFeedback> _currencyFeedbackTemplate;
    Platform::ObjectRef<Platform::GameObject> _cachedFeedbacksRoot;
    Platform::ObjectRef<Platform::GameObject> _feedbacksRoot;

    /// Grants the level type's trash reward in bucks and shows it rising from `target`.
    void ShowRemoveTrashFeedback(const Platform::Transform& target, Platform::Camera* worldCamera, LevelType levelType);
    void ShowRemoveOldFurnitureFeedback(const Platform::Transform& target, Platform::Camera* worldCamera, LevelType levelType);
    /// One label; `callback` once it has finished, before it returns to the pool.
    void ShowCurrencyFeedback(int value, const Platform::Transform& target, Platform::Camera* worldCamera, std::function<void()> callback);
    void ReturnToPool(RoomCurrencyFeedback& feedback);
    std::size_t IdleCount() const { return _feedbacks.size(); }

    /// The placement of the level type; a type without one is logged and takes the Default's.
    static const std::string& PlacementFor(const std::map<LevelType, std::string>& placements, LevelType levelType);

private:
    void GrantAndShow(int amount, const std::string& placement, const Platform::Transform& target, Platform::Camera* worldCamera);

    std::vector<Platform::ObjectRef<RoomCurrencyFeedback>> _feedbacks;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RoomCurrencyFeedback, "Game.RoomCurrencyFeedback")
PLATFORM_TYPE_NAME(Game::RoomFeedbacksController, "Game.RoomFeedbacksController")
