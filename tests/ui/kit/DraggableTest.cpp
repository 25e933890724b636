// Veto handlers of the drag events, the drag a pause ends, and the pull joint.
#include "ui/kit/Draggable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "ui/kit/KitTestSupport.h"
#include "ui/kit/MetaObjectsSkinSelector.h"
#include "ui/kit/PullJoint.h"

namespace {

using Platform::PointerEventData;
using Platform::Vector3;
using Wendax::UI::Draggable;
using Wendax::UI::DraggableExtensions;
using Wendax::UI::DraggableMobile;
using Wendax::UI::DragHandlers;
using Wendax::UI::MakeDragHandler;
using Wendax::UI::PullJoint;

class DraggableTest : public KitTests::KitTest {};

/// Records the end drags of its object.
class EndDragRecorder : public Platform::Component, public Platform::IEndDragHandler {
public:
    // Stores the pointer id, so a test can tell both how often the end arrived and with which
    // event.
    void OnEndDrag(PointerEventData& eventData) override { ended.push_back(eventData.PointerId); }
    std::vector<int> ended;
};

// A veto does not stop the remaining handlers. Each step keeps its own cancelled flag, so the
// allowed end leaves the drag's veto in place.
TEST_F(DraggableTest, EveryHandlerRunsAndAnyVetoCancelsTheStep) {
    auto& draggable = Platform::GameObject::Create("Item").AddComponent<Draggable>();
    std::vector<std::string> calls;
    // The comma expression records the call first and then returns the veto, here true.
    const auto veto = MakeDragHandler([&](PointerEventData&) { return calls.push_back("veto"), true; });
    const auto allow = MakeDragHandler([&](PointerEventData&) { return calls.push_back("allow"), false; });
    draggable.Dragged().Add(veto);
    draggable.Dragged().Add(allow);
    draggable.DragEnded().Add(allow);

    auto pointer = Pointer();
    draggable.OnBeginDrag(pointer);
    EXPECT_FALSE(draggable.IsDragBeganCancelled) << "no handlers: not vetoed";
    draggable.OnDrag(pointer);
    EXPECT_EQ(calls, (std::vector<std::string>{"veto", "allow"})) << "the one after the veto runs too";
    EXPECT_TRUE(draggable.IsDraggedCancelled);
    // A drag cut short: the end step still runs its handlers and keeps the drag's veto standing.
    calls.clear();
    draggable.OnEndDrag(pointer);
    EXPECT_EQ(calls, (std::vector<std::string>{"allow"}));
    EXPECT_TRUE(draggable.IsDraggedCancelled);
    EXPECT_FALSE(draggable.IsDragEndedCancelled);
}

// Handlers are matched by identity: adding one twice stores two entries, and Remove takes out one
// of them.
TEST_F(DraggableTest, RemovingAHandlerAddedTwiceLeavesOneAndHandlersMayChangeTheList) {
    DragHandlers handlers;
    int runs = 0;
    const auto counted = MakeDragHandler([&](PointerEventData&) { return ++runs, false; });
    handlers.Add(counted);
    handlers.Add(counted);
    handlers.Remove(counted);
    ASSERT_EQ(handlers.List().size(), 1u);
    // A newly made handler equals none in the list, so the removal does nothing.
    handlers.Remove(MakeDragHandler([](PointerEventData&) { return true; }));
    EXPECT_EQ(handlers.List().size(), 1u) << "an unknown handler removes nothing";
    // Changes the list in the middle of a call. The walk starts with counted, selfRemoving,
    // counted; both counted entries still run, which makes two runs, and the true returned here
    // becomes the result.
    const auto selfRemoving = MakeDragHandler([&](PointerEventData&) { return handlers.Remove(counted), true; });
    handlers.Add(selfRemoving);
    handlers.Add(counted);
    auto pointer = Pointer();
    EXPECT_TRUE(DraggableExtensions::Invoke(handlers, pointer));
    EXPECT_EQ(runs, 2) << "the walk is over the list as it was";
    // An empty list gives no veto.
    EXPECT_FALSE(DraggableExtensions::Invoke(DragHandlers{}, pointer));
}

// A pause ends the drag on behalf of the pointer, whose release may never arrive. The recorder on
// the same object sees that end, while the one on another object must not.
TEST_F(DraggableTest, MobileEndsADragInProgressWhenTheApplicationPauses) {
    auto& object = Platform::GameObject::Create("Item");
    auto& mobile = object.AddComponent<DraggableMobile>();
    auto& recorder = object.AddComponent<EndDragRecorder>();
    auto& other = Platform::GameObject::Create("Other").AddComponent<EndDragRecorder>();
    auto pointer = Pointer();
    // A distinctive id shows that the stored event of the drag is passed on and not a default one.
    pointer.PointerId = 7;

    Loop().SetApplicationPaused(true);
    Loop().SetApplicationPaused(false);
    EXPECT_TRUE(recorder.ended.empty()) << "no drag, nothing to end";

    mobile.OnBeginDrag(pointer);
    EXPECT_TRUE(mobile.IsDragging());
    Loop().SetApplicationPaused(true);
    EXPECT_EQ(recorder.ended, std::vector<int>{7}) << "ended with the event the drag began with";
    EXPECT_TRUE(other.ended.empty()) << "only its own object's handlers";
    EXPECT_FALSE(mobile.IsDragging());
    // Resuming and pausing again would repeat the end if the finished drag were still remembered.
    Loop().SetApplicationPaused(false);
    Loop().SetApplicationPaused(true);
    EXPECT_EQ(recorder.ended.size(), 1u) << "ended once";

    mobile.OnBeginDrag(pointer);
    mobile.OnEndDrag(pointer);
    Loop().SetApplicationPaused(false);
    Loop().SetApplicationPaused(true);
    EXPECT_EQ(recorder.ended.size(), 1u) << "a drag that ended is forgotten";
}

// Each frame closes a fraction of the remaining distance equal to the speed, whatever the frame's
// length: from 0 towards 10 at speed 0.5 the object goes to 5 and then to 7.5.
TEST_F(DraggableTest, PullJointStepsAFractionOfTheDistanceEachFrame) {
    auto& joint = Platform::GameObject::Create("Joint").AddComponent<PullJoint>();
    auto& pulled = Platform::GameObject::Create("Pulled").GetTransform();
    joint.GetTransform().SetPosition({10, 0, 0});
    joint.SetPulledObject(&pulled);

    struct Case {
        float speed, stored;
    };
    // Speeds are held between 0.01 and 1. The order of the cases matters, because the last one
    // leaves 0.5 in place for the steps below.
    for (const auto& c : {Case{5.0f, 1.0f}, Case{0.0f, 0.01f}, Case{-3.0f, 0.01f}, Case{0.5f, 0.5f}}) {
        joint.SetSpeed(c.speed);
        EXPECT_FLOAT_EQ(joint.Speed(), c.stored) << c.speed;
    }
    Advance(16);
    EXPECT_TRUE(pulled.Position() == Vector3(5, 0, 0)) << "half the way in a frame";
    Advance(1000);
    EXPECT_TRUE(pulled.Position() == Vector3(7.5f, 0, 0)) << "per frame, not per second";

    joint.SetSpeed(5.0f);
    Advance(16);
    EXPECT_TRUE(pulled.Position() == Vector3(10, 0, 0)) << "speed 1 jumps onto the joint";

    // Speed is still 1, so a gap of 0.005 would close in one frame if the joint did not ignore
    // such short distances.
    pulled.SetPosition({10.005f, 0, 0});
    Advance(16);
    EXPECT_EQ(pulled.Position().x, 10.005f) << "closer than 0.01: left alone";

    joint.GetTransform().SetPosition({0, 3, 0});
    // Sync puts the object on the joint directly, without waiting for a frame.
    joint.Sync();
    EXPECT_TRUE(pulled.Position() == Vector3(0, 3, 0));
    // The joint must then report no object, and the frame after it must run without one. The local
    // reference is dead from here on.
    Platform::Object::DestroyImmediate(&pulled.GetGameObject());
    EXPECT_EQ(joint.PulledObject(), nullptr);
    Advance(16);
}

// Only the component goes away, within one frame; its object stays active and is not queued for
// destruction.
TEST_F(DraggableTest, SkinSelectorRemovesItselfAndLeavesItsObject) {
    auto& object = Platform::GameObject::Create("Meta");
    object.AddComponent<Wendax::UI::MetaObjectsSkinSelector>();
    RunFrames(1);
    EXPECT_EQ(object.GetComponent<Wendax::UI::MetaObjectsSkinSelector>(), nullptr);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(object.IsDestroyPending());
}

}  // namespace
