/*
 * Runs the recycling orders kept in the saved record. An object starts Locked and then goes round
 * from Loading through Processing and ReadyToClaim back to Loading, where PrepareRecyclingObject
 * gives it the next order. One delay serves every object: Sync completes what is due and starts
 * the delay for the nearest remaining end, and StartProcessing calls it again when an end is
 * added. Sync runs only with a synchronized clock or during the tutorial orders. Events are raised
 * in the middle of this work, and a listener may dispose of the controller, so Sync checks
 * _disposed again after raising them.
 */
#include "recycling/RecyclingController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "app/AppHost.h"
#include "economy/Descriptors.h"
#include "economy/EconomyLinks.h"
#include "economy/ProgressController.h"
#include "framework/NumericExtensions.h"
#include "framework/Random.h"
#include "platform/core/Console.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/time/DateTimeService.h"
#include "state/GameSaveData.h"
#include "state/RecyclingData.h"
#include "state/RecyclingHelper.h"
#include "state/RecyclingSettings.h"

namespace Game {

namespace {

using Platform::Console;
using Wendax::Analytics::AnalyticsHelper;

/// None without a host, or without the clock in it.
const Wendax::Timing::IDateTimeService* NetworkClock() {
    return Vornis::AppHost::Instance() ? Wendax::Timing::DateTimeService::Instance() : nullptr;
}

// Without a save the player counts as holding nothing, so the order generators below treat every
// resource as missing.
std::int32_t Holding(Currency currency) {
    const auto* save = GameSaveData::Instance();
    return save ? save->GetCurrency(currency) : 0;
}

/// Uniform in [from, to]; `from` when the range is empty.
std::int32_t RangeInclusive(std::int32_t from, std::int32_t to) {
    if (to <= from) return from;
    // Random::Range leaves out its upper bound, so [1, 3] is drawn as Range(1, 4). At the largest
    // integer the added one would overflow, and there the top value is given up instead.
    if (to == std::numeric_limits<std::int32_t>::max()) return Tovik::Random::Range(from, to);
    return Tovik::Random::Range(from, to + 1);
}

std::int32_t ClampToInt(double value) {
    // std::clamp hands NaN back unchanged, and casting NaN to an integer is undefined, so it is
    // caught first. Values out of range stop at the nearest limit: 3e9 becomes 2147483647.
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::clamp(value, double{std::numeric_limits<std::int32_t>::min()},
                                                double{std::numeric_limits<std::int32_t>::max()}));
}

/// Seconds from `now` to the end of the object's processing, without overflow on any saved value.
double SecondsLeft(const RecyclingObject& object, Platform::DateTime now) {
    const auto end =
        object.RecyclingStartTime.Ticks() + std::int64_t{object.RecyclingDuration} * Platform::TimeSpan::TicksPerSecond;
    // The cast comes before the division, so fractions of a second survive for the timing in Sync.
    // The result is negative once the end has passed.
    return static_cast<double>(end - now.Ticks()) / Platform::TimeSpan::TicksPerSecond;
}

// Keeps the two lists parallel: index i in LoadedResources counts what has been put towards index
// i in TargetResources. It only appends, so whatever the lists already hold stays in front.
void AppendSlots(RecyclingObject& object, const std::vector<RecyclingResourceSlotSettings>& slots) {
    for (const auto& slot : slots) {
        object.LoadedResources.push_back({slot.resource, 0});
        object.TargetResources.push_back(slot);
    }
}

}  // namespace

// Life and the timer.

RecyclingController::RecyclingController(RecyclingData& data, const RecyclingSettings& settings)
    : _data(data), _settings(settings) {
    if (_settings.SkipRecyclingProcessPrice() <= 0)
        Console::LogError("Recycling: _skipRecyclingProcessPrice " +
                          std::to_string(_settings.SkipRecyclingProcessPrice()) +
                          " is not positive; processing cannot be skipped.");
    // The order of these steps matters. Missing entries are added first, since the later steps
    // walk the record; saved objects then catch up with their state, empty orders are filled, and
    // unlocking comes last because it looks its object up by id.
    InitializeRecyclingObjects();
    UpdateRecyclingObjects();
    ValidateRecyclingObjects();
    RecyclingHelper::UnlockRecyclingObjectIfNeeded(
        [this](const std::string& objectId) { UnlockRecyclingObject(objectId); });
    // A half-done load finished above scheduled a pass of its own: one pass serves the controller.
    _delay.Cancel();
    // Nothing needs interrupting here, as the delay has just been cancelled.
    Sync(false);
}

RecyclingController::~RecyclingController() { Dispose(); }

// The flag stops a Sync that is already under way from starting a new delay after this cancel, and
// makes later calls to Sync return at once. The destructor calls this too, so it may run twice.
void RecyclingController::Dispose() {
    _disposed = true;
    _delay.Cancel();
}

// One pass over the processing objects. With 40, 15 and -3 seconds left, the third is completed
// and the delay is set to 15; the pass it starts then finds 25 seconds left on the first and sets
// the delay again.
void RecyclingController::Sync(bool interrupt) {
    if (_disposed) return;
    if (interrupt) _delay.Cancel();
    // Without a usable clock the pass ends with no delay started, so nothing completes until Sync
    // is called again. Tutorial orders get past this test because they are timed by the device's
    // own clock, see GetCurrentDateTime.
    if (!IsNetworkClockSynchronized() && !IsTutorialRecyclingOrder()) {
        SetIsSynced(false);
        return;
    }
    SetIsSynced(true);
    if (_disposed) return;  // a listener of the change may have ended the game layer
    // Read once, so that every object in this pass is measured against the same moment.
    const auto now = GetCurrentDateTime();
    auto nearest = std::numeric_limits<double>::max();
    for (auto& [id, object] : _data.RecyclingObjects) {
        if (object.State != RecyclingObjectState::Processing) continue;
        const auto remaining = SecondsLeft(object, now);
        if (remaining > 0)
            nearest = std::min(nearest, remaining);
        else
            RecyclingObjectProcessingCompleted(object, false);
    }
    // The maximum still standing means that no object has time left to wait for. The flag is
    // tested again because completing an object raises events too.
    if (_disposed || !(nearest > 0 && nearest < std::numeric_limits<double>::max())) return;
    // Rounded up to whole ticks, so that the pass never comes before its end.
    const auto delay =
        Platform::TimeSpan(static_cast<std::int64_t>(std::ceil(nearest * Platform::TimeSpan::TicksPerSecond)));
    _delay.Start(delay, [this] { Sync(false); });
}

void RecyclingController::InitializeRecyclingObjects() {
    const auto& configured = _settings.RecyclingObjectsSettings();
    if (_data.RecyclingObjects.size() == configured.size()) return;
    // Saved objects stay, also those no longer configured.
    for (const auto& entry : configured) {
        // An id already in the record is passed over, so a saved object keeps its progress and an
        // id configured twice gives one entry.
        if (entry.Id().empty() || _data.RecyclingObjects.contains(entry.Id())) continue;
        RecyclingObject object;
        object.State = RecyclingObjectState::Locked;
        _data.RecyclingObjects.insert_or_assign(entry.Id(), std::move(object));
    }
}

void RecyclingController::UpdateRecyclingObjects() {
    for (auto& [id, object] : _data.RecyclingObjects) {
        // Locked objects are left out before UpdateState is called on them. When it returns true,
        // the follow-up is the one that LoadResources or ClaimRecyclingObjectTool would have run:
        // processing starts, or the order is completed and replaced.
        if (object.State == RecyclingObjectState::Locked || !object.UpdateState()) continue;
        if (object.State == RecyclingObjectState::Processing)
            StartProcessing(object);
        else if (object.State == RecyclingObjectState::Loading)
            CompleteOrder(object);
    }
}

// PrepareRecyclingObject leaves an object in None when it can make no order, so such an object
// gets another try here the next time a controller is built.
void RecyclingController::ValidateRecyclingObjects() {
    // An object saved None had its order's preparation cut short (or comes from an older record).
    for (auto& [id, object] : _data.RecyclingObjects)
        if ((object.State == RecyclingObjectState::Loading && object.TargetResources.empty()) ||
            object.State == RecyclingObjectState::None)
            PrepareRecyclingObject(object);
}

bool RecyclingController::IsNetworkClockSynchronized() const {
    const auto* clock = NetworkClock();
    return clock && clock->IsSynchronized();
}

// Asks only that the clock exists, not that it is synchronized; code that depends on that checks
// IsNetworkClockSynchronized itself. Without a clock the device's time is used.
Platform::DateTime RecyclingController::NetworkNow() const {
    const auto* clock = NetworkClock();
    return clock ? clock->UtcNow() : Platform::DateTime::UtcNow();
}

// Queries.

bool RecyclingController::IsRecyclingUnlocked() const {
    return std::any_of(_data.RecyclingObjects.begin(), _data.RecyclingObjects.end(),
                       [](const auto& entry) { return entry.second.State != RecyclingObjectState::Locked; });
}

bool RecyclingController::IsRecyclingAvailable() const {
    return (_isSynced || IsTutorialRecyclingOrder()) && IsRecyclingUnlocked();
}

void RecyclingController::SetIsSynced(bool value) {
    // An unchanged value raises nothing, so repeated passes of Sync do not reach the listeners.
    if (_isSynced == value) return;
    _isSynced = value;
    _synchronized.Raise(value);
}

bool RecyclingController::IsTutorialRecyclingOrder() const {
    // The count on the right is of objects that hold a predefined order now, not of the predefined
    // stages in the settings. Both conditions are needed: a low order number alone does not make
    // it the tutorial.
    return _data.PredefinedOrderNumber < TutorialOrdersCount && GetPredefinedRecyclingOrdersCount() > 0;
}

Platform::DateTime RecyclingController::GetCurrentDateTime() const {
    // Start times and remaining times both come from here, so within the tutorial they are
    // measured on the same device clock and need no network.
    return IsTutorialRecyclingOrder() ? Platform::DateTime::UtcNow() : NetworkNow();
}

bool RecyclingController::IsAnyResourceReadyToClaim() const {
    return GetRecyclingObjectsCount(RecyclingObjectState::ReadyToClaim) > 0;
}

bool RecyclingController::IsAnyResourcesReadyToLoad() const {
    for (const auto& [id, object] : _data.RecyclingObjects) {
        if (object.State != RecyclingObjectState::Loading) continue;
        for (std::size_t i = 0; i < object.TargetResources.size(); ++i) {
            const auto& target = object.TargetResources[i];
            // A slot with no loaded entry counts as empty. With a target of 10 and 4 loaded, a
            // holding of 6 is enough and 5 is not. A full slot is passed over, as it would
            // otherwise meet the test with no holding at all. The 64-bit count keeps the sum from
            // overflowing.
            const std::int64_t loaded = i < object.LoadedResources.size() ? object.LoadedResources[i].count : 0;
            if (loaded != target.count && Holding(target.resource) + loaded >= target.count) return true;
        }
    }
    return false;
}

std::int32_t RecyclingController::CompletedOrdersCount() const { return _data.CompletedOrders; }

std::int32_t RecyclingController::CompletedPredefinedOrdersCount() const {
    // PredefinedOrderNumber counts the orders handed out, and those still held by objects are
    // taken off: 5 handed out with 2 still held gives 3. The result is kept from going below zero.
    return std::max(0, _data.PredefinedOrderNumber - GetPredefinedRecyclingOrdersCount());
}

std::int32_t RecyclingController::ReadyToLoadPredefinedOrdersCount() const {
    return static_cast<std::int32_t>(
        std::count_if(_data.RecyclingObjects.begin(), _data.RecyclingObjects.end(), [](const auto& entry) {
            return entry.second.IsPredefined && entry.second.State == RecyclingObjectState::Loading;
        }));
}

std::int32_t RecyclingController::GetPredefinedRecyclingOrdersCount() const {
    return static_cast<std::int32_t>(std::count_if(_data.RecyclingObjects.begin(), _data.RecyclingObjects.end(),
                                                   [](const auto& entry) { return entry.second.IsPredefined; }));
}

std::int32_t RecyclingController::GetRecyclingObjectsCount(RecyclingObjectState state,
                                                           const StateComparison& comparison) const {
    return static_cast<std::int32_t>(
        std::count_if(_data.RecyclingObjects.begin(), _data.RecyclingObjects.end(), [&](const auto& entry) {
            // A comparison gets the wanted state first and the object's state second; an ordering
            // test with the two swapped would count the opposite side. Without a comparison the
            // states must be equal.
            return comparison ? comparison(state, entry.second.State) : entry.second.State == state;
        }));
}

const RecyclingObject* RecyclingController::GetFirstOrDefaultRecyclingObject(RecyclingObjectState state) const {
    for (const auto& [id, object] : _data.RecyclingObjects)
        if (object.State == state) return &object;
    return nullptr;
}

// None is left out here along with Locked, whereas IsRecyclingUnlocked counts an object in None as
// unlocked. The pointer leads into the record itself.
const RecyclingObject* RecyclingController::GetFirstOrDefaultUnlockedRecyclingObject() const {
    for (const auto& [id, object] : _data.RecyclingObjects)
        if (object.State != RecyclingObjectState::None && object.State != RecyclingObjectState::Locked) return &object;
    return nullptr;
}

const RecyclingObject* RecyclingController::GetRecyclingObject(const std::string& objectId) const {
    const auto found = _data.RecyclingObjects.find(objectId);
    return found == _data.RecyclingObjects.end() ? nullptr : &found->second;
}

RecyclingObject* RecyclingController::FindRecyclingObject(const std::string& objectId) {
    const auto found = _data.RecyclingObjects.find(objectId);
    return found == _data.RecyclingObjects.end() ? nullptr : &found->second;
}

// Compares addresses, not contents, so the argument must be the record's own object. A copy gets
// an empty id, and Report then sends nothing.
std::string RecyclingController::GetRecyclingObjectId(const RecyclingObject& object) const {
    for (const auto& [id, candidate] : _data.RecyclingObjects)
        if (&candidate == &object) return id;
    return {};
}

std::vector<const RecyclingObject*> RecyclingController::GetRecyclingObjects() const {
    std::vector<const RecyclingObject*> objects;
    for (const auto& [id, object] : _data.RecyclingObjects) objects.push_back(&object);
    return objects;
}

std::int32_t RecyclingController::AvailableObjectsCount(const RecyclingSettings& settings,
                                                        std::int32_t completedMissions) {
    const auto& levels = settings.RecyclingLevelsSettings();
    if (levels.empty()) return 0;
    // Takes the first level whose mission count is still above the completed missions, so the
    // levels need to be in rising order. With counts 5, 10 and 20 for 1, 2 and 3 objects, 4
    // missions give 1, 5 give 2, and 10 or more give 3. The last level is the fallback and its own
    // count is not read.
    for (std::size_t i = 0; i + 1 < levels.size(); ++i)
        if (levels[i].MissionsCount() > completedMissions) return levels[i].ObjectsCount();
    return levels.back().ObjectsCount();
}

std::int32_t RecyclingController::GetAvailableRecyclingObjectsCount() const {
    return AvailableObjectsCount(_settings, EconomyLinks::CompletedMissionsCount());
}

const std::vector<Currency>& RecyclingController::GetAvailableResources() const {
    return _settings.RecyclableResources();
}

std::string RecyclingController::GetResourceIcon(Currency currency) {
    const auto* library = ResourcesLibrary::Instance();
    const auto* pile = library ? library->GetResourceDescriptor(currency, ResourcePackType::Pack0) : nullptr;
    return pile ? pile->smallIcon : std::string();
}

ResourceValue RecyclingController::GetResourcePrice(Currency, std::int32_t count) const {
    const auto& price = _settings.RecyclingResourcePrice();
    // The unnamed currency plays no part: one unit price holds for every resource. Fractions are
    // rounded up on the total and not on each unit, so 10 units at 0.25 cost 3.
    return {price.currency, ClampToInt(std::ceil(static_cast<float>(price.value * static_cast<float>(count))))};
}

std::optional<std::int32_t> RecyclingController::GetSkipProcessingPrice(double seconds) const {
    const auto secondsPerGem = _settings.SkipRecyclingProcessPrice();
    if (secondsPerGem <= 0) return std::nullopt;
    // The setting is a number of seconds per gem, and a started step costs a whole gem: at 60
    // seconds per gem, 61 seconds cost 2. Time already past costs 0, which differs from the empty
    // result above, where skipping is not possible at all.
    return std::max(0, ClampToInt(std::ceil(static_cast<float>(seconds) / static_cast<float>(secondsPerGem))));
}

Platform::TimeSpan RecyclingController::GetRemainingProcessingTime(const RecyclingObject& object) const {
    if (object.State != RecyclingObjectState::Processing) return Platform::TimeSpan::Zero();
    // Can be negative for the short while between the end of processing and the pass that
    // completes the object.
    return Platform::TimeSpan::FromSeconds(SecondsLeft(object, GetCurrentDateTime()));
}

bool RecyclingController::IsFreeGemRewardClaimed() const { return _data.IsFreeGemRewardClaimed; }

void RecyclingController::SetFreeGemRewardClaimed() { _data.IsFreeGemRewardClaimed = true; }

// Commands.

void RecyclingController::UnlockRecyclingObject(const std::string& objectId) {
    auto* object = FindRecyclingObject(objectId);
    if (!object) {
        Console::LogWarning("Recycling: there is no recycling object '" + objectId + "' to unlock.");
        return;
    }
    // Unlocking again would throw away the running order.
    if (object->State != RecyclingObjectState::Locked) {
        Console::LogWarning("Recycling: the recycling object '" + objectId + "' is unlocked already; its order stays.");
        return;
    }
    object->State = RecyclingObjectState::Loading;
    PrepareRecyclingObject(*object);
    // Sent even when no order could be made; the state reported is then None.
    NotifyStateChanged(*object);
}

// Unlike UnlockRecyclingObject this does not look at the state, so a running order is replaced as
// well, and no state change is raised.
void RecyclingController::ForcePrepareRecyclingObject(const std::string& objectId) {
    if (auto* object = FindRecyclingObject(objectId))
        PrepareRecyclingObject(*object);
    else
        Console::LogError("Recycling: there is no recycling object '" + objectId + "' to give a new order.");
}

void RecyclingController::PrepareRecyclingObject(RecyclingObject& object) {
    // The reset comes before the slots are filled in, because AppendSlots adds to the lists and
    // does not replace them.
    object.Reset(NetworkNow());
    object.State = RecyclingObjectState::Loading;
    const auto& predefined = _settings.PredefinedRecyclingSettings();
    // One counter is shared by all objects, so predefined orders are handed out in the sequence in
    // which objects ask. With 3 stages and a counter of 2, this object gets the third stage and
    // the next one a generated order. A negative saved number counts as 0.
    const auto next = std::max(0, _data.PredefinedOrderNumber);
    if (static_cast<std::size_t>(next) < predefined.size()) {
        const auto& stage = predefined[static_cast<std::size_t>(next)];
        object.IsPredefined = true;
        const auto& fixed = stage.resourcesSettings.slots;
        // With the setting off, the stage still decides how many slots there are, but their
        // contents are drawn from what the player holds.
        AppendSlots(object, _settings.UsePredefinedRecyclingSettings()
                                ? fixed
                                : GetPredefinedRecyclingObjectSlots(static_cast<std::int32_t>(fixed.size())));
        object.Tools = stage.toolsSettings.slots;
        object.RecyclingDuration = stage.duration;
        _data.PredefinedOrderNumber = next + 1;
    } else if (!PrepareGeneratedOrder(object)) {
        // The early return leaves the order number as it was and reports no new task.
        object.State = RecyclingObjectState::None;
        return;
    }
    _data.OrderNumber = Tovik::NumericExtensions::SafePlus(_data.OrderNumber, 1);
    _isSynced = IsNetworkClockSynchronized() || IsTutorialRecyclingOrder();
    Report(&AnalyticsHelper::TrackRecyclingTaskAvailable, object, object.TargetResources, _data.OrderNumber);
}

bool RecyclingController::PrepareGeneratedOrder(RecyclingObject& object) {
    const auto& random = _settings.RandomRecyclingSettings();
    if (random.empty()) {
        Console::LogError("Recycling: the settings have no random stage; '" + GetRecyclingObjectId(object) +
                          "' gets no order.");
        return false;
    }
    // Only the first random stage is used; further ones in the settings have no effect here.
    const auto& stage = random.front();
    const auto slots =
        GetRecyclingObjectSlots(stage.resourcesSettings.GetSlotsCount(), stage.resourcesSettings.slotResources);
    Console::LogDebug("<color=#FF00FF>New Recycling Order:</color>");
    for (const auto& slot : slots)
        Console::LogDebug("<color=#FF00FF>Slot: resource - " + CurrencyInfo::Name(slot.resource) + " count - " +
                          std::to_string(slot.count) + "</color>");
    Console::LogDebug("<color=#FF00FF>=============================</color>");
    AppendSlots(object, slots);
    std::int32_t units = 0;
    for (const auto& slot : slots) units = Tovik::NumericExtensions::SafePlus(units, slot.count);
    // The tools depend on the total number of units asked for, not on which resources they are.
    object.Tools = stage.toolsSettings.GetTools(units);
    // Each generated order after the first adds one step, the last one repeating.
    const std::int64_t later =
        std::int64_t{_data.OrderNumber} - static_cast<std::int64_t>(_settings.PredefinedRecyclingSettings().size());
    const auto& steps = stage.offsetSteps;
    std::int64_t offset = 0;
    if (later > 0 && steps.empty())
        Console::LogWarning("Recycling: the random stage has no offsetSteps; its orders take minDuration.");
    if (later > 0 && !steps.empty()) {
        // The listed steps are added up once and the last one is multiplied for the rest, which
        // spares a loop over a large order number. With steps 10, 20, 30 and later at 5, the sum
        // is 60 plus 2 times 30, so 120.
        const auto listed = std::min<std::int64_t>(later, static_cast<std::int64_t>(steps.size()));
        for (std::int64_t i = 0; i < listed; ++i) offset += steps[static_cast<std::size_t>(i)];
        offset += (later - listed) * steps.back();
    }
    // The upper limit is applied last and so wins over minDuration: 100 plus an offset of 120 with
    // a maxDuration of 200 gives 200.
    object.RecyclingDuration = ClampToInt(
        static_cast<double>(std::min(std::int64_t{stage.minDuration} + offset, std::int64_t{stage.maxDuration})));
    return true;
}

std::vector<RecyclingResourceSlotSettings> RecyclingController::GetPredefinedRecyclingObjectSlots(
    std::int32_t slotsCount) const {
    struct Candidate {
        RecyclingResourceSlotSettings slot;
        std::int32_t key;
    };
    std::vector<Candidate> candidates;
    for (const auto currency : _settings.RecyclableResources()) {
        const auto count = std::min(Holding(currency), PredefinedSlotMaxCount);
        // Resources the player lacks are no candidates. Sorting by the random key is what shuffles
        // the rest; where two keys are equal, the stable sort keeps the order of the settings.
        if (count > 0) candidates.push_back({{currency, count}, Tovik::Random::Range(0, 512)});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
    std::vector<RecyclingResourceSlotSettings> slots;
    std::set<Currency> used;
    for (const auto& candidate : candidates) {
        if (static_cast<std::int32_t>(slots.size()) >= slotsCount) break;
        slots.push_back(candidate.slot);
        used.insert(candidate.slot.resource);
    }
    // What the player lacks is granted, so that the order can always be filled.
    auto* save = GameSaveData::Instance();
    // This point is reached with slots to spare only when every candidate has been used, so the
    // resources still unused are ones the player holds none of, and the whole amount has to be
    // granted.
    while (static_cast<std::int32_t>(slots.size()) < slotsCount) {
        std::vector<Currency> unused;
        // Rebuilt in each round, as each round uses one up. A resource listed twice in the
        // settings goes in once, so it is not drawn more often than the others.
        for (const auto currency : _settings.RecyclableResources())
            if (!used.contains(currency) && std::find(unused.begin(), unused.end(), currency) == unused.end())
                unused.push_back(currency);
        if (unused.empty()) {
            Console::LogError("Recycling: a predefined order asks for " + std::to_string(slotsCount) +
                              " slots, more than the " + std::to_string(slots.size()) +
                              " recyclable resources; it gets " + std::to_string(slots.size()) + ".");
            break;
        }
        const auto currency =
            unused[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(unused.size())))];
        const auto amount = RangeInclusive(1, PredefinedSlotMaxCount);
        // Without a save nothing is granted, but the slot is still added, so the order keeps its
        // size.
        if (save) save->ChangeCurrency(currency, amount, TutorialPlacement);
        slots.push_back({currency, amount});
        used.insert(currency);
    }
    return slots;
}

std::vector<RecyclingResourceSlotSettings> RecyclingController::GetRecyclingObjectSlots(
    std::int32_t slotsCount, const std::vector<RecyclingResourceSettings>& slotResources) const {
    // A working copy of the holdings, from which each drawn slot is taken off below; the save
    // itself is not touched.
    std::vector<std::pair<Currency, std::int32_t>> available;
    for (const auto& entry : slotResources)
        if (const auto holding = Holding(entry.resourceType); holding > 0)
            available.emplace_back(entry.resourceType, holding);
    // The search result is used without a test because every type in available was taken from
    // slotResources. It returns a copy, and the reference bound to the copy's resourcesCount below
    // keeps that copy alive to the end of its block.
    const auto settingsOf = [&](Currency type) {
        return *std::find_if(slotResources.begin(), slotResources.end(),
                             [&](const RecyclingResourceSettings& e) { return e.resourceType == type; });
    };
    std::vector<RecyclingResourceSlotSettings> drawn;
    std::set<Currency> drawnTypes;
    for (std::int32_t i = 0; i < slotsCount; ++i) {
        // Once the holdings are used up, the remaining slots go to types not drawn so far, each at
        // most once, until there are none left.
        if (available.empty()) {
            std::vector<const RecyclingResourceSettings*> left;
            for (const auto& entry : slotResources)
                if (!drawnTypes.contains(entry.resourceType)) left.push_back(&entry);
            if (left.empty()) {
                Console::LogError("Recycling: a generated order asks for " + std::to_string(slotsCount) +
                                  " slots, more than the " + std::to_string(drawn.size()) +
                                  " resource types of the random stage; it gets " + std::to_string(drawn.size()) + ".");
                break;
            }
            const auto& entry = *left[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(left.size())))];
            drawn.push_back({entry.resourceType, RangeInclusive(entry.resourcesCount.x, entry.resourcesCount.y)});
            drawnTypes.insert(entry.resourceType);
            continue;
        }
        // Each round takes the type with the most left, and a tie is settled at random. With 50
        // and 30 held and 20 asked each time, the first slot takes from the 50, which leaves 30
        // and 30, so the second may be either. One type can therefore fill several slots.
        auto largest = std::numeric_limits<std::int32_t>::min();
        for (const auto& [type, holding] : available) largest = std::max(largest, holding);
        std::vector<std::size_t> most;
        for (std::size_t a = 0; a < available.size(); ++a)
            if (available[a].second == largest) most.push_back(a);
        const auto at = most[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(most.size())))];
        const auto type = available[at].first;
        const auto& range = settingsOf(type).resourcesCount;
        const auto amount = RangeInclusive(range.x, range.y);
        // An amount that reaches or exceeds what is left removes the type from further rounds. The
        // slot still asks for the full amount, so with 5 left and 8 drawn the order wants 8.
        if (amount < available[at].second)
            available[at].second -= amount;
        else
            available.erase(available.begin() + static_cast<std::ptrdiff_t>(at));
        drawn.push_back({type, amount});
        drawnTypes.insert(type);
    }
    std::vector<RecyclingResourceSlotSettings> slots;
    // Moves the slots over in random order, since they were drawn with the most plentiful type
    // first. One is removed in each round, which ends the loop.
    while (!drawn.empty()) {
        const auto at = static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(drawn.size())));
        slots.push_back(drawn[at]);
        drawn.erase(drawn.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return slots;
}

void RecyclingController::LoadResources(RecyclingObject& object, std::int32_t slotIndex, std::int32_t resourceValue) {
    if (object.State != RecyclingObjectState::Loading) return;
    object.LoadResources(slotIndex, resourceValue);
    // Raised before processing starts: a listener may already see the state Processing, but the
    // start time is not yet set.
    _resourcesLoaded.Raise(object);
    if (object.State == RecyclingObjectState::Processing) StartProcessing(object);
}

void RecyclingController::StartProcessing(RecyclingObject& object) {
    if (auto* progress = EconomyLinks::Progress()) progress->ChangeProgress(ProgressSourceType::Recycling, true);
    // The start time is set before the state change is raised, so that listeners can work out the
    // remaining time.
    object.RecyclingStartTime = GetCurrentDateTime();
    NotifyStateChanged(object);
    Report(&AnalyticsHelper::TrackRecyclingTaskCompleted, object, object.TargetResources, _data.OrderNumber);
    // The pending pass has to be interrupted, as the new order may end earlier: a pass due in 60
    // seconds would come too late for an order of 20.
    Sync(true);
}

void RecyclingController::RecyclingObjectProcessingCompleted(RecyclingObject& object, bool skipped) {
    // A countdown and the timer pass may both see the end.
    if (object.State != RecyclingObjectState::Processing) return;
    if (skipped) {
        // The price is worked out while the object is still Processing, because the remaining time
        // is zero in every other state. It is only reported here; no gems are taken.
        const auto price = GetSkipProcessingPrice(GetRemainingProcessingTime(object).TotalSeconds()).value_or(0);
        Report(&AnalyticsHelper::TrackRecyclingTaskTimerSkip, object, {{Currency::Gems, price}}, _data.OrderNumber);
    }
    object.ProcessingCompleted();
    NotifyStateChanged(object);
}

void RecyclingController::ClaimRecyclingObjectTool(RecyclingObject& object, std::int32_t slotIndex, Currency toolType,
                                                   std::int32_t count, const std::string& placement) {
    // A slot is claimed once: a second claim would grant its tools again.
    if (object.State != RecyclingObjectState::ReadyToClaim || slotIndex < 0 ||
        static_cast<std::size_t>(slotIndex) >= object.Tools.size() || object.IsToolClaimed(slotIndex))
        return;
    if (auto* save = GameSaveData::Instance()) save->ChangeCurrency(toolType, count, placement);
    object.ClaimTool(slotIndex);
    // Loading after the claim means that no further tools are waiting, so the object is ready for
    // its next order.
    if (object.State == RecyclingObjectState::Loading) CompleteOrder(object);
}

void RecyclingController::CompleteOrder(RecyclingObject& object) {
    // Preparing the next order raises the order number and replaces the tools, so the finished
    // order has to be reported before that.
    const auto orderNumber = _data.OrderNumber;
    _data.CompletedOrders = Tovik::NumericExtensions::SafePlus(_data.CompletedOrders, 1);
    Report(&AnalyticsHelper::TrackRecyclingTaskRewardClaimed, object, object.Tools, orderNumber);
    PrepareRecyclingObject(object);
    NotifyStateChanged(object);
}

void RecyclingController::AddRecyclingResource(Currency currency, std::int32_t diff, const std::string& placement) {
    if (auto* save = GameSaveData::Instance()) save->ChangeCurrency(currency, diff, placement);
    // Raised even without a save, when the amount has not been added anywhere.
    _resourceAdded.Raise(currency, diff);
}

void RecyclingController::AddRecyclingResource(Currency currency, std::int32_t diff, Platform::Vector2 screenPosition,
                                               const std::string& placement) {
    AddRecyclingResource(currency, diff, placement);
    // Listeners of the plain event are told first, through the call above, so subscribing to both
    // events brings two calls for one addition.
    _resourceAddedFromWorld.Raise(currency, diff, screenPosition);
}

void RecyclingController::TrackCollectedRecyclingResources(const std::map<Currency, std::int32_t>& collectedResources,
                                                           const std::string& placement) {
    const auto& recyclable = _settings.RecyclableResources();
    for (const auto& [currency, collected] : collectedResources) {
        // Reports the collected amounts without changing any holding; currencies that cannot be
        // recycled are left out.
        if (std::find(recyclable.begin(), recyclable.end(), currency) == recyclable.end()) continue;
        AnalyticsHelper::OnResourceChanged(static_cast<std::int32_t>(currency), Holding(currency), collected,
                                           placement);
    }
}

void RecyclingController::NotifyStateChanged(const RecyclingObject& object) {
    IRecycling::RaiseStateChanged(GetRecyclingObjectId(object), object.State);
}

void RecyclingController::Report(void (*report)(const std::string&,
                                                const std::vector<std::pair<std::string, std::int32_t>>&, std::int32_t),
                                 const RecyclingObject& object, const std::vector<RecyclingResourceSlotSettings>& slots,
                                 std::int32_t orderNumber) const {
    const auto id = GetRecyclingObjectId(object);
    // An empty id means that the object is not one of the record's own, and nothing is reported
    // for it.
    if (id.empty()) return;
    std::vector<std::pair<std::string, std::int32_t>> amounts;
    for (const auto& slot : slots) {
        const auto name = CurrencyInfo::Name(slot.resource);
        // Slots of the same currency are merged into one amount: two slots of 5 and 7 are reported
        // as 12, at the place of the first.
        auto found =
            std::find_if(amounts.begin(), amounts.end(), [&](const auto& entry) { return entry.first == name; });
        if (found == amounts.end())
            amounts.emplace_back(name, slot.count);
        else
            found->second = Tovik::NumericExtensions::SafePlus(found->second, slot.count);
    }
    report(id, amounts, orderNumber);
}

}  // namespace Game
