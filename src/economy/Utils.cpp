/*
 * Offers helpers for tweens, screen and canvas coordinates, grid sizes, bounds, colliders, meshes,
 * text, files and check logging. The methods keep no state of their own; what lasts between calls
 * lives with the caller, as the ids that group tweens or the CheckResult whose tallies the log
 * methods raise. Many are thin layers over one another: the 2D curve uses the 3D one, the volume
 * uses the overlap lengths, and the log overloads end in one that counts and writes. Missing input
 * often gives an empty, null or zero result, but a few methods throw, so callers should look at
 * each one's rule.
 */
#include "economy/Utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "framework/Random.h"
#include "platform/animation/Animator.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/Base64.h"
#include "platform/device/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Game {

namespace {

using Platform::Vector3;
namespace Tweening = Platform::Tweening;

// Pads to two digits, with the sign outside the padding: 7 gives "07", -5 gives "-05" and 123
// stays "123". A plain %02d would count the minus as one of the two places and print "-5".
std::string D2(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, value < 0 ? "-%02d" : "%02d", value < 0 ? -value : value);
    return buffer;
}

// Rounding of whole cells: halves to the even number of cells.
float RoundHalfEven(float value) { return std::nearbyint(value); }

std::string SceneNameOf(const Platform::Transform& transform) { return transform.GetGameObject().GetScene().Name(); }

// Positions equal component by component (0 and -0 alike; NaN equals nothing).
struct PositionKey {
    Vector3 p;
    bool operator==(const PositionKey& o) const { return p.x == o.p.x && p.y == o.p.y && p.z == o.p.z; }
};
struct PositionHash {
    std::size_t operator()(const PositionKey& k) const {
        auto bits = [](float f) {
            // 0 and -0 compare equal but have different bits. Keys that are equal must hash alike,
            // so both are turned into +0 before the bits are read.
            if (f == 0.0f) f = 0.0f;
            std::uint32_t u;
            std::memcpy(&u, &f, sizeof u);
            return static_cast<std::size_t>(u);
        };
        std::size_t h = bits(k.p.x);
        h = h * 0x9E3779B97F4A7C15ull ^ bits(k.p.y);
        h = h * 0x9E3779B97F4A7C15ull ^ bits(k.p.z);
        return h ^ (h >> 29);
    }
};

// Vectors too short to have a dependable direction become zero, which avoids a division by almost
// nothing.
Vector3 NormalizedOrZero(Vector3 v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : Vector3::zero;
}

}  // namespace

int Utils::RandomRange(int minInclusive, int maxExclusive) { return Tovik::Random::Range(minInclusive, maxExclusive); }
bool Utils::Approximately(float a, float b) { return Platform::Mathf::Approximately(a, b); }

std::optional<std::string> Utils::GetBundleName(BundleID bundleID) {
    // The name counts only if it parses back and is not merely the number, so a value without a
    // member gives nullopt.
    auto name = ToString(bundleID);
    // ToString writes the number for a value without a member.
    if (!ParseBundleID(name) || std::to_string(static_cast<std::int32_t>(bundleID)) == name) return std::nullopt;
    return name;
}

// An empty action gives an empty tween. With a delay of zero or less the action runs before this
// returns, and the tween handed back is empty too, so callers must not count on having something
// to kill.
Tweening::Tween Utils::DelayedCall(float delay, bool unscaledTime, std::function<void()> action) {
    if (!action) return {};
    if (delay <= 0.0f) {
        action();
        return {};
    }
    // The tween serves as a timer: its setter does nothing and only the completion matters.
    auto tween = Tweening::Tweens::Virtual<float>(0.0f, 1.0f, delay, [](float) {});
    tween.OnComplete(std::move(action)).SetEase(Tweening::Ease::Linear).SetUpdate(unscaledTime);
    return tween;
}

// Unlike the overload above, an empty action throws, and the wait runs in scaled time. The id is
// attached only to a real wait; an action run at once leaves no tween behind.
void Utils::DelayedCall(float delay, std::function<void()> action, const Tweening::TweenId& tweenID) {
    if (!action) throw Platform::ArgumentNullException("action");
    if (delay <= 0.0f) {
        action();
        return;
    }
    auto tween = DelayedCall(delay, false, std::move(action));
    tween.SetId(tweenID);
}

Tweening::Tween Utils::AnimateShow(Platform::Transform& t, float duration, float delay, const Tweening::TweenId& objectId,
                                   Tweening::Ease ease) {
    t.GetGameObject().SetActive(true);
    // Set at once and not by the tween, so the object stays invisibly small during the delay
    // although it is already active.
    t.SetLocalScale(Vector3::zero);
    Platform::ObjectRef<Platform::GameObject> object(&t.GetGameObject());
    auto tween = Tweening::Tweens::To<Vector3>(
        [object] { return object.Get() ? object.Get()->GetTransform().LocalScale() : Vector3::one; },
        [object](Vector3 scale) {
            if (auto* o = object.Get()) o->GetTransform().SetLocalScale(scale);
        },
        Vector3::one, duration);
    tween.SetEase(ease).SetDelay(delay).SetId(objectId).SetUpdate(true);
    return tween;
}

// Shrinks from the current scale, so it can take over from an unfinished AnimateShow, but it does
// not kill that tween itself. Without hideAfter the object stays active at zero scale.
Tweening::Tween Utils::AnimateHide(Platform::Transform& t, float duration, float delay, const Tweening::TweenId& objectId,
                                   Tweening::Ease ease, bool hideAfter) {
    Platform::ObjectRef<Platform::GameObject> object(&t.GetGameObject());
    auto tween = Tweening::Tweens::To<Vector3>(
        [object] { return object.Get() ? object.Get()->GetTransform().LocalScale() : Vector3::zero; },
        [object](Vector3 scale) {
            if (auto* o = object.Get()) o->GetTransform().SetLocalScale(scale);
        },
        Vector3::zero, duration);
    tween.SetEase(ease).SetDelay(delay).SetId(objectId).SetUpdate(true);
    tween.OnComplete([object, hideAfter] {
        if (auto* o = object.Get(); o && hideAfter) o->SetActive(false);
    });
    return tween;
}

// Looks at layer 0 only. The normalized time counts in lengths of the state, so above 1 means it
// has played through once; during a transition the answer is false.
bool Utils::AnimationIsFinished(const Platform::Animator& animator) {
    return animator.GetCurrentAnimatorStateInfo(0).normalizedTime > 1.0f && !animator.IsInTransition(0);
}

// Corner 0 is the bottom left and corner 2 the top right. The world corners are taken as they are,
// without a camera, so the result is in pixels only where the canvas's world units are pixels.
Platform::Rect Utils::RectTransformToScreenSpace(const Platform::RectTransform& rect) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

float Utils::ScreenToWorldScale(const Platform::Camera* camera) {
    if (!camera) camera = Platform::Camera::Main();
    if (!camera) return 0.0f;
    // The orthographic size is half the visible height, hence the factor 2. A size of 5 on a
    // screen 1000 pixels high gives 0.01 world units per pixel. Without any camera the result is
    // 0.
    return 2.0f * camera->OrthographicSize() / static_cast<float>(Platform::Screen::Height());
}

Platform::Vector2 Utils::ScreenCenter() {
    return {static_cast<float>(Platform::Screen::Width()) * 0.5f, static_cast<float>(Platform::Screen::Height()) * 0.5f};
}

// Projects the top left and bottom right corners at z = 0 and flips y, so that the rectangle is
// measured from the top of the screen. With a height of 1000 and corners at y 700 and 600, the
// result has y = 300 and height 100.
Platform::Rect Utils::BoundsToScreenRect(const Platform::Camera& camera, const Platform::Bounds& bounds) {
    const auto c = bounds.center, e = bounds.extents;
    const Vector3 p1 = camera.WorldToScreenPoint({c.x - e.x, c.y + e.y, 0.0f});
    const Vector3 p2 = camera.WorldToScreenPoint({c.x + e.x, c.y - e.y, 0.0f});
    return {p1.x, static_cast<float>(Platform::Screen::Height()) - p1.y, p2.x - p1.x, p1.y - p2.y};
}

// Zero is also the answer when the canvas has no rectangle or the point can't be mapped, so
// callers can't tell that from a real hit on the origin. WorldSpaceToRectSpace keeps the two
// apart.
Vector3 Utils::WorldSpaceToCanvasSpace(const Platform::Camera& camera, const Platform::Canvas& canvas, Vector3 worldPosition) {
    if (auto* rect = canvas.GetComponent<Platform::RectTransform>())
        if (auto local = WorldSpaceToRectSpace(camera, *rect, canvas.WorldCamera(), worldPosition)) return {local->x, local->y, 0.0f};
    return Vector3::zero;
}

std::optional<Platform::Vector2> Utils::WorldSpaceToRectSpace(const Platform::Camera& camera, const Platform::RectTransform& rect,
                                                              const Platform::Camera* uiCamera, Vector3 worldPosition) {
    // Two cameras take part: the first projects the world point to the screen, the second is the
    // one the UI is drawn with and leads back into the rectangle.
    const Vector3 screen = camera.WorldToScreenPoint(worldPosition);
    Platform::Vector2 local;
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, uiCamera, local))
        return std::nullopt;
    return local;
}

// With cells of 0.5, a value of 1.25 is 2.5 cells and becomes 1.0, while 1.75 is 3.5 cells and
// becomes 2.0. The cell must not be zero.
float Utils::RoundToCellsSize(float value, float cell) { return RoundHalfEven(value / cell) * cell; }
float Utils::CeilToCellsSize(float value, float cell) { return std::ceil(value / cell) * cell; }

Vector3 Utils::RoundSizeForGrid(Vector3 size, float cell, bool roundX, bool roundY, bool roundZ) {
    // A rounded axis never falls below one cell: 0.2 with cells of 0.5 is 0.4 cells, which rounds
    // to 0 and is raised to 0.5. Axes that are switched off pass unchanged, even when smaller.
    auto round = [cell](float axis) { return std::max(cell, RoundHalfEven(axis / cell) * cell); };
    return {roundX ? round(size.x) : size.x, roundY ? round(size.y) : size.y, roundZ ? round(size.z) : size.z};
}

Vector3 Utils::CeilSizeForGrid(Vector3 size, float cell, bool roundX, bool roundY, bool roundZ) {
    // Takes the next whole cell upwards, so 1.1 with cells of 0.5 is 2.2 cells and becomes 1.5.
    // The lower limit of one cell matters for sizes of zero or less.
    auto ceil = [cell](float axis) { return std::max(cell, std::ceil(axis / cell) * cell); };
    return {roundX ? ceil(size.x) : size.x, roundY ? ceil(size.y) : size.y, roundZ ? ceil(size.z) : size.z};
}

// The size changes about a fixed centre, so the edges need not lie on grid lines afterwards.
Platform::Bounds Utils::RoundBoundsForGrid(const Platform::Bounds& bounds, float cell, bool roundX, bool roundY, bool roundZ) {
    return {bounds.center, RoundSizeForGrid(bounds.size(), cell, roundX, roundY, roundZ)};
}

float Utils::GetBoundsIntersectionVolume(const Platform::Bounds& a, const Platform::Bounds& b) {
    const auto a0 = a.min(), a1 = a.max(), b0 = b.min(), b1 = b.max();
    return (std::min(a1.x, b1.x) - std::max(a0.x, b0.x)) * (std::min(a1.y, b1.y) - std::max(a0.y, b0.y)) *
           (std::min(a1.z, b1.z) - std::max(a0.z, b0.z));
}

Vector3 Utils::CalculateIntersectionLengths(const Platform::Bounds& b1, const Platform::Bounds& b2) {
    const auto a0 = b1.min(), a1 = b1.max(), c0 = b2.min(), c1 = b2.max();
    // Boxes that merely touch pass this test and get a length of 0 on that axis. Disjoint boxes
    // leave here, so the differences below can't turn negative: 0..2 and 1..3 overlap by 2 - 1 =
    // 1.
    if (!(a0.x <= c1.x && a1.x >= c0.x && a0.y <= c1.y && a1.y >= c0.y && a0.z <= c1.z && a1.z >= c0.z)) return Vector3::zero;
    return {std::min(a1.x, c1.x) - std::max(a0.x, c0.x), std::min(a1.y, c1.y) - std::max(a0.y, c0.y),
            std::min(a1.z, c1.z) - std::max(a0.z, c0.z)};
}

// Disjoint and touching boxes both give 0, because the lengths are zero in the first case and at
// least one is zero in the second.
float Utils::CalculateIntersectionVolume(const Platform::Bounds& b1, const Platform::Bounds& b2) {
    const auto lengths = CalculateIntersectionLengths(b1, b2);
    return lengths.x * lengths.y * lengths.z;
}

Platform::Bounds Utils::CalculateBounds(const Platform::GameObject& object) {
    Platform::Bounds bounds;
    for (auto* renderer : object.GetComponentsInChildren<Platform::MeshRenderer>(false)) {
        const auto size = bounds.size();
        // While the size is still zero the bounds are replaced instead of grown; encapsulating
        // into the starting box would draw its centre into the result. With no mesh renderer the
        // starting box is returned.
        if (size.x == 0.0f && size.y == 0.0f && size.z == 0.0f)
            bounds = renderer->Bounds();
        else
            bounds.Encapsulate(renderer->Bounds());
    }
    return bounds;
}

// Covers direct children only, not deeper ones. The first child must have a renderer, enabled or
// not, or this throws; later children count only with an enabled one. No children give default
// bounds.
Platform::Bounds Utils::GetAllChildrenBounds(const Platform::Transform& t) {
    const auto& object = t.GetGameObject();
    if (object.ChildCount() == 0) return {};
    auto* first = object.GetChild(0).GetComponent<Platform::Renderer>();
    if (!first) throw Platform::NullReferenceException();
    Platform::Bounds bounds = first->Bounds();
    for (std::size_t i = 1; i < object.ChildCount(); ++i)
        if (auto* renderer = object.GetChild(i).GetComponent<Platform::Renderer>(); renderer && renderer->Enabled())
            bounds.Encapsulate(renderer->Bounds());
    return bounds;
}

// An object without a parent has no index here and gives -1.
int Utils::GetChildIndex(const Platform::GameObject& object) {
    return object.Parent() ? static_cast<int>(object.GetSiblingIndex()) : -1;
}

// Walks up from the parent and reads each one's own active flag. The object's own flag is left
// out, so an inactive object under active parents still gives true.
bool Utils::AllParentsAreVisible(const Platform::Transform& t) {
    for (auto* parent = t.GetGameObject().Parent(); parent; parent = parent->Parent())
        if (!parent->ActiveSelf()) return false;
    return true;
}

void Utils::HideTransforms(const std::vector<Platform::Transform*>& list) {
    for (auto* t : list)
        if (t) t->GetGameObject().SetActive(false);
}

void Utils::HideObjects(const std::vector<Platform::GameObject*>& list) {
    for (auto* o : list)
        if (o) o->SetActive(false);
}

// Counts how often the way from one point to the other meets the given collider. Other colliders
// may be hit as well but are ignored, and the ray starts again after each hit until none is left.
int Utils::Cast_Till(Vector3 from, Vector3 to, const Platform::Collider& collider) {
    const Vector3 offset = to - from;
    // The direction is fixed once for the whole way; coinciding points give a zero direction.
    const Vector3 direction = offset.Magnitude() > 1e-5f ? offset.Normalized() : Vector3::zero;
    int count = 0;
    float distance = offset.Magnitude();
    for (;;) {
        const Platform::RaycastHit* hit = nullptr;
        auto hits = Platform::Physics::RaycastAll(from, direction, distance);
        for (const auto& candidate : hits)
            if (candidate.collider == &collider) {
                hit = &candidate;
                break;
            }
        if (!hit) return count;
        // A small step beyond the hit keeps the next ray from finding the same surface again. The
        // remaining distance is then measured anew from there.
        from = hit->point + direction * 0.001f;
        ++count;
        distance = (to - from).Magnitude();
    }
}

// Counts crossings both ways between the point and one far above the origin, and an odd sum means
// inside. For a convex shape hit only from outside, an inner point gives 1 + 0, while a point
// beyond the shape gives 1 + 1.
bool Utils::IsInCollider(const Platform::Collider& collider, Vector3 point) {
    const Vector3 far = Vector3::up * 5000.0f;
    return (Cast_Till(far, point, collider) + Cast_Till(point, far, collider)) % 2 == 1;
}

// Starts with the first material's hash and subtracts the others: hashes 10, 3 and 2 give 5. The
// first place therefore matters but the order of the rest does not, and different sets can share a
// code. Without a renderer or materials it is 0; an empty first slot throws, later ones are
// skipped.
std::int64_t Utils::GetMaterialsCombinationCode(const Platform::Transform& t) {
    auto* renderer = t.GetGameObject().GetComponent<Platform::MeshRenderer>();
    if (!renderer || renderer->SharedMaterials().empty()) return 0;
    const auto& materials = renderer->SharedMaterials();
    if (!materials.front()) throw Platform::NullReferenceException();
    std::int64_t code = materials.front()->GetHashCode();
    for (std::size_t i = 1; i < materials.size(); ++i)
        if (materials[i]) code -= materials[i]->GetHashCode();
    return code;
}

std::string Utils::GetMeshName(const Platform::Transform* t) {
    if (!t) return {};
    auto* filter = t->GetGameObject().GetComponent<Platform::MeshFilter>();
    if (!filter || !filter->SharedMesh()) return {};
    return filter->SharedMesh()->Name();
}

// Counts bytes, not letters, and throws for fewer than three; exactly three come back whole.
std::string Utils::GetNamePrefix(const std::string& s) {
    if (s.size() < 3) throw Platform::ArgumentOutOfRangeException("length");
    return s.substr(0, 3);
}

// Vertices that share a position get the normalized sum of their normals, each weighing the same.
// A vertex alone at its position keeps its normal as given, as do normals beyond the number of
// vertices. Normals that cancel out give zero.
std::vector<Vector3> Utils::SmoothNormals(std::span<const Vector3> vertices, std::span<const Vector3> normals) {
    std::vector<Vector3> smoothed(normals.begin(), normals.end());
    const std::size_t count = std::min(vertices.size(), normals.size());
    // Each position's first vertex leads its group; `next` chains the rest.
    std::unordered_map<PositionKey, std::uint32_t, PositionHash> leaders;
    leaders.reserve(count);
    // The largest index value marks the end of a chain. Entries of `last` are kept up to date for
    // leaders only, where they let a new vertex be appended without walking the chain.
    std::vector<std::uint32_t> next(count, UINT32_MAX), last(count, UINT32_MAX);
    std::vector<std::uint32_t> groupLeaders;
    for (std::uint32_t i = 0; i < count; ++i) {
        auto [at, added] = leaders.try_emplace(PositionKey{vertices[i]}, i);
        if (added) {
            last[i] = i;
            continue;
        }
        const auto leader = at->second;
        // A leader is listed when its second vertex arrives, so it is listed once and lone
        // vertices not at all. For positions A, B, A, A, vertex 0 leads the chain 0, 2, 3 and
        // vertex 1 is left out.
        if (next[leader] == UINT32_MAX) groupLeaders.push_back(leader);
        next[last[leader]] = i;
        last[leader] = i;
    }
    for (auto leader : groupLeaders) {
        Vector3 sum = Vector3::zero;
        // Sums the input normals and not the smoothed copy, so the writes below can't influence a
        // later group.
        for (auto i = leader; i != UINT32_MAX; i = next[i]) sum = sum + normals[i];
        const Vector3 normal = NormalizedOrZero(sum);
        for (auto i = leader; i != UINT32_MAX; i = next[i]) smoothed[i] = normal;
    }
    return smoothed;
}

std::shared_ptr<Platform::Mesh> Utils::GenerateQuad(float width, float height, Platform::Color colour) {
    auto mesh = std::make_shared<Platform::Mesh>();
    const float w = width * 0.5f, h = height * 0.5f;
    // Centred on the origin. Positions, colours and texture coordinates follow the same order,
    // from the bottom left up and around, and both triangles share the diagonal from 0 to 2.
    mesh->SetVertices({{-w, -h, 0.0f}, {-w, h, 0.0f}, {w, h, 0.0f}, {w, -h, 0.0f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->SetColors({colour, colour, colour, colour});
    mesh->SetUv({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    return mesh;
}

bool Utils::IsUniformScaled(const Platform::Transform& t) {
    const auto scale = t.LocalScale();
    return Approximately(scale.y, scale.x) && Approximately(scale.z, scale.x);
}

Platform::Vector2 Utils::CubicBezier2DAt(Platform::Vector2 origin, Platform::Vector2 c1, Platform::Vector2 c2,
                                         Platform::Vector2 destination, float t) {
    const Vector3 p = CubicBezier3DAt(origin, c1, c2, destination, t);
    return {p.x, p.y};
}

// The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. t isn't
// clamped, so values outside 0 to 1 run on past the ends.
Vector3 Utils::CubicBezier3DAt(Vector3 origin, Vector3 c1, Vector3 c2, Vector3 destination, float t) {
    const float u = 1.0f - t;
    return origin * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + destination * (t * t * t);
}

Vector3 Utils::ClosestPointOnLineSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    // The projection onto the line is limited to the segment. From (0,0,0) to (10,0,0), a point
    // with x = 4 gives s = 0.4, and one with x = 15 gives 1.5, which is cut to 1 and yields the
    // end b.
    const float s = std::clamp(Vector3::Dot(p - a, ab) / ab.SqrMagnitude(), 0.0f, 1.0f);
    return a + ab * s;
}

bool Utils::Probability(int percent) { return percent >= RandomRange(1, 100); }

int Utils::GetPredefinedVariantIndexForKey(Platform::KeyCode key) {
    switch (key) {
        case Platform::KeyCode::Alpha1: return 0;
        case Platform::KeyCode::Alpha2: return 1;
        case Platform::KeyCode::Alpha3: return 2;
        // The upper limit is exclusive, so other keys pick one of the same variants 0 to 2 at
        // random.
        default: return RandomRange(0, 3);
    }
}

int Utils::GetKeyValue(Platform::KeyCode key) {
    const auto code = static_cast<int>(key);
    const auto first = static_cast<int>(Platform::KeyCode::Alpha1);
    // Counts on the codes of the digit keys being consecutive: Alpha1 to the fourth code after it
    // give 1 to 5, other keys give 0.
    return code >= first && code < first + 5 ? code - first + 1 : 0;
}

bool Utils::SameString(const std::string* a, const std::string* b) {
    // Two nulls are the same, but a null differs from an empty string.
    if (!a || !b) return a == b;
    return *a == *b;
}

std::string Utils::ByteArrayToBase64(std::span<const std::uint8_t> bytes) { return Platform::Base64::Encode(bytes); }

std::string Utils::ByteArrayToString(std::span<const std::uint8_t> bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The high half of each byte comes first, so 0xAF becomes "af" and leading zeros are kept.
    for (auto byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0xF];
    }
    return text;
}

// Less than a second gives an empty string. 90 seconds give "01m 30s" and 90 minutes give "01h
// 30m"; once hours are shown, the seconds are dropped.
std::string Utils::TimerStringWithLabels(Platform::TimeSpan span) {
    if (span.TotalSeconds() < 1.0) return {};
    if (span.TotalHours() > 1.0) return D2(span.Hours()) + "h " + D2(span.Minutes()) + "m";
    return D2(span.Minutes()) + "m " + D2(span.Seconds()) + "s";
}

std::string Utils::TimerString(Platform::TimeSpan span) {
    if (span.TotalHours() > 1.0) return D2(span.Hours()) + ":" + D2(span.Minutes());
    return D2(span.Minutes()) + ":" + D2(span.Seconds());
}

std::string Utils::TimerStringAllFields(Platform::TimeSpan span) {
    // Zero and negative spans leave here, so no field below is printed with a minus.
    if (span.Ticks() <= 0) return ZeroTime;
    return D2(span.Hours()) + ":" + D2(span.Minutes()) + ":" + D2(span.Seconds());
}

// "a-b-12" gives "12", an id without a dash comes back whole, and one that ends in a dash gives an
// empty string.
std::string Utils::GetLastServerIDPart(const std::string* id) {
    if (!id || id->empty()) return {};
    const auto dash = id->rfind('-');
    return dash == std::string::npos ? *id : id->substr(dash + 1);
}

// Tries the numbers 0 to 999 in place of each "{0}" and takes the first path with no file. If they
// are all taken, it returns the path for 0 although that file exists, so a caller who writes there
// replaces it.
std::string Utils::GetNewFilePath(const std::string& pathTemplate) {
    auto format = [&pathTemplate](int index) {
        std::string path = pathTemplate;
        for (auto at = path.find("{0}"); at != std::string::npos; at = path.find("{0}", at))
            path.replace(at, 3, std::to_string(index));
        return path;
    };
    for (int i = 0; i < 1000; ++i)
        if (auto path = format(i); !Platform::FileSystem::FileExists(path)) return path;
    return format(0);
}

std::shared_ptr<Platform::Texture2D> Utils::LoadTexture(const std::string& path) {
    if (!Platform::FileSystem::FileExists(path)) return nullptr;
    std::vector<std::uint8_t> bytes;
    // The file can vanish or be locked between the check and the read; that too is reported as
    // null.
    try {
        bytes = Platform::FileSystem::ReadAllBytes(path);
    } catch (const std::exception&) {
        return nullptr;
    }
    auto texture = std::make_shared<Platform::Texture2D>(2, 2);
    return texture->LoadImage(bytes) ? texture : nullptr;
}

std::shared_ptr<Platform::Sprite> Utils::CreateNewSprite(const std::string& path, float pixelsPerUnit) {
    auto texture = LoadTexture(path);
    if (!texture) return nullptr;
    return std::make_shared<Platform::Sprite>(
        path, Platform::Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
        Platform::Vector2{0.0f, 0.0f}, pixelsPerUnit);
}

std::shared_ptr<Platform::Texture2D> Utils::CaptureScreenshot() {
    const int width = Platform::Screen::Width(), height = Platform::Screen::Height();
    auto texture = std::make_shared<Platform::Texture2D>(width, height);
    // Copies what the current render target holds at this moment, so the time of the call within
    // the frame matters. Apply must follow, since it passes the written pixels on to the graphics
    // side.
    texture->ReadPixels({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    texture->Apply();
    return texture;
}

// The list is taken by value, so the caller's own order survives. Sorting goes by character code,
// capitals first, and a position in the result is no longer the position of the enum member.
std::vector<std::string> Utils::GetAllEnumDropDownItems(std::vector<std::string> memberNames) {
    std::sort(memberNames.begin(), memberNames.end());
    return memberNames;
}

// A null text is still counted and logged as an empty message. Without a transform the scene and
// object names in front are left out.
void Utils::LogError(const Platform::Transform* transform, const std::string* text, CheckResult& checks) {
    checks.errors += 1;
    const std::string message = text ? *text : std::string();
    if (!transform)
        Platform::Console::LogError(message);
    else
        Platform::Console::LogError(SceneNameOf(*transform) + ": " + transform->GetGameObject().Name() + " " + message);
}

void Utils::LogError(const std::string& text, const Platform::Component& component, CheckResult& checks) {
    LogError(&component.GetTransform(), &text, checks);
}

void Utils::LogError(const std::string& text, const Platform::Transform& transform, CheckResult& checks) {
    LogError(&transform, &text, checks);
}

// Names the scene but not the object, unlike LogError, so the text itself has to say which object
// is meant.
void Utils::LogWarning(const Platform::Transform& transform, const std::string& text, CheckResult& checks) {
    checks.warnings += 1;
    Platform::Console::LogWarning(SceneNameOf(transform) + ": " + text);
}

void Utils::LogWarning(const Platform::Component& component, const std::string& text, CheckResult& checks) {
    // Forwards without touching the tally; the transform overload raises it, and counting here
    // would count the warning twice.
    LogWarning(component.GetTransform(), text, checks);
}

void Utils::LogWarning(const std::string& text, CheckResult& checks) {
    checks.warnings += 1;
    Platform::Console::LogWarning(text);
}

// Changes made by a check have their own tally and go to the ordinary log, apart from warnings and
// errors.
void Utils::LogModification(const Platform::Transform& transform, const std::string& text, CheckResult& checks) {
    checks.modifications += 1;
    Platform::Console::Log(SceneNameOf(transform) + ": " + text);
}

void Utils::LogModification(const std::string& text, const Platform::Component& component, CheckResult& checks) {
    LogModification(component.GetTransform(), text, checks);
}

}  // namespace Game
