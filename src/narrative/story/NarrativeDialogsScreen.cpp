#include "narrative/story/NarrativeDialogsScreen.h"

#include <utility>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Game {

namespace {

std::unique_ptr<NarrativeDialogsScreen>& Shown() {
    static std::unique_ptr<NarrativeDialogsScreen> shown;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Narrative, [] { shown.reset(); });
    return shown;
}

}  // namespace

NarrativeDialogsScreen* NarrativeDialogsScreen::Current() { return Shown().get(); }

void NarrativeDialogsScreen::Open(std::shared_ptr<NarrativeActionDialogsStep> step) {
    if (auto* open = Current()) open->Close();
    Shown().reset(new NarrativeDialogsScreen(std::move(step)));
    Current()->ShowLine();
}

void NarrativeDialogsScreen::ShowLine() const {
    const auto* line = _step->GetCurrentDialogSettings();
    if (!line) return;
    Platform::Console::Log("Dialog: character " + std::to_string(static_cast<std::int32_t>(line->Character)) + ", pose " +
                           std::to_string(static_cast<std::int32_t>(line->AnimationType)) + ": " + line->Text);
    if (!line->AnalyticsEventName.empty()) Wendax::Analytics::AnalyticsHelper::TrackTutorialStep(line->AnalyticsEventName);
}

void NarrativeDialogsScreen::Next() {
    if (_step->IsLastDialog()) return Close();
    _step->SwitchToNextDialog();
    ShowLine();
}

void NarrativeDialogsScreen::Close() {
    auto owned = std::move(Shown());
    if (owned.get() != this) {
        Shown() = std::move(owned);
        return;
    }
    auto step = _step;
    owned.reset();
    step->Complete();
}

}  // namespace Game
