/*
 * Detects overlapping trigger boxes by comparing the pairs found now with those of the previous
 * pass and reporting the difference. Boxes join a shared registry when enabled and leave it when
 * disabled or destroyed; Sync runs from the frame loop or through Physics2D. The pairs kept by the
 * last pass both answer the Physics2D queries and serve as the baseline of the next, so a second
 * pass over unchanged boxes reports nothing.
 */
#include "platform/ui/Collider2D.h"

#include <algorithm>
#include <vector>

#include "platform/core/ProcessState.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

// A pair is held by handles, which read null once a box is destroyed, and by sequence numbers,
// which still identify it then. The lower number comes first, so a pair has one form.
struct Contact {
    ObjectRef<BoxCollider2D> a, b;
    std::uint64_t first = 0, second = 0;
};

/// The enabled boxes and the pairs that overlapped at the last pass.
class Triggers2D final : public IFrameSystem {
public:
    static Triggers2D& Instance() {
        // Allocated and not deleted, so a box destroyed late in shutdown can still take itself
        // out.
        static Triggers2D* triggers = new Triggers2D();
        static const ProcessStateRegistration reset(ProcessLayer::Platform, [] {
            triggers->_boxes.clear();
            triggers->_contacts.clear();
        });
        return *triggers;
    }

    // After the scene system's LateUpdate (priority 0), where scroll views move their content.
    void LateUpdate() override { Sync(); }
    // Forgets the pairs without reporting exits; boxes still registered and overlapping are
    // reported as entering at the next pass.
    void OnLoopReset() override { _contacts.clear(); }

    void Add(BoxCollider2D& box) {
        if (std::find(_boxes.begin(), _boxes.end(), &box) == _boxes.end()) _boxes.push_back(&box);
    }
    void Remove(BoxCollider2D& box) { std::erase(_boxes, &box); }

    void Sync();
    const std::vector<Contact>& Contacts() const { return _contacts; }

private:
    Triggers2D() { FrameLoop::Instance().AddSystem(this, 1); }

    static bool Pairs(bool triggerA, const Rigidbody2D* bodyA, bool triggerB, const Rigidbody2D* bodyB) {
        if (!triggerA && !triggerB) return false;
        // Two boxes without bodies fail the first half; a box without one against a box with one
        // passes both.
        return (bodyA || bodyB) && bodyA != bodyB;
    }

    static void Tell(BoxCollider2D* listener, BoxCollider2D* other, bool entered) {
        // Only the listener must be active. A disabled box's own handlers therefore hear nothing,
        // while the other box's still hear it leave.
        if (!listener || !other || !listener->IsActiveAndEnabled()) return;
        for (auto* handler : listener->GetGameObject().GetComponents<ITriggerHandler2D>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (component && !component->IsActiveAndEnabled()) continue;
            if (entered)
                handler->OnTriggerEnter2D(*other);
            else
                handler->OnTriggerExit2D(*other);
        }
    }

    // Plain pointers, valid because a box removes itself when disabled and again in its
    // destructor.
    std::vector<BoxCollider2D*> _boxes;
    std::vector<Contact> _contacts;
};

void Triggers2D::Sync() {
    std::vector<BoxCollider2D*> boxes;
    for (auto* box : _boxes)
        if (box->IsActiveAndEnabled()) boxes.push_back(box);
    // This order decides which box of a pair comes first, so pairs can be matched without trying
    // both ways round.
    std::sort(boxes.begin(), boxes.end(), [](const BoxCollider2D* l, const BoxCollider2D* r) { return l->Sequence() < r->Sequence(); });
    // Each box's rectangle, space and body once per pass: the pair loop is quadratic.
    std::vector<Rect> rects;
    std::vector<const RectTransform*> spaces;
    std::vector<const Rigidbody2D*> bodies;
    std::vector<bool> triggers;
    rects.reserve(boxes.size());
    spaces.reserve(boxes.size());
    bodies.reserve(boxes.size());
    triggers.reserve(boxes.size());
    for (auto* box : boxes) {
        rects.push_back(box->BoxRect());
        spaces.push_back(box->Space());
        bodies.push_back(box->AttachedRigidbody());
        triggers.push_back(box->IsTrigger());
    }

    std::vector<Contact> now;
    // Starting j past i meets each pair once: four boxes make six comparisons. Spaces are checked
    // before the rectangles, as coordinates under different roots do not relate.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (spaces[i] == spaces[j] && Pairs(triggers[i], bodies[i], triggers[j], bodies[j]) && rects[i].Overlaps(rects[j]))
                now.push_back({ObjectRef<BoxCollider2D>(boxes[i]), ObjectRef<BoxCollider2D>(boxes[j]), boxes[i]->Sequence(), boxes[j]->Sequence()});

    auto same = [](const Contact& l, const Contact& r) { return l.first == r.first && l.second == r.second; };
    std::vector<Contact> left, entered;
    // If the last pass had pairs (1, 2) and (1, 3) and this one has (1, 3) and (2, 3), then (1, 2)
    // has left and (2, 3) has entered.
    for (const auto& old : _contacts)
        if (std::none_of(now.begin(), now.end(), [&](const Contact& c) { return same(c, old); })) left.push_back(old);
    for (const auto& fresh : now)
        if (std::none_of(_contacts.begin(), _contacts.end(), [&](const Contact& c) { return same(c, fresh); })) entered.push_back(fresh);
    // Kept before the handlers run: they may move, enable or destroy boxes, which the next pass sees.
    _contacts = std::move(now);
    // Both loops walk local lists, so a handler that starts another pass may replace the kept
    // pairs without disturbing them. Handles are resolved again for each call, as the one before
    // may have destroyed a box.
    for (auto& contact : left) {
        Tell(contact.a.Get(), contact.b.Get(), false);
        Tell(contact.b.Get(), contact.a.Get(), false);
    }
    for (auto& contact : entered) {
        Tell(contact.a.Get(), contact.b.Get(), true);
        Tell(contact.b.Get(), contact.a.Get(), true);
    }
}

std::uint64_t NextSequence() {
    // Counting begins at 1, which leaves 0 for a box that was never enabled.
    static std::uint64_t sequence = 0;
    return ++sequence;
}

}  // namespace

BoxCollider2D::~BoxCollider2D() { Triggers2D::Instance().Remove(*this); }

void BoxCollider2D::OnEnable() {
    // A new number makes the box a new one to the kept pairs: switched off and on between two
    // passes while overlapping, it is reported as leaving and then as entering.
    _sequence = NextSequence();
    Triggers2D::Instance().Add(*this);
}

void BoxCollider2D::OnDisable() { Triggers2D::Instance().Remove(*this); }

Rect BoxCollider2D::BoxRect() const {
    if (const auto* rect = GetComponent<RectTransform>()) {
        const Rect area = rect->RectInRoot();
        if (_size == Vector2::zero) return {area.x + _offset.x, area.y + _offset.y, area.width, area.height};
        const Vector2 centre = area.Center() + _offset;
        // An area at (100, 100) sized 200 by 50 has its centre at (200, 125); offset (10, 0) and
        // size 40 by 20 then put the lower-left corner at (190, 115).
        return {centre.x - _size.x * 0.5f, centre.y - _size.y * 0.5f, _size.x, _size.y};
    }
    const auto& transform = GetTransform();
    const Vector3 corners[2] = {transform.TransformPoint({_offset.x - _size.x * 0.5f, _offset.y - _size.y * 0.5f, 0}),
                                transform.TransformPoint({_offset.x + _size.x * 0.5f, _offset.y + _size.y * 0.5f, 0})};
    // A negative scale swaps the transformed corners, so the lower and upper bounds are sorted out
    // anew.
    return Rect::MinMaxRect(std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y), std::max(corners[0].x, corners[1].x),
                            std::max(corners[0].y, corners[1].y));
}

const RectTransform* BoxCollider2D::Space() const {
    const RectTransform* root = GetComponent<RectTransform>();
    while (root && root->ParentRect()) root = root->ParentRect();
    return root;
}

Rigidbody2D* BoxCollider2D::AttachedRigidbody() const {
    // The nearest body wins, so a body nested under another claims the boxes below it.
    for (const GameObject* object = &GetGameObject(); object; object = object->Parent())
        if (auto* body = object->GetComponent<Rigidbody2D>()) return body;
    return nullptr;
}

void Physics2D::SyncTriggers() { Triggers2D::Instance().Sync(); }

std::size_t Physics2D::ContactCount() { return Triggers2D::Instance().Contacts().size(); }

bool Physics2D::InContact(const BoxCollider2D& a, const BoxCollider2D& b) {
    // The caller's order is unknown, so both are tried. A box disabled since the last pass still
    // counts until the next.
    for (const auto& contact : Triggers2D::Instance().Contacts())
        if ((contact.a.Get() == &a && contact.b.Get() == &b) || (contact.a.Get() == &b && contact.b.Get() == &a)) return true;
    return false;
}


}  // namespace Platform
