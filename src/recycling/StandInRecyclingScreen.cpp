/*
 * Carries out the player's acts on a recycling object against the controller and the saved
 * currencies, and holds the tutorial callbacks that wait for those acts. The view's buttons call
 * the acts for object 0; an act rechecks the open flag, the object's state and the slot before it
 * changes anything, then refreshes the view, and only then answers a waiting tutorial. A tutorial
 * part stores its callback before it highlights the element. Close answers with false whatever
 * still waits. The controller is asked for anew where it is needed, so no pointer to it is kept.
 */
#include "recycling/StandInRecyclingScreen.h"

#include <iterator>
#include <string>
#include <utility>

#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "map/InputsHelper.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "recycling/RecyclingController.h"
#include "recycling/UIRecyclingController.h"
#include "state/GameSaveData.h"
#include "state/RecyclingData.h"

namespace Game {

StandInRecyclingScreen::~StandInRecyclingScreen() {
    // The view's button acts capture this screen's address, so the view must stop taking touches
    // before the screen is gone. Pending tutorial callbacks are dropped here without being run,
    // unlike in Close.
    if (auto* view = _view.Get()) view->Close();
}

RecyclingScreenView* StandInRecyclingScreen::View() const { return _view.Get(); }

// The index is a position in the container's iteration order, not a key. With two objects, index 1
// gives the second and index 2 gives null; the bounds are checked first because std::next must not
// step past the end.
RecyclingObject* StandInRecyclingScreen::ObjectAt(std::int32_t index) const {
    auto* controller = _controller ? _controller() : nullptr;
    if (!controller || index < 0) return nullptr;
    auto& objects = controller->Data().RecyclingObjects;
    if (static_cast<std::size_t>(index) >= objects.size()) return nullptr;
    return &std::next(objects.begin(), index)->second;
}

void StandInRecyclingScreen::Report(std::function<void(bool)>& pending, bool result) {
    // Emptied before the callback runs, so it runs once at most, and a callback that asks for
    // another tutorial part can store a new one in the same member.
    auto callback = std::exchange(pending, nullptr);
    if (!callback) return;
    // One flag serves the load, skip and claim callbacks. The overlay goes before the callback is
    // called, so a highlight started from inside the callback is not torn down again.
    if (std::exchange(_highlighted, false)) {
        // The view is the id that Highlight gave its delayed call; killing it keeps a shade that
        // has not shown yet from appearing after the part is over.
        if (auto* view = _view.Get()) Platform::Tweening::Tweens::Kill(view);
        InputsHelper::SetInputsEnabled(InputType::UI, false);
        if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    }
    callback(result);
}

void StandInRecyclingScreen::Highlight(Platform::RectTransform* element) {
    auto* view = _view.Get();
    if (!view || !element) return;
    _highlighted = true;
    // The element may be destroyed during the delay, so the delayed call holds an object reference
    // and shows no shade once that has become null.
    const Platform::ObjectRef<Platform::GameObject> held(&element->GetGameObject());
    Platform::Tweening::Tweens::DelayedCall(HighlightDelay, [held] {
        auto* object = held.Get();
        auto* tutorials = GameFlowLinks::Tutorials();
        if (object && tutorials) tutorials->ShowShadeOver(&object->GetTransform(), {});
        InputsHelper::SetInputsEnabled(InputType::UI, true);
    }).SetId(view);
    if (auto* tutorials = GameFlowLinks::Tutorials())
        tutorials->ShowClickHandAtUiObject(&element->GetTransform(), {0, -30, 0}, HighlightDelay);
}

void StandInRecyclingScreen::ShowState() {
    auto* view = _view.Get();
    const auto* object = ObjectAt(0);
    auto* controller = _controller ? _controller() : nullptr;
    if (!view || !object || !controller) return;
    view->Show(*object,
               controller->GetSkipProcessingPrice(controller->GetRemainingProcessingTime(*object).TotalSeconds()));
}

void StandInRecyclingScreen::ShowOpenRecyclingScreenTutorial(std::function<void()> opened) {
    Platform::Console::Log("Recycling: the recycling button is highlighted");
    if (_open) {
        if (opened) opened();
        return;
    }
    // Kept until Open runs it; a second request before then replaces the first one's callback.
    _opened = std::move(opened);
    auto* hud = GameHudManager::Instance();
    if (auto* button = hud ? dynamic_cast<UIRecyclingController*>(hud->UIRecyclingController()) : nullptr)
        button->ShowOpenRecyclingScreenTutorial();
}

void StandInRecyclingScreen::ShowLoadResourceTutorial(std::int32_t objectIndex, std::int32_t slotIndex,
                                                      std::function<void(bool)> done) {
    const auto* object = ObjectAt(objectIndex);
    // The sign test has to come before the cast, as a negative index would turn into a huge
    // unsigned one.
    if (!_open || !object || object->State != RecyclingObjectState::Loading || slotIndex < 0 ||
        !object->IsSlotBelowTarget(static_cast<std::size_t>(slotIndex))) {
        if (done) done(false);
        return;
    }
    Platform::Console::Log("Recycling: slot " + std::to_string(slotIndex) + " is highlighted");
    _loadSlot = slotIndex;
    _loadDone = std::move(done);
    Highlight(View() ? View()->LoadSlot(slotIndex) : nullptr);
}

void StandInRecyclingScreen::ShowProcessingSkipTutorial(std::function<void(std::int32_t)> grant,
                                                        std::function<void(bool)> done) {
    const auto* object = ObjectAt(0);
    auto* controller = _controller ? _controller() : nullptr;
    const auto price =
        object && controller
            ? controller->GetSkipProcessingPrice(controller->GetRemainingProcessingTime(*object).TotalSeconds())
            : std::nullopt;
    if (!_open || !object || object->State != RecyclingObjectState::Processing || !price) {
        if (done) done(false);
        return;
    }
    // Runs only after the checks, so a refused part grants nothing. The amount is the price at
    // this moment; SkipProcessing works out the price again from the time left when the button is
    // touched.
    if (grant) grant(*price);
    Platform::Console::Log("Recycling: the processing skip is highlighted");
    _skipDone = std::move(done);
    ShowState();
    Highlight(View() ? View()->Skip() : nullptr);
}

void StandInRecyclingScreen::ShowClaimToolTutorial(std::int32_t objectIndex, std::int32_t slotIndex,
                                                   std::function<void(bool)> done) {
    const auto* object = ObjectAt(objectIndex);
    if (!_open || !object || object->State != RecyclingObjectState::ReadyToClaim || slotIndex < 0 ||
        static_cast<std::size_t>(slotIndex) >= object->Tools.size() || object->IsToolClaimed(slotIndex)) {
        if (done) done(false);
        return;
    }
    Platform::Console::Log("Recycling: tool " + std::to_string(slotIndex) + " is highlighted");
    _claimSlot = slotIndex;
    _claimDone = std::move(done);
    Highlight(View() ? View()->Tool(slotIndex) : nullptr);
}

bool StandInRecyclingScreen::Open() {
    if (_open) return false;
    auto* controller = _controller ? _controller() : nullptr;
    if (!controller || !controller->IsRecyclingAvailable()) {
        Platform::Console::LogWarning("Recycling: recycling is not available now; the recycling screen stays closed.");
        return false;
    }
    // Set before the view exists because the acts test it. The screen counts as open even when no
    // view could be made, and the acts can then still be called directly.
    _open = true;
    Platform::Console::Log("Recycling: the recycling screen is open");
    _view = RecyclingScreenView::Open({.Load = [this](std::int32_t slot) { (void)LoadSlot(0, slot); },
                                       .Skip = [this] { (void)SkipProcessing(0); },
                                       .Claim = [this](std::int32_t slot) { (void)ClaimTool(0, slot); },
                                       .Close = [this] { Close(); }});
    ShowState();
    // Runs last, when the view is there and filled, so that the callback can ask for a tutorial
    // part on its elements straight away.
    if (auto opened = std::exchange(_opened, nullptr)) opened();
    return true;
}

void StandInRecyclingScreen::Close() {
    if (!_open) return;
    // Cleared before the reports: a callback that calls Close again returns at once, and one that
    // asks for a further tutorial part is answered false.
    _open = false;
    _opened = nullptr;
    // The reports come before the view is closed and let go, since Report needs the view as the id
    // of the delayed call to kill.
    Report(_loadDone, false);
    Report(_skipDone, false);
    Report(_claimDone, false);
    if (auto* view = _view.Get()) view->Close();
    _view = nullptr;
    Platform::Console::Log("Recycling: the recycling screen is closed");
}

bool StandInRecyclingScreen::LoadSlot(std::int32_t objectIndex, std::int32_t slotIndex) {
    auto* object = ObjectAt(objectIndex);
    auto* controller = _controller ? _controller() : nullptr;
    auto* save = GameSaveData::Instance();
    if (!_open || !object || !controller || !save || object->State != RecyclingObjectState::Loading || slotIndex < 0 ||
        !object->IsSlotBelowTarget(static_cast<std::size_t>(slotIndex)))
        return false;
    const auto slot = static_cast<std::size_t>(slotIndex);
    const auto target = object->TargetResources[slot];
    // A slot with no entry in LoadedResources counts as 0 loaded. With a target of 50 and 20
    // loaded, 30 are missing; with no entry, all 50. A player holding 29 of those 30 loads
    // nothing, as there is no partial load.
    const auto missing =
        target.count - (slot < object->LoadedResources.size() ? object->LoadedResources[slot].count : 0);
    if (save->GetCurrency(target.resource) < missing) return false;
    save->ChangeCurrency(target.resource, -missing, LoadPlacement);
    controller->LoadResources(*object, slotIndex, missing);
    ShowState();
    // Loading another slot than the highlighted one leaves the lesson waiting. The slot number is
    // not reset afterwards, which does no harm because Report ignores an empty callback.
    if (_loadSlot == slotIndex) Report(_loadDone, true);
    return true;
}

bool StandInRecyclingScreen::SkipProcessing(std::int32_t objectIndex) {
    auto* object = ObjectAt(objectIndex);
    auto* controller = _controller ? _controller() : nullptr;
    auto* save = GameSaveData::Instance();
    if (!_open || !object || !controller || !save || object->State != RecyclingObjectState::Processing) return false;
    const auto price =
        controller->GetSkipProcessingPrice(controller->GetRemainingProcessingTime(*object).TotalSeconds());
    // A missing price means there is no skip to buy, which is different from a price of 0. Both
    // refusals come before any gems are taken.
    if (!price || save->GetCurrency(Currency::Gems) < *price) return false;
    save->ChangeCurrency(Currency::Gems, -*price, SkipPlacement);
    controller->RecyclingObjectProcessingCompleted(*object, true);
    ShowState();
    Report(_skipDone, true);
    return true;
}

bool StandInRecyclingScreen::ClaimTool(std::int32_t objectIndex, std::int32_t slotIndex) {
    auto* object = ObjectAt(objectIndex);
    auto* controller = _controller ? _controller() : nullptr;
    if (!_open || !object || !controller || object->State != RecyclingObjectState::ReadyToClaim || slotIndex < 0 ||
        static_cast<std::size_t>(slotIndex) >= object->Tools.size() || object->IsToolClaimed(slotIndex))
        return false;
    // A copy, so the resource and count handed over do not point into the object's tools while the
    // claim changes the object.
    const auto tool = object->Tools[static_cast<std::size_t>(slotIndex)];
    controller->ClaimRecyclingObjectTool(*object, slotIndex, tool.resource, tool.count, ClaimPlacement);
    ShowState();
    if (_claimSlot == slotIndex) Report(_claimDone, true);
    return true;
}

}  // namespace Game
