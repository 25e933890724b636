/*
 * Gives the rest of the game one lasting recycling object while the controllers behind it are
 * rebuilt. Queries ask the controller that is current at the moment of the call and fall back to
 * zero, false, null or empty when there is none, while commands go through ForCommand, which logs
 * what was dropped. Attach has to run for each new controller, because events reach this object's
 * listeners only through the subscriptions made there. Opening the screen is guarded by a shared
 * flag, so that a second request cannot start while the first is still under way.
 */
#include "recycling/RecyclingLink.h"

#include <utility>

#include "platform/core/Console.h"
#include "recycling/RecyclingController.h"
#include "recycling/UIRecyclingController.h"

namespace Game {

RecyclingLink::RecyclingLink(std::function<RecyclingController*()> current)
    : _current(std::move(current)) {}

// Listeners subscribe to this link rather than to a controller, so they need not subscribe again
// after a rebuild. Attach only rewires events: calls are routed by the function given to the
// constructor, which must return the same controller for calls and events to agree.
void RecyclingLink::Attach(RecyclingController& controller) {
    // The open screen shows the previous build's records.
    if (auto* screen = RecyclingScreen::Current(); screen && screen->Controller() != &controller) screen->ForceClose();
    // Each handle kept here takes the place of the one from the previous controller. The handlers
    // capture `this`, so the link must live as long as they can be called.
    _stateChanged =
        controller.StateChanged().Subscribe([this](const std::string& objectId, RecyclingObjectState state) {
            RaiseStateChanged(objectId, state);
        });
    _addedFromWorld = controller.RecyclingResourceAddedFromWorld().Subscribe(
        [this](Currency currency, std::int32_t amount, Platform::Vector2 at) { _resourceAddedFromWorld.Raise(currency, amount, at); });
    _added = controller.RecyclingResourceAdded().Subscribe([this](Currency currency, std::int32_t amount) { _resourceAdded.Raise(currency, amount); });
    _loaded = controller.RecyclingResourcesLoaded().Subscribe([this](const RecyclingObject& object) { _resourcesLoaded.Raise(object); });
}

// Here `closed` also runs when recycling is unavailable, so a flow that waits for the screen goes
// on: Open returns false, no screen exists, the flag is down, and `closed` is called before this
// returns. If a screen is already open or opening, `closed` is dropped instead. Open gets a copy,
// which keeps the callback usable here after a refusal.
void RecyclingLink::OpenRecyclingScreen(std::function<void()> closed) {
    if (!Open(nullptr, closed) && closed && !RecyclingScreen::Current() && !*_opening) closed();
}

// Unlike the overload above, a refusal never calls `closed`; the caller has to act on the false
// result.
bool RecyclingLink::OpenRecyclingScreen(const RecyclingScreenInput& input, std::function<void()> closed) {
    return Open(std::make_shared<const RecyclingScreenInput>(input), std::move(closed));
}

// True means that the request was handed to the screen, not that the screen is visible yet. The
// flag covers the gap between that request and the moment Current() finds the screen.
bool RecyclingLink::Open(std::shared_ptr<const RecyclingScreenInput> input, std::function<void()> closed) {
    if (*_opening || RecyclingScreen::Current()) return false;
    if (!IsRecyclingAvailable()) {
        Platform::Console::LogWarning("Recycling: recycling is not available now; the recycling screen stays closed.");
        return false;
    }
    *_opening = true;
    // Both callbacks hold their own share of the flag and not `this`, so they stay valid even if
    // the link is destroyed first. Either one lowers it.
    RecyclingScreen::Show(
        std::move(input),
        [opening = _opening, closed = std::move(closed)](const std::any&) {
            *opening = false;
            // Runs after the flag is lowered, so the flag does not block a new request made from
            // inside `closed`.
            if (closed) closed();
        },
        false, {}, [opening = _opening](RecyclingScreen&) { *opening = false; });
    return true;
}

// `dropped` completes the sentence in the log, so it must read as a verb phrase: "unlock 'a'"
// gives "no recycling runs now to unlock 'a'."
RecyclingController* RecyclingLink::ForCommand(const std::string& dropped) const {
    auto* controller = Current();
    if (!controller) Platform::Console::LogWarning("Recycling: no recycling runs now to " + dropped + ".");
    return controller;
}

// Zero can mean either no finished orders or no controller; the counts below share this ambiguity.
std::int32_t RecyclingLink::CompletedOrdersCount() const {
    const auto* controller = Current();
    return controller ? controller->CompletedOrdersCount() : 0;
}

std::int32_t RecyclingLink::CompletedPredefinedOrdersCount() const {
    const auto* controller = Current();
    return controller ? controller->CompletedPredefinedOrdersCount() : 0;
}

std::int32_t RecyclingLink::GetPredefinedRecyclingOrdersCount() const {
    const auto* controller = Current();
    return controller ? controller->GetPredefinedRecyclingOrdersCount() : 0;
}

std::int32_t RecyclingLink::GetRecyclingObjectsCount(RecyclingObjectState state,
                                                     const StateComparison& comparison) const {
    const auto* controller = Current();
    return controller ? controller->GetRecyclingObjectsCount(state, comparison) : 0;
}

void RecyclingLink::UnlockRecyclingObject(const std::string& objectId) {
    if (auto* controller = ForCommand("unlock '" + objectId + "'")) controller->UnlockRecyclingObject(objectId);
}

bool RecyclingLink::IsRecyclingAvailable() const {
    const auto* controller = Current();
    return controller && controller->IsRecyclingAvailable();
}

// Null means no match or no controller. Look the object up again after a rebuild rather than
// keeping the pointer.
const RecyclingObject* RecyclingLink::GetFirstOrDefaultUnlockedRecyclingObject() const {
    const auto* controller = Current();
    return controller ? controller->GetFirstOrDefaultUnlockedRecyclingObject() : nullptr;
}

const RecyclingObject* RecyclingLink::GetFirstOrDefaultRecyclingObject(RecyclingObjectState state) const {
    const auto* controller = Current();
    return controller ? controller->GetFirstOrDefaultRecyclingObject(state) : nullptr;
}

const RecyclingObject* RecyclingLink::GetRecyclingObject(const std::string& objectId) const {
    const auto* controller = Current();
    return controller ? controller->GetRecyclingObject(objectId) : nullptr;
}

std::string RecyclingLink::GetRecyclingObjectId(const RecyclingObject& object) const {
    const auto* controller = Current();
    return controller ? controller->GetRecyclingObjectId(object) : std::string();
}

std::vector<const RecyclingObject*> RecyclingLink::GetRecyclingObjects() const {
    const auto* controller = Current();
    return controller ? controller->GetRecyclingObjects() : std::vector<const RecyclingObject*>();
}

bool RecyclingLink::IsRecyclingUnlocked() const {
    const auto* controller = Current();
    return controller && controller->IsRecyclingUnlocked();
}

void RecyclingLink::ForcePrepareRecyclingObject(const std::string& objectId) {
    if (auto* controller = ForCommand("give '" + objectId + "' a new order"))
        controller->ForcePrepareRecyclingObject(objectId);
}

// Without a button only the warning is logged, and `opened` is not called.
void RecyclingLink::ShowOpenRecyclingScreenTutorial(std::function<void()> opened) {
    if (auto* button = UIRecyclingController::Instance()) return button->ShowOpenRecyclingScreenTutorial(std::move(opened));
    Platform::Console::LogWarning("Recycling: the HUD has no recycling button to highlight.");
}

// Called on the class, so this and the next two tutorials go ahead without the check for a button
// instance made above.
void RecyclingLink::ShowLoadResourceTutorial(std::int32_t objectIndex, std::int32_t slotIndex,
                                             std::function<void(bool)> done) {
    UIRecyclingController::ShowLoadResourceTutorial(objectIndex, slotIndex, std::move(done));
}

void RecyclingLink::ShowProcessingSkipTutorial(std::function<void(std::int32_t)> grant,
                                               std::function<void(bool)> done) {
    UIRecyclingController::ShowProcessingSkipTutorial(std::move(grant), std::move(done));
}

void RecyclingLink::ShowClaimToolTutorial(std::int32_t objectIndex, std::int32_t slotIndex,
                                          std::function<void(bool)> done) {
    UIRecyclingController::ShowClaimToolTutorial(objectIndex, slotIndex, std::move(done));
}

void RecyclingLink::ForceCloseRecyclingScreen() { UIRecyclingController::ForceCloseRecyclingScreen(); }

std::int32_t RecyclingLink::GetAvailableRecyclingObjectsCount() const {
    const auto* controller = Current();
    return controller ? controller->GetAvailableRecyclingObjectsCount() : 0;
}

void RecyclingLink::AddRecyclingResource(Currency currency, std::int32_t diff, Platform::Vector2 screenPosition,
                                         const std::string& placement) {
    if (auto* controller = ForCommand("add " + std::to_string(diff) + " " + CurrencyInfo::Name(currency)))
        controller->AddRecyclingResource(currency, diff, screenPosition, placement);
}

// False is also the answer without a controller, so it does not prove that the reward is still
// unclaimed.
bool RecyclingLink::IsFreeGemRewardClaimed() const {
    const auto* controller = Current();
    return controller && controller->IsFreeGemRewardClaimed();
}

void RecyclingLink::SetFreeGemRewardClaimed() {
    if (auto* controller = ForCommand("note the free gem")) controller->SetFreeGemRewardClaimed();
}

void RecyclingLink::TrackCollectedRecyclingResources(const std::map<Currency, std::int32_t>& collectedResources,
                                                     const std::string& placement) {
    if (auto* controller = ForCommand("report the collected resources"))
        controller->TrackCollectedRecyclingResources(collectedResources, placement);
}

}  // namespace Game
