#pragma once
// The stand-in recycling screen, until the recycling screen is built: the player's acts on the
// first recycling object of the running recycling controller (open, load a slot, skip the
// processing, claim a tool, close), shown by its view (`RecyclingScreenView`) when the view's
// document is registered, and the screen's tutorial parts, which highlight the view's elements.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/scene/ObjectRef.h"
#include "recycling/RecyclingScreenView.h"

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Game {

class RecyclingController;
class RecyclingObject;

/// Main thread.
class StandInRecyclingScreen {
public:
    /// Seconds after a tutorial part's request before its shade shows and UI input is on.
    static constexpr float HighlightDelay = 0.1f;
    static constexpr const char* LoadPlacement = "recycling_load";
    static constexpr const char* SkipPlacement = "recycling_skip_processing";
    static constexpr const char* ClaimPlacement = "recycling_screen";

    /// `controller` answers the running controller, or null while there is none.
    explicit StandInRecyclingScreen(std::function<RecyclingController*()> controller)
        : _controller(std::move(controller)) {}
    /// An open view is closed.
    ~StandInRecyclingScreen();
    StandInRecyclingScreen(const StandInRecyclingScreen&) = delete;
    StandInRecyclingScreen& operator=(const StandInRecyclingScreen&) = delete;

    // The acts, as the view's buttons do them. Each answers whether it acted.
    /// Only while recycling is available.
    bool Open();
    bool IsOpen() const { return _open; }
    /// The open screen's view, or null (none registered, or the screen closed).
    RecyclingScreenView* View() const;
    /// Takes the slot's missing amount from the player's holding (all of it must be there) and
    /// loads it; the last slot filled starts processing.
    bool LoadSlot(std::int32_t objectIndex, std::int32_t slotIndex);
    /// Pays the skip's gems for the time left; the object is ready to claim.
    bool SkipProcessing(std::int32_t objectIndex);
    /// Claims the tool slot's tools; the last completes the order.
    bool ClaimTool(std::int32_t objectIndex, std::int32_t slotIndex);
    void Close();
    /// The view shows the first object as it is now.
    void ShowState();

    // The tutorial parts. Each `done` reports true once the player did the highlighted act, false
    // at once when the screen is not open or the target is not in the needed state, or when the
    // screen closes first.
    /// `opened` runs when the screen opens (at once when it is open); the HUD's recycling button,
    /// when there is one, shows the lesson's shade and hand.
    void ShowOpenRecyclingScreenTutorial(std::function<void()> opened);
    void ShowLoadResourceTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> done);
    /// `grant(skipPrice)` runs before the skip is highlighted, so that the player can pay it.
    void ShowProcessingSkipTutorial(std::function<void(std::int32_t)> grant, std::function<void(bool)> done);
    void ShowClaimToolTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> done);

private:
    RecyclingObject* ObjectAt(std::int32_t index) const;
    /// Runs and drops a pending tutorial callback; a highlighted part's overlay goes and UI
    /// input is off again.
    void Report(std::function<void(bool)>& pending, bool result);
    /// The shade over the view's element and the tapping hand 30 units below its centre, both
    /// after HighlightDelay, and UI input on then for its touch; nothing without a view.
    void Highlight(Platform::RectTransform* element);

    std::function<RecyclingController*()> _controller;
    bool _open = false;
    Platform::ObjectRef<RecyclingScreenView> _view;
    bool _highlighted = false;
    std::function<void()> _opened;
    std::function<void(bool)> _loadDone, _skipDone, _claimDone;
    std::int32_t _loadSlot = -1, _claimSlot = -1;
};

}  // namespace Game
