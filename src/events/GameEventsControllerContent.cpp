// The events controller's view content, element availability, screens and offers.
#include <algorithm>
#include <exception>

#include "app/TaskExtensions.h"
#include "game/GameFlowLinks.h"
#include "events/GameEventsController.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/core/TimeSpan.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/Scene.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Game {

namespace {

using Platform::Console;
using Wendax::Analytics::AnalyticsHelper;

// Decides when an event's downloadable views are wanted, loads them, and answers for its HUD
// elements, screens and store offers. A sync pass hands the waiting ids to
// TryDownloadEventViewContent, which starts a coroutine for an event not yet marked; its result
// lands in _eventViewContents, and a fresh sync follows so that the event can use it. The view
// getters read that map, while the element checks read the live record. Screens and stores open
// through the installed links, which are process state reset with the Events layer, as is the
// loader. The offer and scene tables are built on first use and kept.
GameEventsController::ViewContentLoader& Loader() {
    static GameEventsController::ViewContentLoader loader;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Events, [] { loader = nullptr; });
    return loader;
}

// One set per process, made on first use. The reset is registered at that same moment and puts
// back default links, so nothing installed in an earlier run of the layer carries over.
GameEventsLinks& InstalledLinks() {
    static GameEventsLinks links;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Events, [] { links = {}; });
    return links;
}

constexpr double SecondsPerDay = 86400.0;

}  // namespace

const GameEventsLinks& GameEventsLinks::Current() { return InstalledLinks(); }
// Replaces the whole set in place. A reference taken earlier through Current stays valid and shows
// the new links from then on.
void GameEventsLinks::Install(GameEventsLinks links) { InstalledLinks() = std::move(links); }

// An empty loader is allowed: LoadViewContent then asks the view settings for the content instead.
void GameEventsController::SetViewContentLoader(ViewContentLoader loader) { Loader() = std::move(loader); }

// View content.

bool GameEventsController::IsEventContentDownloadable(const std::string& eventId) const {
    return GetEventSettings(eventId).ContainsDownloadableContent();
}

// This asks about the event's data bundle, not its views. An event without level settings, or a
// run without a bundle library, has nothing to wait for and counts as downloaded; otherwise the
// level's scene decides.
bool GameEventsController::IsEventContentDownloaded(const std::string& eventId) const {
    const auto* level = GetEventLevelSettings(eventId);
    if (!level) return true;
    auto* bundles = BundlesLibrary::Instance();
    return !bundles || bundles->IsEventDataDownloaded(level->levelScene);
}

// An event without downloadable content is available at once, an unknown one is not. For the rest
// an entry in the map is not enough: it exists from the moment loading starts, so the content
// pointer itself must be set.
bool GameEventsController::IsEventContentAvailable(const std::string& eventId) const {
    const auto* settings = FindSettings(eventId);
    if (!settings) return false;
    if (!settings->ContainsDownloadableContent()) return true;
    const auto found = _eventViewContents.find(eventId);
    return found != _eventViewContents.end() && found->second.downloadedContent != nullptr;
}

std::shared_ptr<GameEventViewContent> GameEventsController::GetEventViewContent(const std::string& eventId) const {
    const auto found = _eventViewContents.find(eventId);
    return found == _eventViewContents.end() ? nullptr : found->second.downloadedContent;
}

void GameEventsController::SyncEventsContentLoadingState() {
    // A copy: a load that ends at once takes its id out of the set.
    const auto waiting = _waitingContentLoadingEvents;
    for (const auto& id : waiting) {
        // Caught per id, so that one event with broken view settings does not keep the others from
        // loading.
        try {
            TryDownloadEventViewContent(id);
        } catch (const std::exception& error) {
            Console::LogError("Game events: the view content of '" + id + "' cannot load: " + error.what());
        }
    }
}

void GameEventsController::TryDownloadEventViewContent(const std::string& eventId) {
    // The views wait for the event's data bundle. Until it is there no entry is made, so a later
    // pass tries this id again.
    if (eventId.empty() || !IsEventContentDownloaded(eventId)) return;
    auto& entry = _eventViewContents[eventId];
    // The downloading mark is not cleared when a load ends, so an event gets one attempt for as
    // long as its entry stays in the map.
    if (entry.downloading || entry.downloadedContent) return;
    // Marked before the settings are looked up, so that an event without them fails once.
    entry.downloading = true;
    const auto* library = GameEventsViewLibrary::Instance();
    const auto* view = library ? library->Find(eventId) : nullptr;
    // The exception ends in SyncEventsContentLoadingState, which logs it. The entry is already
    // marked, so the next pass returns early instead of throwing again.
    if (!view) throw Platform::KeyNotFoundException("The event '" + eventId + "' has downloadable content but no view settings.");
    LoadViewContent(eventId, *view);
}

void GameEventsController::LoadViewContent(const std::string& eventId, const GameEventViewSettings& view) {
    // The lambda captures nothing and takes all it needs as parameters. Parameters are kept in the
    // coroutine's frame, whereas captures would die with the local closure when LoadViewContent
    // returns, long before a suspended load resumes.
    auto load = [](GameEventsController* self, std::weak_ptr<bool> alive, std::string id, const GameEventViewSettings* settings,
                   Platform::CancellationToken token) -> Platform::Task<void> {
        std::shared_ptr<GameEventViewContent> content;
        try {
            auto loading = Loader() ? Loader()(*settings, token) : settings->GetViewContentAsync(token);
            content = co_await std::move(loading);
            // The rest runs after the pass that asked for the content, never inside it.
            auto next = Platform::NextFrame(token);
            co_await std::move(next);
        } catch (const Platform::OperationCanceledException&) {
            // Cancellation is an expected end, so it leaves no log entry, unlike the failures
            // caught below.
            co_return;
        } catch (const std::exception& error) {
            if (!alive.expired()) Console::LogError(std::string("Event UI Content download failed: ") + error.what());
            co_return;
        }
        // The controller may have been destroyed during the awaits. The weak pointer has to be
        // tested first, because reading _disposed through self is valid only while the controller
        // lives.
        if (alive.expired() || self->_disposed) co_return;
        if (!content) {
            // Kept marked as downloading: the event stays inactive this run, like a failed load. An
            // event configured without views is the content's choice, not a fault of the download.
            Console::LogWarning("Event UI Content: the event '" + id + "' names no view content; it stays without its views this run.");
            co_return;
        }
        // The content is stored before the syncs below, because IsEventContentAvailable looks for
        // it here; a sync run earlier would still see the event without its views.
        self->_eventViewContents[id].downloadedContent = content;
        self->_waitingContentLoadingEvents.erase(id);
        // The event ended while its content was loading. Dropping the entry also drops the
        // downloading mark, so the event can load again if it comes back.
        if (!self->FindEvent(id)) {
            self->_eventViewContents.erase(id);
            co_return;
        }
        // Both syncs interrupt a running wait, so the event is looked at now and not at the next
        // planned moment.
        self->SyncEvents(true);
        self->SyncEventsPremium(true);
        // Looked up again after the syncs, since they may have ended the event; listeners are told
        // only about a record that still exists.
        if (auto* still = self->FindEvent(id)) self->_eventStateChanged.Raise(*still);
    };
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(
        load(this, _alive, eventId, &view, _contentCancellation.Token()), false);
}

// Tells whether the event's content is worth fetching now. Without a record only the configured
// dates can answer; with one its state decides as well.
bool GameEventsController::IsEventContentShouldBeDownloaded(const std::string& eventId) const {
    const auto* settings = FindSettings(eventId);
    if (!settings) return false;
    const auto* record = FindEvent(eventId);
    // A relative start has no calendar date to compare with, so only a record that is ready to
    // start or in progress asks for the content.
    if (settings->StartDateTime().dateTimeType == GameEventDateTimeType::Relative)
        return record && (record->ActiveState == State::ReadyToStart || record->ActiveState == State::InProgress);
    Platform::DateTime start;
    try {
        // The configured fields may not form a real date. Such an event is logged and skipped, so
        // the caller does not have to handle the exception.
        start = settings->StartDateTime().specificTime.GetDateTime();
    } catch (const std::exception& error) {
        Console::LogError("Game events: the start of '" + eventId + "' is not a date: " + error.what());
        return false;
    }
    const auto now = Now();
    // Content is fetched from three days ahead, 259200 seconds. A start four days off gives 345600
    // and is refused, one two days off gives 172800 and goes on. A start in the past gives a
    // negative number and also passes; the checks below then deal with events that are over.
    if (static_cast<double>(start.Ticks() - now.Ticks()) / Platform::TimeSpan::TicksPerSecond > 3 * SecondsPerDay) return false;
    // With no record the event has to be upcoming or still running. A start yesterday with a
    // duration of 172800 seconds still wants its content today, but not the day after tomorrow.
    if (!record) return now < start.AddSeconds(settings->Duration());
    switch (record->ActiveState) {
        case State::ReadyToStart:
            return record->IsActive(now, settings->Duration());
        // Past its time, an event in progress still needs its views if it has a complete screen to
        // show; without one the content is no longer wanted.
        case State::InProgress:
            return record->IsActive(now, settings->Duration()) ||
                   HasAnyFlag(settings->SupportedElements(), GameEventElementType::CompleteScreen);
        // The complete screen is still to come in this state, so the dates no longer matter.
        case State::ReadyToComplete:
            return true;
        default:
            return false;
    }
}

// Views.

const GameEventViewSettings* GameEventsController::GetEventViewSettings(const std::string& eventId) const {
    const auto* library = GameEventsViewLibrary::Instance();
    return library ? library->Find(eventId) : nullptr;
}

namespace {

// Reads one name out of the loaded content. Content that has not arrived gives an empty string, so
// callers of the getters below cannot tell a view still loading from one that is not configured.
std::string Field(const std::shared_ptr<GameEventViewContent>& content, std::string GameEventViewContent::*field) {
    return content ? (*content).*field : std::string();
}

}  // namespace

std::string GameEventsController::GetEventHudLevelControl(const std::string& eventId) const {
    return Field(GetEventViewContent(eventId), &GameEventViewContent::hudEventLevelControl);
}
std::string GameEventsController::GetEventHudButtonView(const std::string& eventId) const {
    return Field(GetEventViewContent(eventId), &GameEventViewContent::hudEventButtonView);
}
std::string GameEventsController::GetEventHudStoreButtonView(const std::string& eventId) const {
    return Field(GetEventViewContent(eventId), &GameEventViewContent::hudEventStoreButtonView);
}
std::string GameEventsController::GetEventInboxMessageView(const std::string& eventId) const {
    return Field(GetEventViewContent(eventId), &GameEventViewContent::inboxMessageView);
}
std::string GameEventsController::GetEventResourceView(const std::string& eventId) const {
    return Field(GetEventViewContent(eventId), &GameEventViewContent::resourceView);
}
std::string GameEventsController::GetEventResourceView3D(const std::string& eventId) const {
    return Field(GetEventViewContent(eventId), &GameEventViewContent::resourceView3D);
}

// The result points into the loaded content and is not a copy. It lasts as long as that content is
// held, normally by the controller's map, so it should not be kept across a sync that may end the
// event.
const BundleOfferViewDescriptor* GameEventsController::GetEventOfferViewDescriptor(const std::string& eventId,
                                                                                  const std::string& offerId) const {
    const auto content = GetEventViewContent(eventId);
    if (!content) return nullptr;
    const auto found = std::find_if(content->offerDescriptors.begin(), content->offerDescriptors.end(),
                                    [&](const BundleOfferViewDescriptor& descriptor) { return descriptor.OfferId == offerId; });
    return found == content->offerDescriptors.end() ? nullptr : &*found;
}

// Elements.

bool GameEventsController::IsEventElementAvailable(const std::string& eventId, GameEventElementType elementType) const {
    // This check has to come first: the record is dereferenced below without a null test, which
    // relies on an active event having one.
    if (!IsEventActive(eventId)) return false;
    // Only the single flags wait for the pass screen; a combination counts as any other element.
    if (elementType == GameEventElementType::HudButton || elementType == GameEventElementType::HudStoreButton)
        return FindEvent(eventId)->IsPassScreenProposed;
    return true;
}

bool GameEventsController::IsEventInboxMessageAvailable(const std::string& eventId) const {
    return IsEventSupportElement(eventId, GameEventElementType::InboxMessage);
}

// Screens.

void GameEventsController::ProposeEventPassScreenIfNeeded(const std::string& eventId, Platform::Scene* /*sourceScene*/) {
    // The queued action opens the screen from the event house it runs in.
    if (!IsEventActive(eventId) || !IsEventSupportElement(eventId, GameEventElementType::PassScreen)) return;
    // The flag is not set here. It turns true when the pass screen closes, in the callback that
    // ShowEventScreen builds.
    if (FindEvent(eventId)->IsPassScreenProposed) return;
    if (auto* actions = GameFlowLinks::Actions())
        actions->AddAction({.Name = "GameEventPassScreenAction", .Locations = IngameLocationType::EventHouse, .TargetId = eventId});
}

// Listeners are told on every call for an active event, even when the flag already had that value.
void GameEventsController::SetEventPassScreenProposed(GameEvent& gameEvent, bool isProposed) {
    if (!IsEventActive(gameEvent.Id)) return;
    gameEvent.IsPassScreenProposed = isProposed;
    _passScreenProposed.Raise(gameEvent, isProposed);
}

void GameEventsController::OpenScreen(GameEventScreenKind kind, const std::string& sceneName, const std::string& eventId,
                                      Platform::Scene* sourceScene, std::function<void()> closed) {
    const auto& open = GameEventsLinks::Current().OpenScreen;
    if (!open) {
        // Nothing to show it with: the action that asked for it must not wait for ever.
        Console::LogWarning("Game events: no screen opens '" + sceneName + "' of " + eventId + "; it counts as closed.");
        // Runs inside this call, before OpenScreen returns. Callers must therefore have finished
        // their own work on shared state before they ask for a screen.
        if (closed) closed();
        return;
    }
    // The request takes over the callback. From here the installed function is responsible for
    // calling it when the screen closes.
    open({.Kind = kind, .SceneName = sceneName, .EventId = eventId, .SourceScene = sourceScene, .Closed = std::move(closed)});
}

void GameEventsController::ShowStartEventScreen(const std::string& eventId, std::function<void()> callback) {
    const auto* view = GetEventViewSettings(eventId);
    if (!view) return;
    OpenScreen(GameEventScreenKind::Start, view->StartEventScreenName(), eventId, nullptr, std::move(callback));
}

void GameEventsController::ShowCompleteEventScreen(const std::string& eventId, std::function<void()> callback) {
    const auto* view = GetEventViewSettings(eventId);
    if (!view) return;
    OpenScreen(GameEventScreenKind::Complete, view->CompleteEventScreenScreen(), eventId, nullptr, std::move(callback));
}

void GameEventsController::ShowEventScreen(const std::string& eventId, Platform::Scene* sourceScene, std::function<void()> callback) {
    auto* record = FindEvent(eventId);
    if (!record) return;
    // The new mark goes before the screen opens, so whatever the screen reads about the event
    // already shows it as seen.
    SetEventIsNew(*record, false);
    ShowEventScreen(*record, sourceScene, std::move(callback));
    // The record may have left while the screen opened.
    const auto* still = FindEvent(eventId);
    AnalyticsHelper::TrackGameEventScreenOpened(eventId, still && still->ProgressData ? still->ProgressData->Level : 0,
                                                static_cast<std::int32_t>(ActionInitiator::User));
}

// Closing the pass screen is what marks it as proposed, and that flag in turn makes the HUD
// buttons available in IsEventElementAvailable. The flag is set before the caller's callback runs,
// so the callback sees the new state.
void GameEventsController::ShowEventScreen(GameEvent& gameEvent, Platform::Scene* sourceScene, std::function<void()> callback) {
    const auto* view = GetEventViewSettings(gameEvent.Id);
    if (!view) return;
    // By id when it closes: the event may have completed meanwhile.
    OpenScreen(GameEventScreenKind::Pass, view->EventScreenName(), gameEvent.Id, sourceScene,
               [this, alive = std::weak_ptr<bool>(_alive), id = gameEvent.Id, callback = std::move(callback)] {
                   // The screen can outlive the controller. The weak pointer is tested before
                   // FindEvent, which would otherwise run on a destroyed object.
                   if (alive.expired()) return;
                   if (auto* record = FindEvent(id)) SetEventPassScreenProposed(*record, true);
                   if (callback) callback();
               });
}

void GameEventsController::ShowEventStoreScreen(const std::string& eventId, const std::string& actionSource,
                                                ActionInitiator actionInitiator) {
    const auto* view = GetEventViewSettings(eventId);
    if (!view) return;
    const auto* store = GetEventStoreSettings(eventId);
    if (!store) {
        Console::LogError("Game events: the event '" + eventId + "' has a store screen but no store settings.");
        return;
    }
    if (const auto& open = GameEventsLinks::Current().OpenEventStore)
        open(view->EventStoreScreen(), {.PacksSettings = &store->storeSettings, .ActionSource = actionSource, .Initiator = actionInitiator});
    else
        Console::LogWarning("Game events: no store opens '" + view->EventStoreScreen() + "' of " + eventId + ".");
    AnalyticsHelper::TrackGameEventShopScreenOpened(eventId);
}

// Offers.

const GameEventStoreSettings* GameEventsController::GetEventStoreSettings(const std::string& eventId) const {
    return FindById(_settings.EventStoreSettingsById(), eventId);
}

// Joins the store's three lists in a fixed order and keeps the first mention of each offer. Lists
// of a and b, then b and c, then c give a, b, c. An event without a store gives an empty list.
std::vector<std::string> GameEventsController::GetEventBundlesOffers(const std::string& eventId) const {
    std::vector<std::string> offers;
    const auto* store = GetEventStoreSettings(eventId);
    if (!store) return offers;
    for (const auto* list : {&store->storeBundleOffers, &store->proposedBundleOffers, &store->storeSettings._bundles})
        for (const auto& offer : *list)
            if (std::find(offers.begin(), offers.end(), offer) == offers.end()) offers.push_back(offer);
    return offers;
}

// A pack counts as free here when its lock duration is above zero. The pointers lead into the
// settings, so they are good only while those stay loaded.
std::vector<const IAPStoreProductSettings*> GameEventsController::GetEventFreeOffers(const std::string& eventId) const {
    std::vector<const IAPStoreProductSettings*> packs;
    if (const auto* store = GetEventStoreSettings(eventId))
        for (const auto& pack : store->storeSettings._packs)
            if (pack._lockDuration > 0) packs.push_back(&pack);
    return packs;
}

// Fills two caches in one walk: the list of all offers and the map from an offer to its event.
// Being const, it changes only cached members, and every offer query calls it first.
void GameEventsController::BuildOffers() const {
    if (_eventsOffers) return;
    std::vector<std::string> offers;
    for (const auto& settings : _settings.Events()) {
        if (!GetEventStoreSettings(settings.Id())) continue;
        // The list is already free of repeats, so an offer named twice within one store does not
        // show up as a conflict of the event with itself.
        for (const auto& offer : GetEventBundlesOffers(settings.Id())) {
            // The first event in configured order keeps a shared offer. If one event lists a and b
            // and the next lists b and c, b stays with the first, and the combined list is a, b,
            // c.
            const auto [place, added] = _eventIdsByOfferId.try_emplace(offer, settings.Id());
            if (!added) {
                Console::LogError("Game events: the offer '" + offer + "' is linked to '" + place->second + "' and '" + settings.Id() +
                                  "'; it stays with '" + place->second + "'.");
                continue;
            }
            offers.push_back(offer);
        }
    }
    // Set last, as the mark that both caches are complete; the check at the top looks at nothing
    // else.
    _eventsOffers = std::move(offers);
}

const std::vector<std::string>& GameEventsController::EventsOffers() const {
    BuildOffers();
    return *_eventsOffers;
}

bool GameEventsController::IsEventOffer(const std::string& offerId) const {
    BuildOffers();
    return _eventIdsByOfferId.contains(offerId);
}

// Throws for an offer that no event links, so ask IsEventOffer first when the id may be an
// ordinary one. The reference leads into the cached map.
const std::string& GameEventsController::GetLinkedEvent(const std::string& bundleId) const {
    BuildOffers();
    const auto found = _eventIdsByOfferId.find(bundleId);
    if (found == _eventIdsByOfferId.end()) throw Platform::KeyNotFoundException::ForKey(bundleId);
    return found->second;
}

// Turns the stores' scene lists round, from event to scenes into scene to events, so that entering
// a scene costs one lookup. The result is kept after the first call.
const std::map<std::string, std::set<std::string>>& GameEventsController::EventIdsByScenes() const {
    if (_eventIdsByScenes) return *_eventIdsByScenes;
    std::map<std::string, std::set<std::string>> scenes;
    for (const auto& [id, store] : _settings.EventStoreSettingsById())
        for (const auto& scene : store->proposedBundleOffersSupportedScenes) scenes[scene].insert(id);
    return _eventIdsByScenes.emplace(std::move(scenes));
}

void GameEventsController::ProposeEventOffersIfNeeded(const std::string& sceneName) {
    const auto& scenes = EventIdsByScenes();
    const auto found = scenes.find(sceneName);
    if (found == scenes.end()) return;
    auto* actions = GameFlowLinks::Actions();
    if (!actions) return;
    // The table comes from settings alone and knows nothing of running events, so each id is
    // checked for being active at the time of the visit.
    for (const auto& id : found->second) {
        const auto* store = GetEventStoreSettings(id);
        if (!store || !IsEventActive(id)) continue;
        for (const auto& offer : store->proposedBundleOffers)
            actions->AddAction({.Name = "StoreBundleOfferAction",
                                .Locations = IngameLocationType::EventHouse,
                                .Priority = static_cast<std::int32_t>(IngameActionPriority::Low),
                                .TargetId = offer});
    }
}

}  // namespace Game
