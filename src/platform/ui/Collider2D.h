#pragma once
// 2D box triggers on UI rectangles, without simulation: each frame (after the scene's LateUpdate)
// the boxes of bodies are compared with the other boxes, and a pair that starts or stops
// overlapping (with some area: touching edges do not) is reported once to the handlers on both
// objects (a scroll list's cells passing its viewport). Main thread.
//
// A pair is considered when both boxes are enabled on active objects, at least one is a trigger,
// at least one belongs to a body (a Rigidbody2D on its object or an ancestor) and the two do not
// belong to the same body. A box disabled or deactivated while overlapping is reported as leaving
// to the other box's handlers at the next pass; a destroyed one ends its pairs unreported.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace Platform {

class BoxCollider2D;
class RectTransform;

/// Implemented by components that hear the boxes of their object enter and leave others.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(BoxCollider2D& other) = 0;
    virtual void OnTriggerExit2D(BoxCollider2D& other) = 0;
};

/// Makes the boxes of its object and of its descendants one body (kinematic: nothing moves it).
class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Rigidbody2D>(*this); }
};

/// An axis-aligned box: the object's UI rectangle moved by `Offset` (size zero), or a box of `Size`
/// around the rectangle's centre moved by `Offset`. UI boxes are compared in their layout root's
/// space, unrotated and unscaled as the headless layout keeps rectangles, and only with boxes
/// under the same root; a box on an object without a rectangle lies about its transform's
/// position (scaled and moved with it) and is compared in world space with the others like it.
class BoxCollider2D final : public Component {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other)
        : Component(other), _isTrigger(other._isTrigger), _size(other._size), _offset(other._offset) {}
    ~BoxCollider2D() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value) { _isTrigger = value; }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 value) { _size = value; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 value) { _offset = value; }

    /// The box in its space (x, y its lower-left corner).
    Rect BoxRect() const;
    /// The layout root whose space the box lies in; null for world space.
    const RectTransform* Space() const;
    /// The body the box belongs to, or null.
    Rigidbody2D* AttachedRigidbody() const;
    /// Order of enabling: pairs are reported in it.
    std::uint64_t Sequence() const { return _sequence; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isTrigger = false;
    Vector2 _size;
    Vector2 _offset;
    std::uint64_t _sequence = 0;
};

/// The trigger pass.
class Physics2D {
public:
    /// Compares the boxes now and reports the pairs that started or stopped overlapping: leavings
    /// first, then enterings, each in the order of the boxes' sequence. The frame loop runs it
    /// after every LateUpdate; a caller may run it at once after moving rectangles.
    static void SyncTriggers();
    /// The pairs overlapping as last compared.
    static std::size_t ContactCount();
    /// Whether two boxes overlapped as last compared.
    static bool InContact(const BoxCollider2D& a, const BoxCollider2D& b);
};

}  // namespace Platform

PLATFORM_TYPE_NAME(Platform::Rigidbody2D, "Platform.Rigidbody2D")
PLATFORM_TYPE_NAME(Platform::BoxCollider2D, "Platform.BoxCollider2D")
