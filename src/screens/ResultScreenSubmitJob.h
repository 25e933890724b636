#pragma once
// The result screen's stage of a design-contest room: it keeps a picture of the finished room,
// shows it in the contest's preview, and on submit hands the room design to the contests for
// upload and voting and records the submitted contest in the player save.
#include <optional>

#include "platform/runtime/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/ResultScreenStageBase.h"
#include "state/UserDesignScreenshotData.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// Runs when the input's stages name it. Shown (not interactable) -> ready (submit button in) ->
/// submitting (busy, not interactable; the back button waits) -> waiting for the no-internet
/// popup (offline only) -> hiding -> completed. Main thread.
class ResultScreenSubmitJob final : public ResultScreenStageBase {
public:
    static constexpr const char* NoInternetConnectionKey = "liveops_submit_no_internet_connection_key";

    ResultScreenSubmitJob();
    ~ResultScreenSubmitJob() override;

    ResultScreenStageType StageType() const override { return ResultScreenStageType::SubmitJob; }
    /// Stores the input's after-picture as a compressed photo (whether or not the player submits);
    /// no picture, no photo.
    void Initialize(const ResultScreenInput& parameters, Platform::Canvas& canvas) override;
    /// Caption at delay + 0.1, description at + 0.2, submit button at + 0.3 (interactable once it
    /// is in); opens the preview of the photo.
    void Show(float delay) override;
    void Hide() override;
    bool HoldsBackButton() const override { return _submitting; }

    /// The submit button: starts the submission routine, stepped once a frame by the stage.
    void SubmitJob();
    bool IsSubmitting() const { return _submitting; }
    const std::optional<UserDesignScreenshotData>& ScreenshotData() const { return _screenshotData; }

    Platform::ObjectRef<Platform::RectTransform> _caption;
    Platform::ObjectRef<Platform::RectTransform> _description;
    /// The busy indicator, shown while submitting in place of the button's icon.
    Platform::ObjectRef<Platform::RectTransform> _loading;
    Platform::ObjectRef<Platform::RectTransform> _icon;
    Platform::ObjectRef<Wendax::UI::WenButton> _submitButton;

protected:
    void Awake() override;

private:
    void SetBusy(bool busy);
    /// Once the contests answered: the record, then the end of the stage (after the no-internet
    /// popup when offline).
    void Submitted(const std::string& designServerId);

    ResultScreenInput _parameters;
    Platform::ObjectRef<Platform::Canvas> _canvas;
    std::optional<UserDesignScreenshotData> _screenshotData;
    bool _submitting = false;
    Platform::Subscription _submitClick;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ResultScreenSubmitJob, "Game.ResultScreenSubmitJob")
