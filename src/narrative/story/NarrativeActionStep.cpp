/*
 * Provides the common life of a narrative step and the step that plays dialogs. Start locks the
 * inputs and Complete unlocks them, records the progress and tells the owner, so each started step
 * has to reach Complete on every path. MapOrComplete and Run take care of that when the map or the
 * component that runs waits is absent. The dialogs step hands itself to the dialogs screen and
 * offers it an index that moves over the dialogs, skipping those that do not apply at the moment.
 */
#include "narrative/story/NarrativeActionStep.h"

#include <utility>

#include "narrative/story/NarrativeEnvironment.h"
#include "map/InputsHelper.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

// Lets the constructor reject a null pointer inside its initializer list, before the settings are
// used.
const NarrativeActionStepSettings& Required(const NarrativeActionStepSettings* settings) {
    if (!settings) throw Platform::ArgumentNullException("stepSettings");
    return *settings;
}

}  // namespace

NarrativeActionStep::NarrativeActionStep(const NarrativeActionStepSettings* stepSettings, NarrativeActionStepDataPtr data)
    : _settings(Required(stepSettings)), _data(std::move(data)) {}

// Stops the waits so that none resumes on a destroyed step.
NarrativeActionStep::~NarrativeActionStep() { _routine.Stop(); }

std::string NarrativeActionStep::Name() const {
    // Indexed by the numeric step type, so the entries must stay in the order of the enum's
    // values. Type 1 with the object id "h1" reads "step Dialog (h1)". A value past the table,
    // such as 23, is shown as its number, and a negative one becomes a huge index and takes the
    // same path.
    static constexpr const char* kinds[] = {"None", "Dialog", "MainCharacterArrival", "MapObjectPinClick", "ShowHUDElements",
                                            "PreRecyclingTutorial", "RecyclingTutorial", "UnlockMapObject",
                                            "RenovateMapObjectTutorial", "UnlockMission", "PurchaseHouse", "PreviewPurchasedHouse",
                                            "PurchaseHouseTutorial", "ExpandMapTutorial", "ReconstructMapObject",
                                            "AnimatedUnlockMapObject", "StartLevel", "HideHUDElements", "PlayButtonTutorial",
                                            "UnlockRecyclingObject", "LoadRecyclingResources", "ClaimRecyclingTools",
                                            "NextRecyclingOrder"};
    const auto kind = static_cast<std::size_t>(_settings.StepType);
    auto name = std::string("step ") + (kind < std::size(kinds) ? kinds[kind] : std::to_string(kind).c_str());
    if (!_settings.StepObjectId.empty()) name += " (" + _settings.StepObjectId + ")";
    return name;
}

NarrativeEnvironment& NarrativeActionStep::Environment() { return NarrativeEnvironment::Current(); }

// Derived steps call this first and then open whatever input they need. The analytics event is
// sent at the start, so a step resumed in a later run sends it again.
void NarrativeActionStep::Start() {
    InputsHelper::SetInputsEnabled(InputType::All, false);
    if (!_settings.AnalyticsEventName.empty()) Wendax::Analytics::AnalyticsHelper::TrackTutorialStep(_settings.AnalyticsEventName);
}

void NarrativeActionStep::Complete() {
    // A step that ends early (a missing target) ends its waits too.
    _routine.Stop();
    // The unlock and the saved flag come before the event, because the listener may start the next
    // step inside Raise. That step locks the inputs again, and an unlock after Raise would undo
    // its lock.
    InputsHelper::SetInputsEnabled(InputType::All, true);
    if (_data) _data->IsCompleted = true;
    _completed.Raise(*this);
}

// A null result means the step has already completed, and the next one may already be running; the
// caller should return at once.
INarrativeMap* NarrativeActionStep::MapOrComplete() {
    if (auto* map = Environment().GetMap()) return map;
    Platform::Console::LogWarning("Narrative " + Name() + ": no map screen is shown; the step completes.");
    Complete();
    return nullptr;
}

void NarrativeActionStep::Run(NarrativeRoutine routine) {
    // The routine is stored in the step before it starts, so that Complete and the destructor can
    // stop it.
    _routine = std::move(routine);
    if (_routine.Start(Environment().GetHost())) return;
    Platform::Console::LogWarning("Narrative " + Name() + ": no component runs its waits; the step completes.");
    Complete();
}

void NarrativeActionDialogsStep::Start() {
    NarrativeActionStep::Start();
    if (Settings().Dialogs.empty()) return Complete();
    // Undoes the base Start's lock before the screen is opened, so the dialogs play with inputs
    // enabled.
    InputsHelper::SetInputsEnabled(InputType::All, true);
    auto& open = Environment().OpenDialogs;
    if (!open) {
        Platform::Console::LogWarning("Narrative dialogs: no dialogs screen; the step completes.");
        return Complete();
    }
    // The screen receives shared ownership of the step, which requires that the step itself was
    // created under a shared pointer.
    open(std::static_pointer_cast<NarrativeActionDialogsStep>(shared_from_this()));
}

// An index outside the list, negative included, gives null.
const NarrativeDialogSettings* NarrativeActionDialogsStep::GetCurrentDialogSettings() const {
    const auto& dialogs = Settings().Dialogs;
    if (_activeDialogIndex < 0 || static_cast<std::size_t>(_activeDialogIndex) >= dialogs.size()) return nullptr;
    return &dialogs[static_cast<std::size_t>(_activeDialogIndex)];
}

// Moves to the next available dialog: from 0, with dialog 1 unavailable, it goes to 2. If none is
// left, the index still ends on the last dialog, available or not, so IsLastDialog has to be asked
// first.
void NarrativeActionDialogsStep::SwitchToNextDialog() {
    const auto count = static_cast<std::int32_t>(Settings().Dialogs.size());
    while (_activeDialogIndex < count - 1) {
        ++_activeDialogIndex;
        if (IsDialogAvailable(_activeDialogIndex)) return;
    }
}

bool NarrativeActionDialogsStep::IsDialogAvailable(std::int32_t dialogIndex) const {
    const auto& dialogs = Settings().Dialogs;
    if (dialogIndex < 0 || static_cast<std::size_t>(dialogIndex) >= dialogs.size()) return false;
    const auto& dialog = dialogs[static_cast<std::size_t>(dialogIndex)];
    // Only a currency reward of this dialog type depends on the balance; any other dialog inside
    // the list is available.
    if (dialog.DialogType != NarrativeDialogType::NotEnoughCurrencyReward || !dialog.Reward ||
        dialog.Reward->RewardType() != EntityType::Resource)
        return true;
    // As the reward's entity reads its id: a name of no currency grants gems.
    const auto currency = CurrencyInfo::ParseDefined(dialog.Reward->Id()).value_or(Currency::Gems);
    const auto* save = Environment().GetSave();
    // Without a save the balance counts as zero.
    const std::int32_t held = save ? save->GetCurrency(currency) : 0;
    // For a reward of 50, the dialog shows at a balance of 49 and is skipped at 50.
    return held < dialog.Reward->Value();
}

// Looks ahead without moving the index. Availability follows the current balance, so the answer
// can change when currency is granted or spent between two calls.
bool NarrativeActionDialogsStep::IsLastDialog() const {
    const auto count = static_cast<std::int32_t>(Settings().Dialogs.size());
    if (_activeDialogIndex >= count) return true;
    for (auto i = _activeDialogIndex + 1; i < count; ++i)
        if (IsDialogAvailable(i)) return false;
    return true;
}

}  // namespace Game
