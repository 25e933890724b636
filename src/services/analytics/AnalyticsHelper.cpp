/*
 * Turns game happenings into events for the Zentrik SDK and writes console lines beside some of
 * them. The state is static, so the running activity, the current stage, the last unpacking count
 * and the store-entry record are shared by the whole process and last from one call to the next.
 * Several calls rely on an earlier one: a stage start enables one completion or failure, an
 * activity is reported when the next one is set, and a purchase record is set before the store
 * opens. Game state is optional, and its readers allow for null.
 */
#include "services/analytics/AnalyticsHelper.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "sdk/Zentrik.h"
#include "services/analytics/AnalyticsJson.h"

namespace Wendax::Analytics {

using ZentrikSdk::Zentrik;

namespace {

/// Currency codes whose changes are events of their own, with their lower-case names.
const std::map<std::int32_t, std::string>& CountedCurrencies() {
    // These ids take the first branch of OnCurrencyChanged; the name becomes the start of the
    // event name, so 1 with a gain gives keys_income.
    static const std::map<std::int32_t, std::string> names{
        {1, "keys"},  {2, "tickets"}, {20, "saw"},     {21, "plane"},
        {22, "brush"}, {23, "hammer"}, {24, "scraper"}, {50, "skipbooster"}};
    return names;
}

const std::map<std::int32_t, std::string>& RecyclingResources() {
    static const std::map<std::int32_t, std::string> names{
        {10, "paper"}, {11, "metal"}, {12, "brick"}, {13, "plastic"}, {14, "wood"}};
    return names;
}

// Serves the log text only, not event names. An id missing from the map is shown as its number.
std::string CurrencyName(std::int32_t type) {
    static const std::map<std::int32_t, std::string> names{
        {0, "Gems"},   {1, "Keys"},   {2, "Tickets"}, {3, "Bucks"},   {4, "Likes"},   {5, "Stars"},
        {10, "Paper"}, {11, "Metal"}, {12, "Brick"},  {13, "Plastic"}, {14, "Wood"},  {20, "Saw"},
        {21, "Plane"}, {22, "Brush"}, {23, "Hammer"}, {24, "Scraper"}, {50, "SkipBooster"}, {51, "HintBooster"}};
    auto found = names.find(type);
    return found != names.end() ? found->second : std::to_string(type);
}

std::string Direction(std::int32_t diff) { return diff > 0 ? "_income" : "_outcome"; }

bool IsMissing(const std::optional<std::string>& text) { return !text || text->empty(); }

/// Seconds rounded to the nearest whole number, halves to even (the default rounding mode).
std::int32_t RoundHalfEven(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

std::string ColouredLine(const std::string& colour, const std::string& name, std::int32_t diff,
                         const std::string& placement) {
    return "<color=" + colour + ">" + name + "</color>       " + std::to_string(diff) + "   <color=orange>" +
           placement + "</color>";
}

}  // namespace

std::shared_ptr<IAnalyticsGameState> AnalyticsHelper::_gameState;
std::optional<LevelUserActivity> AnalyticsHelper::_currentLevelUserActivity;
std::int32_t AnalyticsHelper::_stageNumber = -1;
std::string AnalyticsHelper::_stageName;
bool AnalyticsHelper::_stageStarted = false;
std::int32_t AnalyticsHelper::_lastReportedCount = 0;
std::optional<PurchaseTrackingData> AnalyticsHelper::_purchaseTrackingData;

namespace {
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Services,
                                                 [] { AnalyticsHelper::ResetForTests(); });
}  // namespace

void AnalyticsHelper::SetGameState(std::shared_ptr<IAnalyticsGameState> state) { _gameState = std::move(state); }

// Must cover every static field above; one left out would carry its value past a reset.
void AnalyticsHelper::ResetForTests() {
    _gameState.reset();
    _currentLevelUserActivity.reset();
    _stageNumber = -1;
    _stageName.clear();
    _stageStarted = false;
    _lastReportedCount = 0;
    _purchaseTrackingData.reset();
}

const IAnalyticsGameState* AnalyticsHelper::GameState() { return _gameState.get(); }

std::int32_t AnalyticsHelper::PlayerLevelNumber() { return GameState() ? GameState()->PlayerLevelNumber() : 0; }

// Level events.

void AnalyticsHelper::TrackLevelStarted(std::int32_t levelNumber, Text levelName, Text extra1, Text extra2) {
    Zentrik::trackLevelStarted(levelName, levelNumber, 0, extra1, 0, extra2);
}

void AnalyticsHelper::TrackLevelCompleted(std::int32_t levelNumber, Text levelName, const NumberMap& extra) {
    Zentrik::trackLevelCompleted(levelName, levelNumber, 0, AnalyticsJson::Compact(AnalyticsJson::Object(extra)));
}

void AnalyticsHelper::TrackLevelFailed(std::int32_t levelNumber, Text levelName,
                                       const std::optional<NumberMap>& extra) {
    // No map sends an empty string, while an empty map is still converted to JSON.
    Zentrik::trackLevelFailed(levelName, levelNumber, 0,
                              extra ? AnalyticsJson::Compact(AnalyticsJson::Object(*extra)) : std::string());
}

void AnalyticsHelper::TrackLevelUserActivity(Text levelType, Text levelSceneName, std::int32_t duration) {
    Zentrik::trackEvent("user_activity", duration, levelType, levelSceneName);
}

void AnalyticsHelper::SetLevelUserActivity(Text levelType, Text levelSceneName, float realtimeSinceStartup) {
    // Each call closes the activity before it: with a start at 10.0 and a call at 12.5, the
    // difference 2.5 is reported as 2. The first call has nothing to close and only stores its
    // activity, and the newest one stays unreported until another call.
    if (_currentLevelUserActivity) {
        // Bound by reference, so it must be used before the assignments below overwrite the
        // record.
        const auto& previous = *_currentLevelUserActivity;
        auto duration = RoundHalfEven(static_cast<double>(realtimeSinceStartup) - previous.startTime);
        TrackLevelUserActivity(previous.levelType, previous.levelSceneName, duration);
    } else {
        _currentLevelUserActivity.emplace();
    }
    _currentLevelUserActivity->levelType = levelType;
    _currentLevelUserActivity->levelSceneName = levelSceneName;
    _currentLevelUserActivity->startTime = realtimeSinceStartup;
}

void AnalyticsHelper::TrackLevelStageStarted(OptionalText name, Text, std::int32_t stageNumber,
                                             const std::optional<Platform::JsonValue>& customData) {
    // A missing name leaves the stage state as it was; a valid start replaces a stage still
    // running without reporting its end.
    if (IsMissing(name)) return Platform::Console::LogError("Trying to log level chunk start without NAME!");
    _stageName = *name;
    _stageNumber = stageNumber;
    _stageStarted = true;
    Zentrik::trackChunkStarted(*name, stageNumber, customData);
}

void AnalyticsHelper::TrackCurrentLevelStageCompleted(Text levelName) {
    // Completion and failure share this flag, so the first one after a start ends the stage and
    // later ones send nothing.
    if (!_stageStarted) return;
    _stageStarted = false;
    Zentrik::trackChunkCompleted(Platform::JsonValue{{"level", levelName}});
}

void AnalyticsHelper::TrackCurrentLevelStageFailed(Text levelName) {
    if (!_stageStarted) return;
    _stageStarted = false;
    Zentrik::trackChunkFailed(Platform::JsonValue{{"level", levelName}});
}

void AnalyticsHelper::TrackUnpackedStuff(Text levelName, std::int32_t unpackedStuffCount,
                                         std::int32_t totalStuffCount) {
    // Repeated counts send nothing. The count is remembered even when the filter below drops it.
    if (unpackedStuffCount == _lastReportedCount) return;
    _lastReportedCount = unpackedStuffCount;
    // The full count skips the filter. With 12 items and a completed level, 5, 10 and 12 are sent
    // and 7 is not; with no completed level, or no game state, the divisor is 1 and each change
    // passes.
    if (unpackedStuffCount != totalStuffCount) {
        // After the first level only every fifth item is worth an event.
        const bool veteran = GameState() && GameState()->CompletedLevelsCount() > 0;
        if (unpackedStuffCount % (veteran ? 5 : 1) != 0) return;
    }
    Zentrik::trackEvent("unpacking_step", unpackedStuffCount, totalStuffCount, levelName);
}

void AnalyticsHelper::TrackLevelNotEnoughBudget(Text levelName, const Platform::JsonValue& extra) {
    Zentrik::trackEvent("not_enough_money", levelName, AnalyticsJson::Compact(extra));
}

// Tutorial and ads.

void AnalyticsHelper::TrackTutorialStep(Text name) { Zentrik::trackTutorialStep("tutorial_step", name); }

void AnalyticsHelper::TrackRewardedVideoOffer(OptionalText placement) {
    if (IsMissing(placement)) return Platform::Console::LogWarning("AdsPlacement is null or empty.");
    Zentrik::trackRewardedOffer(*placement, std::string());
}

// Currencies and resources.

void AnalyticsHelper::OnCurrencyChanged(std::int32_t type, std::int32_t total, std::int32_t diff,
                                        OptionalText placement) {
    // Type 51 has a log name but falls outside this range. Types inside it without a branch below,
    // such as 4 or 10, send nothing either.
    if (diff == 0 || IsMissing(placement) || type < 0 || type > 50) return;
    // 64-bit: the balance before a saturated change may lie outside 32 bits.
    const std::int64_t before = static_cast<std::int64_t>(total) - diff;
    // Widened before llabs so that the smallest 32-bit value has a positive magnitude. A total of
    // 100 after a diff of -30 gives amount 30 and before 130.
    const std::int64_t amount = std::llabs(static_cast<std::int64_t>(diff));
    if (auto counted = CountedCurrencies().find(type); counted != CountedCurrencies().end()) {
        Zentrik::trackEvent(counted->second + Direction(diff), static_cast<std::int32_t>(amount),
                            static_cast<std::int32_t>(before), *placement);
    } else if (type == 0) {
        // Income or outcome is carried by the function chosen and amount is positive; the console
        // line keeps the signed diff.
        diff > 0 ? Zentrik::trackHardIncome(amount, before, *placement)
                 : Zentrik::trackHardOutcome(amount, before, *placement);
        Platform::Console::Log(ColouredLine("red", "Gems", diff, *placement));
    } else if (type == 3) {
        diff > 0 ? Zentrik::trackSoftIncome(amount, before, *placement)
                 : Zentrik::trackSoftOutcome(amount, before, *placement);
        Platform::Console::Log(ColouredLine("green", "Bucks", diff, *placement));
    }
}

void AnalyticsHelper::OnResourceChanged(std::int32_t type, std::int32_t total, std::int32_t diff,
                                        OptionalText placement) {
    auto resource = RecyclingResources().find(type);
    if (resource == RecyclingResources().end() || IsMissing(placement)) return;
    // Metal at 8 after a gain of 3 is sent as metal_income with amount 3 and previous balance 5.
    const std::int64_t before = static_cast<std::int64_t>(total) - diff;
    Zentrik::trackEvent(resource->second + Direction(diff),
                        static_cast<std::int32_t>(std::llabs(static_cast<std::int64_t>(diff))),
                        static_cast<std::int32_t>(before), *placement);
}

void AnalyticsHelper::TrackXpIncome(std::int32_t amount, std::int32_t initialCount, Text placement) {
    Zentrik::trackEvent("xp_income", amount, initialCount, placement);
}

// Store-entry tracking record.

bool AnalyticsHelper::TrySetPurchaseTrackingData(OptionalText actionSource, ActionInitiator actionInitiator) {
    // The first record wins: an existing one is kept, valid or not, until it is reset or
    // overwritten by SetPurchaseTrackingData.
    if (_purchaseTrackingData) return false;
    _purchaseTrackingData.emplace(actionSource, actionInitiator);
    return true;
}

void AnalyticsHelper::SetPurchaseTrackingData(OptionalText actionSource, ActionInitiator actionInitiator) {
    _purchaseTrackingData.emplace(actionSource, actionInitiator);
}

// Returns a copy and leaves the record in place. A missing or invalid record is logged with the
// caller's message and answered with a default one, so callers always get something to read.
PurchaseTrackingData AnalyticsHelper::GetPurchaseTrackingData(Text errorMessage) {
    if (_purchaseTrackingData && _purchaseTrackingData->IsValid) return *_purchaseTrackingData;
    Platform::Console::LogError(errorMessage);
    return {};
}

void AnalyticsHelper::ResetPurchaseTrackingData() { _purchaseTrackingData.reset(); }

void AnalyticsHelper::TrackOpenStore() {
    // The event is sent even when no record was set; the error is logged and the default record's
    // values go out. A missing source becomes an empty string.
    auto record = GetPurchaseTrackingData("PurchaseTracking data not defined.");
    Zentrik::trackEvent("shop", static_cast<std::int32_t>(record.ActionInitiator), record.ActionSource.value_or(""),
                        std::string());
}

void AnalyticsHelper::TrackEnergyUnlimitedBuy(std::int32_t hours) {
    Zentrik::trackEvent("vip_energy", AnalyticsJson::Compact(Platform::JsonValue{{"hours", hours}}));
}

void AnalyticsHelper::TrackStoreScreenOpened(Text actionSource, ActionInitiator actionInitiator) {
    Zentrik::trackEvent("store_screen_open", PlayerLevelNumber(), static_cast<std::int32_t>(actionInitiator),
                        actionSource);
}

// Logging helpers.

void AnalyticsHelper::LogCurrencyOperation(std::int32_t type, std::int32_t total, std::int32_t diff,
                                           Text placement) {
    // The sign is added by hand to the magnitude: type 3, total 50, diff -20 and placement shop
    // read Currency track [Bucks: 50(-20) :: shop].
    LogMessage("Currency track [" + CurrencyName(type) + ": " + std::to_string(total) + "(" +
               (diff > 0 ? "+" : "-") + std::to_string(std::llabs(static_cast<std::int64_t>(diff))) + ") :: " +
               placement + "]");
}

// The prefix marks lines logged through these helpers; direct Console calls elsewhere in this
// class go without it.
void AnalyticsHelper::LogMessage(Text message) { Platform::Console::Log("[Analytics] " + message); }
void AnalyticsHelper::LogWarning(Text message) { Platform::Console::LogWarning("[Analytics] " + message); }
void AnalyticsHelper::LogError(Text message) { Platform::Console::LogError("[Analytics] " + message); }

}  // namespace Wendax::Analytics
