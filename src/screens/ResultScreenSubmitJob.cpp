/*
 * Runs the contest submission from the photo to the end of the stage. Initialize must come first,
 * because it stores the input and the photo that Show, SubmitJob and Submitted read later. A click
 * reaches SubmitJob, whose routine polls a shared task and passes the returned id to Submitted, or
 * logs the failure and hides. A finished submission ends in Hide, either directly or through the
 * popup's callback. _submitting covers just the wait for the task.
 */
#include "screens/ResultScreenSubmitJob.h"

#include <memory>
#include <utility>

#include "app/ServiceSingleton.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/DateTime.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/GalleryUtils.h"
#include "screens/NoInternetConnectionPopup.h"
#include "screens/ResultScreenLinks.h"
#include "services/localization/LocalizationService.h"
#include "services/time/IDateTimeService.h"
#include "state/GameSaveData.h"
#include "ui/kit/WenButton.h"

namespace Game {

namespace {

// UTC ticks for the record's TimeCreated. The time service is preferred, and the device clock
// fills in when there is no such service.
std::int64_t NetworkTicksNow() {
    if (auto* clock = Vornis::ServiceNullableSingleton<Wendax::Timing::IDateTimeService>::Instance()) return clock->UtcNow().Ticks();
    return Platform::DateTime::UtcNow().Ticks();
}

// Until localization is ready the key itself is returned, so the popup shows the raw key instead
// of an empty text.
std::string Localized(const char* key) {
    auto& localization = Wendax::Localization::LocalizationService::Instance();
    return localization.IsReady() ? localization.GetLocalizedString(key) : std::string(key);
}

}  // namespace

ResultScreenSubmitJob::ResultScreenSubmitJob() = default;
ResultScreenSubmitJob::~ResultScreenSubmitJob() = default;

void ResultScreenSubmitJob::Awake() {
    if (auto* submit = _submitButton.Get()) {
        // The handler tests an ObjectRef at each click, so a click that arrives after the stage is
        // gone does nothing.
        Platform::ObjectRef<ResultScreenSubmitJob> self(this);
        _submitClick = submit->OnClick().Subscribe([self] {
            if (self) self->SubmitJob();
        });
    }
}

void ResultScreenSubmitJob::Initialize(const ResultScreenInput& parameters, Platform::Canvas& canvas) {
    _parameters = parameters;
    _canvas = &canvas;
    // Cleared first because the save below may yield nothing; a photo left from an earlier
    // Initialize would then be previewed and submitted with this room.
    _screenshotData.reset();
    const auto& picture = parameters.LevelViewAfter;
    if (auto saved = GalleryUtils::SaveScreenshotCompressed(picture ? picture->GetTexture() : nullptr, true))
        _screenshotData = UserDesignScreenshotData{saved->Path, static_cast<std::int32_t>(saved->TextureFormat),
                                                   saved->Texture->Width(), saved->Texture->Height()};
    GetGameObject().SetActive(false);
}

void ResultScreenSubmitJob::Show(float delay) {
    // Interaction stays off until the button's tween completes, and SubmitJob drops clicks before
    // that. With a delay of 0.5 the caption starts at 0.6, the description at 0.7 and the button
    // at 0.8, so clicks count from 0.8 + Duration.
    SetInteractable(false);
    SetBusy(false);
    GetGameObject().SetActive(true);
    if (auto* caption = _caption.Get()) DoShow(caption->GetTransform(), Duration, delay + 0.1f);
    if (auto* description = _description.Get()) DoShow(description->GetTransform(), Duration, delay + 0.2f);
    if (auto* submit = _submitButton.Get())
        DoShow(submit->GetTransform(), Duration, delay + 0.3f).OnComplete([this] { SetInteractable(true); });
    auto* links = ResultScreenLinks::Current();
    if (links && _screenshotData) links->ShowScreenshotPreview(*_screenshotData);
}

void ResultScreenSubmitJob::SetBusy(bool busy) {
    if (auto* icon = _icon.Get()) icon->GetGameObject().SetActive(!busy);
    if (auto* loading = _loading.Get()) loading->GetGameObject().SetActive(busy);
}

void ResultScreenSubmitJob::SubmitJob() {
    // One click starts one upload: a running submission, a hide under way or a stage that is not
    // interactable drops the click, and interaction goes off before anything else happens.
    if (_submitting || isHiding || !Interactable()) return;
    SetInteractable(false);
    auto* links = ResultScreenLinks::Current();
    if (!_parameters.LiveOpsEvent || !_parameters.LiveOpsRoomDesign || !links) {
        // A vote reward comes without a contest: there is nothing to upload or record.
        Platform::Console::Log("ResultScreen SubmitJob: no contest room to submit; nothing is uploaded or recorded.");
        Hide();
        return;
    }
    _submitting = true;
    SetBusy(true);
    // The routine outlives this call, so it shares ownership of the task. Without a photo an empty
    // screenshot record is passed.
    auto task = std::make_shared<Platform::Task<std::string>>(links->SubmitRoomForVotingAsync(
        _parameters.LiveOpsEvent, _parameters.LiveOpsRoomDesign, _screenshotData.value_or(UserDesignScreenshotData{})));
    // Returning true asks for another step and false ends the routine. _submitting is cleared
    // before the outcome is handled, so the back button is no longer held during the popup or the
    // hide.
    StartRoutine([this, task] {
        if (!task->IsCompleted()) return true;
        _submitting = false;
        if (task->IsCompletedSuccessfully()) {
            Submitted(task->Result());
        } else {
            Platform::Console::LogError("ResultScreen SubmitJob: the submission failed: " +
                                        (task->IsFaulted() ? Platform::FullText(task->Exception()) : std::string("cancelled")));
            SetBusy(false);
            Hide();
        }
        return false;
    });
}

// Relies on SubmitJob having checked LiveOpsEvent, which is dereferenced here. The record is
// written before the connection is tested, so an offline submission is recorded too.
void ResultScreenSubmitJob::Submitted(const std::string& designServerId) {
    Platform::Console::Log("Save completed event: " + designServerId);
    if (auto* save = GameSaveData::Instance()) {
        LiveOpsCompletedEventData record;
        record.DesignServerID = designServerId;
        record.RoomName = _parameters.LiveOpsEvent->roomName;
        record.Screenshot = _screenshotData;
        record.TimeCreated = NetworkTicksNow();
        save->LiveOps.AddCompletedEventData(std::move(record));
    }
    SetBusy(false);
    auto* links = ResultScreenLinks::Current();
    if (links && links->IsInternetReachable()) {
        Hide();
        return;
    }
    // Offline the design stays on the device; the stage ends once the player has read the notice.
    Platform::ObjectRef<ResultScreenSubmitJob> self(this);
    NoInternetConnectionPopup::Open({Localized(NoInternetConnectionKey)}, [self] {
        if (self) self->Hide();
    });
}

void ResultScreenSubmitJob::Hide() {
    // A refused BeginHide leaves everything untouched, so a repeated Hide does not restart the
    // tweens. KillTweens has to precede the DoHide calls, or it would stop the hide as well.
    if (!BeginHide()) return;
    SetInteractable(false);
    KillTweens();
    if (auto* description = _description.Get()) DoHide(description->GetTransform(), Duration, 0);
    if (auto* submit = _submitButton.Get()) DoHide(submit->GetTransform(), Duration, 0);
    // This stage never raises the HUD's panels.
    HideLastThenComplete(_caption.Get(), nullptr);
}

}  // namespace Game
