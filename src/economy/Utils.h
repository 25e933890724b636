#pragma once
// The game's static helpers: delayed calls and show/hide animations, screen and canvas geometry,
// sizes on the placement grid, bounds, scene paths, nearest-object searches, meshes and
// materials, random choices, timer texts, and the editor and validation helpers (plain
// functions here: the game has no editor). Stateless; main thread, except SmoothNormals, which
// touches no engine object and may run on a worker.
//
// Sections in the order above; templates are defined at the end.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assets/BundleID.h"
#include "economy/CheckResult.h"
#include "platform/core/TimeSpan.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenId.h"
#include "platform/ui/Sprite.h"
#include "state/ObjectPaths.h"

namespace Platform {
class Animator;
class Camera;
class Canvas;
class Component;
class RectTransform;
}  // namespace Platform

namespace Game {

class Utils {
public:
    static constexpr const char* ZeroTime = "00:00:00";

    // Content.

    /// The member name of the bundle id ("Redecor_3"); none for a value without one.
    static std::optional<std::string> GetBundleName(BundleID bundleID);

    // Delayed calls and animation (the tweening library; killing the tween cancels the call).

    /// Null action: nothing, an inert tween. Delay 0 or less: the action now, an inert tween.
    static Platform::Tweening::Tween DelayedCall(float delay, bool unscaledTime, std::function<void()> action);
    static Platform::Tweening::Tween DelayedCall(float delay, std::function<void()> action) {
        return DelayedCall(delay, false, std::move(action));
    }
    /// Tagged with `tweenID`; the action must not be null (ArgumentNullException).
    static void DelayedCall(float delay, std::function<void()> action, const Platform::Tweening::TweenId& tweenID);
    /// Activates the object and scales it from zero to one on unscaled time.
    static Platform::Tweening::Tween AnimateShow(Platform::Transform& t, float duration, float delay,
                                                 const Platform::Tweening::TweenId& objectId, Platform::Tweening::Ease ease);
    /// Scales it to zero on unscaled time; deactivates it at the end when `hideAfter`.
    static Platform::Tweening::Tween AnimateHide(Platform::Transform& t, float duration, float delay,
                                                 const Platform::Tweening::TweenId& objectId, Platform::Tweening::Ease ease,
                                                 bool hideAfter);
    /// Layer 0 has played past its end and is not in a transition (dormant).
    static bool AnimationIsFinished(const Platform::Animator& animator);

    // Screen and canvas geometry.

    /// x, y of the bottom-left world corner; width and height to the top-right one.
    static Platform::Rect RectTransformToScreenSpace(const Platform::RectTransform& rect);
    /// World units per pixel of an orthographic camera (null: the main camera; 0 without one).
    static float ScreenToWorldScale(const Platform::Camera* camera);
    static Platform::Vector2 ScreenCenter();
    /// Dormant.
    static Platform::Rect BoundsToScreenRect(const Platform::Camera& camera, const Platform::Bounds& bounds);
    /// The world position on screen, as a local point of the canvas's rectangle (z 0).
    static Platform::Vector3 WorldSpaceToCanvasSpace(const Platform::Camera& camera, const Platform::Canvas& canvas,
                                                     Platform::Vector3 worldPosition);
    /// The world position on screen, as a local point of `rect` seen by `uiCamera` (null: an overlay
    /// canvas); none when that view misses the rectangle's plane.
    static std::optional<Platform::Vector2> WorldSpaceToRectSpace(const Platform::Camera& camera,
                                                                  const Platform::RectTransform& rect,
                                                                  const Platform::Camera* uiCamera,
                                                                  Platform::Vector3 worldPosition);

    // Grid sizes (cell c > 0; halves round to even).

    static float RoundToCellsSize(float value, float cell);
    static float CeilToCellsSize(float value, float cell);
    /// Each flagged axis: max(c, round(axis / c) x c).
    static Platform::Vector3 RoundSizeForGrid(Platform::Vector3 size, float cell, bool roundX, bool roundY, bool roundZ);
    /// Dormant.
    static Platform::Vector3 CeilSizeForGrid(Platform::Vector3 size, float cell, bool roundX, bool roundY, bool roundZ);
    /// Dormant: the full size rounded, the centre kept.
    static Platform::Bounds RoundBoundsForGrid(const Platform::Bounds& bounds, float cell, bool roundX, bool roundY, bool roundZ);

    // Bounds.

    /// The product of the per-axis overlaps, not clamped: an overlap volume only for overlapping boxes.
    static float GetBoundsIntersectionVolume(const Platform::Bounds& a, const Platform::Bounds& b);
    /// Dormant: the overlap lengths when the boxes touch on all axes, else zero; and their product.
    static Platform::Vector3 CalculateIntersectionLengths(const Platform::Bounds& b1, const Platform::Bounds& b2);
    static float CalculateIntersectionVolume(const Platform::Bounds& b1, const Platform::Bounds& b2);
    /// Dormant: the bounds of the active mesh renderers under the object.
    static Platform::Bounds CalculateBounds(const Platform::GameObject& object);
    /// Dormant: the first child's renderer bounds grown by every further child with an enabled renderer.
    static Platform::Bounds GetAllChildrenBounds(const Platform::Transform& t);

    // Scene paths (the level records' ids).

    template <class Stop, class InclusiveStop = void>
    static std::string GetObjectPath(const Platform::GameObject& object) {
        return ObjectPaths::PathOf<Stop, InclusiveStop>(object);
    }
    template <class Stop, class InclusiveStop = void>
    static std::string GetObjectPathWithScene(const Platform::GameObject& object) {
        return ObjectPaths::PathWithScene<Stop, InclusiveStop>(object);
    }

    // Scene and physics searches.

    /// The T (on a collider's object, or its parent with `checkParentAlso`) nearest to `pos`
    /// among the colliders touching the sphere; ties keep the earlier collider. `closestPoint`
    /// gets its point (zero when none).
    template <class T>
    static T* GetClosest(Platform::Vector3 pos, float searchRadius, bool checkParrentAlso, const Platform::Transform* exceptChildrenOf,
                         Platform::Vector3& closestPoint);
    template <class T>
    static T* GetClosest(Platform::Vector3 pos, float searchRadius, bool checkParrentAlso, Platform::Vector3& closestPoint) {
        return GetClosest<T>(pos, searchRadius, checkParrentAlso, nullptr, closestPoint);
    }
    /// From the bottom centre of the collider's bounds.
    template <class T>
    static T* GetClosest(const Platform::Collider& collider, float searchRadius, bool checkParrentAlso, Platform::Vector3& closestPoint);
    /// The T of every collider overlapping the box (once per collider).
    template <class T>
    static std::vector<T*> GetAllInBounds(const Platform::Bounds& bounds, const Platform::Transform* exceptChildrenOf);
    /// Dormant scene queries.
    template <class T>
    static T* FindObjectInOpenScenes(bool includeInactive);
    template <class T>
    static T* FindObjectInScene(const Platform::Scene& scene, bool includeInactive);
    template <class T>
    static std::vector<T*> FindObjectsInScene(const Platform::Scene& scene, bool includeInactive);
    template <class T>
    static T* FindRootSceneObject(const Platform::Scene& scene);
    template <class T>
    static T& GetOrAddComponent(Platform::GameObject& object) {
        if (auto* found = object.GetComponent<T>()) return *found;
        return object.AddComponent<T>();
    }
    /// Dormant: destroys the object's T at once.
    template <class T>
    static void RemoveComponentImmediate(Platform::GameObject& object) {
        if (auto* found = object.GetComponent<T>()) Platform::Object::DestroyImmediate(found);
    }
    /// Dormant: the index among the parent's children, or -1.
    static int GetChildIndex(const Platform::GameObject& object);
    /// Dormant: every ancestor active by its own flag (the object itself is not looked at).
    static bool AllParentsAreVisible(const Platform::Transform& t);
    static void HideTransforms(const std::vector<Platform::Transform*>& list);
    static void HideObjects(const std::vector<Platform::GameObject*>& list);
    /// Dormant: surface crossings of one collider along the segment.
    static int Cast_Till(Platform::Vector3 from, Platform::Vector3 to, const Platform::Collider& collider);
    /// Dormant: an odd number of crossings from far above to the point and back.
    static bool IsInCollider(const Platform::Collider& collider, Platform::Vector3 point);

    // Meshes and materials.

    /// The first shared material's hash minus the hash of every later non-empty one; 0 without a
    /// renderer or materials (the first material must be present).
    static std::int64_t GetMaterialsCombinationCode(const Platform::Transform& t);
    /// The shared mesh's name of the object's mesh filter; empty when any is missing.
    static std::string GetMeshName(const Platform::Transform* t);
    /// The first three characters (ArgumentOutOfRangeException for a shorter text).
    static std::string GetNamePrefix(const std::string& s);
    /// Normals averaged over vertices at exactly equal positions; single vertices keep theirs.
    static std::vector<Platform::Vector3> SmoothNormals(std::span<const Platform::Vector3> vertices,
                                                        std::span<const Platform::Vector3> normals);
    static std::shared_ptr<Platform::Mesh> GenerateQuad(float width, float height, Platform::Color colour);
    /// Tiles grouped into vertical columns, each sorted by y; columns by z (descending), by x
    /// (ascending) where their z are about equal. T has GetTransform().
    template <class T>
    static std::vector<std::vector<T*>> CollectTilesCollumns(const std::vector<T*>& tiles);
    template <class T>
    static std::vector<T*>* FindCollumn(std::vector<std::vector<T*>>& columns, const T& tile);
    /// Dormant.
    static bool IsUniformScaled(const Platform::Transform& t);

    // Curves and points.

    static Platform::Vector2 CubicBezier2DAt(Platform::Vector2 origin, Platform::Vector2 c1, Platform::Vector2 c2,
                                             Platform::Vector2 destination, float t);
    static Platform::Vector3 CubicBezier3DAt(Platform::Vector3 origin, Platform::Vector3 c1, Platform::Vector3 c2,
                                             Platform::Vector3 destination, float t);
    /// Dormant; a and b must differ.
    static Platform::Vector3 ClosestPointOnLineSegment(Platform::Vector3 a, Platform::Vector3 b, Platform::Vector3 p);
    static Platform::Vector3 PositionWithZ(Platform::Vector3 position, float z) { return {position.x, position.y, z}; }

    // Random choices (the game's generator).

    /// percent >= a draw from 1 to 99: 0 or less never, 99 or more always.
    static bool Probability(int percent);
    /// Dormant: the element at the first running weight above a draw in [0, weightsSum); else the last.
    template <class T>
    static const T& GetRandomWithWeights(const std::vector<T>& list, const std::vector<int>& weights, int weightsSum);
    /// Digit keys 1, 2, 3 give 0, 1, 2; any other key a random index 0 to 2.
    static int GetPredefinedVariantIndexForKey(Platform::KeyCode key);
    /// Dormant: digit keys 1 to 5 give 1 to 5, others 0.
    static int GetKeyValue(Platform::KeyCode key);

    // Text, time and files.

    /// Ordinal; two nulls are equal.
    static bool SameString(const std::string* a, const std::string* b);
    static std::string ByteArrayToBase64(std::span<const std::uint8_t> bytes);
    /// Two lower-case hex digits per byte.
    static std::string ByteArrayToString(std::span<const std::uint8_t> bytes);
    /// Dormant: "" below 1 s; "hh'h' mm'm'" above one hour, else "mm'm' ss's'".
    static std::string TimerStringWithLabels(Platform::TimeSpan span);
    /// Dormant: "hh:mm" above one hour, else "mm:ss".
    static std::string TimerString(Platform::TimeSpan span);
    /// "hh:mm:ss" of the hours component (days are not shown); "00:00:00" for zero or less.
    static std::string TimerStringAllFields(Platform::TimeSpan span);
    /// The part after the last '-' (the whole id without one; "" for an empty id).
    static std::string GetLastServerIDPart(const std::string* id);
    /// Dormant: the template with {0} = 0 … 999, the first not an existing file; else with 0.
    static std::string GetNewFilePath(const std::string& pathTemplate);
    /// Dormant: the image file decoded; null when missing or not an image.
    static std::shared_ptr<Platform::Texture2D> LoadTexture(const std::string& path);
    /// Dormant: a sprite over the whole texture, pivot (0, 0); null without a texture.
    static std::shared_ptr<Platform::Sprite> CreateNewSprite(const std::string& path, float pixelsPerUnit);
    /// Dormant: the screen's pixels.
    static std::shared_ptr<Platform::Texture2D> CaptureScreenshot();

    // Editor and validation.

    /// Dropdown items of an enum's member names, sorted by text.
    static std::vector<std::string> GetAllEnumDropDownItems(std::vector<std::string> memberNames);
    static void Editor_Only_DrawLabel(Platform::Vector3, const std::string&) {}
    /// Logs only in editor builds, and the game has none.
    static void OnlyEditorLog(const std::string&) {}
    /// Clears the editor's log window; without an editor there is none.
    static void ClearConsole() {}
    /// Placeable items (type TStuff, with a MeshFilter) in the loaded scenes by mesh name.
    template <class TStuff>
    static TStuff* Editor_FindStuffOnSceneWithMeshName(const std::string& name);
    template <class TStuff>
    static std::vector<TStuff*> Editor_FindAllStuffOnSceneWithMeshName(const std::string& name);

    static void LogError(const Platform::Transform* transform, const std::string* text, CheckResult& checks);
    static void LogError(const std::string& text, const Platform::Component& component, CheckResult& checks);
    static void LogError(const std::string& text, const Platform::Transform& transform, CheckResult& checks);
    static void LogWarning(const Platform::Transform& transform, const std::string& text, CheckResult& checks);
    static void LogWarning(const Platform::Component& component, const std::string& text, CheckResult& checks);
    static void LogWarning(const std::string& text, CheckResult& checks);
    static void LogModification(const Platform::Transform& transform, const std::string& text, CheckResult& checks);
    static void LogModification(const std::string& text, const Platform::Component& component, CheckResult& checks);

private:
    static int RandomRange(int minInclusive, int maxExclusive);
    static bool Approximately(float a, float b);
};

// Templates.

template <class T>
T* Utils::GetClosest(Platform::Vector3 pos, float searchRadius, bool checkParrentAlso, const Platform::Transform* exceptChildrenOf,
                     Platform::Vector3& closestPoint) {
    closestPoint = Platform::Vector3::zero;
    float best = 3.4028235e38f;
    T* found = nullptr;
    for (auto* collider : Platform::Physics::OverlapSphere(pos, searchRadius)) {
        auto& object = collider->GetGameObject();
        T* candidate = object.GetComponent<T>();
        if (!candidate && checkParrentAlso && object.Parent()) candidate = object.Parent()->GetComponent<T>();
        if (!candidate) continue;
        if (exceptChildrenOf && candidate->GetGameObject().IsChildOf(exceptChildrenOf->GetGameObject())) continue;
        const bool isMesh = dynamic_cast<Platform::MeshCollider*>(collider) != nullptr;
        const Platform::Vector3 point = isMesh ? object.GetTransform().Position() : collider->ClosestPoint(pos);
        const float distance = (point - pos).SqrMagnitude();
        if (distance < best) {
            best = distance;
            found = candidate;
            closestPoint = point;
        }
    }
    return found;
}

template <class T>
T* Utils::GetClosest(const Platform::Collider& collider, float searchRadius, bool checkParrentAlso, Platform::Vector3& closestPoint) {
    const auto bounds = collider.Bounds();
    const Platform::Vector3 bottom{bounds.center.x, bounds.center.y - bounds.extents.y, bounds.center.z};
    return GetClosest<T>(bottom, searchRadius, checkParrentAlso, nullptr, closestPoint);
}

template <class T>
std::vector<T*> Utils::GetAllInBounds(const Platform::Bounds& bounds, const Platform::Transform* exceptChildrenOf) {
    std::vector<T*> found;
    for (auto* collider : Platform::Physics::OverlapBox(bounds.center, bounds.extents)) {
        T* candidate = collider->GetGameObject().template GetComponent<T>();
        if (!candidate) continue;
        if (exceptChildrenOf && candidate->GetGameObject().IsChildOf(exceptChildrenOf->GetGameObject())) continue;
        found.push_back(candidate);
    }
    return found;
}

template <class T>
T* Utils::FindObjectInOpenScenes(bool includeInactive) {
    for (auto* scene : Platform::SceneManager::GetLoadedScenes())
        if (auto* found = FindObjectInScene<T>(*scene, includeInactive)) return found;
    return nullptr;
}

template <class T>
T* Utils::FindObjectInScene(const Platform::Scene& scene, bool includeInactive) {
    for (auto* root : scene.GetRootGameObjects())
        if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Utils::FindObjectsInScene(const Platform::Scene& scene, bool includeInactive) {
    std::vector<T*> found;
    for (auto* root : scene.GetRootGameObjects())
        for (auto* item : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(item);
    return found;
}

template <class T>
T* Utils::FindRootSceneObject(const Platform::Scene& scene) {
    for (auto* root : scene.GetRootGameObjects())
        if (root->ActiveInHierarchy())
            if (auto* found = root->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
std::vector<T*>* Utils::FindCollumn(std::vector<std::vector<T*>>& columns, const T& tile) {
    const auto position = tile.GetTransform().Position();
    for (auto& column : columns) {
        const auto first = column.front()->GetTransform().Position();
        if (std::fabs(first.x - position.x) < 0.1f && std::fabs(first.z - position.z) < 0.1f) return &column;
    }
    return nullptr;
}

template <class T>
std::vector<std::vector<T*>> Utils::CollectTilesCollumns(const std::vector<T*>& tiles) {
    std::vector<std::vector<T*>> columns;
    for (auto* tile : tiles) {
        if (auto* column = FindCollumn(columns, *tile))
            column->push_back(tile);
        else
            columns.push_back({tile});
    }
    for (auto& column : columns)
        std::stable_sort(column.begin(), column.end(),
                         [](const T* a, const T* b) { return a->GetTransform().Position().y < b->GetTransform().Position().y; });
    std::stable_sort(columns.begin(), columns.end(), [](const std::vector<T*>& a, const std::vector<T*>& b) {
        const auto pa = a.front()->GetTransform().Position(), pb = b.front()->GetTransform().Position();
        if (Approximately(pa.z, pb.z)) return pa.x < pb.x;
        return pa.z > pb.z;
    });
    return columns;
}

template <class T>
const T& Utils::GetRandomWithWeights(const std::vector<T>& list, const std::vector<int>& weights, int weightsSum) {
    const int draw = RandomRange(0, weightsSum);
    int sum = 0;
    for (std::size_t i = 0; i < weights.size() && i < list.size(); ++i) {
        sum += weights[i];
        if (draw < sum) return list[i];
    }
    return list.back();
}

template <class TStuff>
TStuff* Utils::Editor_FindStuffOnSceneWithMeshName(const std::string& name) {
    auto all = Editor_FindAllStuffOnSceneWithMeshName<TStuff>(name);
    return all.empty() ? nullptr : all.front();
}

template <class TStuff>
std::vector<TStuff*> Utils::Editor_FindAllStuffOnSceneWithMeshName(const std::string& name) {
    std::vector<TStuff*> found;
    for (auto* scene : Platform::SceneManager::GetLoadedScenes())
        for (auto* stuff : FindObjectsInScene<TStuff>(*scene, true)) {
            auto* filter = stuff->template GetComponent<Platform::MeshFilter>();
            if (filter && filter->SharedMesh() && filter->SharedMesh()->Name() == name) found.push_back(stuff);
        }
    return found;
}

}  // namespace Game
