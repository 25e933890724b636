#pragma once
// The full-screen transition splash that covers scene changes, and the progress sink of the
// downloads and loads behind it.
//
// Sections: view data, the show and hide, the sink, the parts (progress bar, loading icon,
// error line, hints), scene set-up.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/IOperationProgress.h"
#include "game/SplashTransitionBackground.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"

namespace Game {

/// While shown it follows the reported stage: the progress bar while downloading, the loading
/// icon while loading, nothing otherwise, each with rotating hints beneath; an error line shows
/// apart from them. Every fade runs on unscaled time; the hint waits (3 s, 0.2 s) count game
/// time. A show or hide started while another runs replaces it: the replaced one stops where it
/// is and its callback runs at once, so nobody waiting on it is left hanging. Main thread.
class SplashTransition : public Platform::Component, public Wendax::Assets::IOperationProgress {
public:
    /// Seconds of every fade of the progress bar, loading icon, error line and hint text.
    static constexpr float DefaultDuration = 0.2f;
    static constexpr float HintShowSeconds = 3.0f;
    static constexpr float HintGapSeconds = 0.2f;

    enum class ViewStyle : std::int32_t { Auto = 0, Normal = 1, SpecialEvent = 2 };

    /// One look of the background.
    struct ViewData {
        std::shared_ptr<const Platform::Texture2D> _pattern;
        Platform::Vector2 _patternResolution{128, 128};
        SplashTransitionViewMode _viewMode = SplashTransitionViewMode::Texture;
        Platform::Color _color1;
        Platform::Color _color2;
        Platform::Color _color3;

        const std::shared_ptr<const Platform::Texture2D>& Pattern() const { return _pattern; }
        Platform::Vector2 PatternResolution() const { return _patternResolution; }
        SplashTransitionViewMode ViewMode() const { return _viewMode; }
        Platform::Color Color1() const { return _color1; }
        Platform::Color Color2() const { return _color2; }
        Platform::Color Color3() const { return _color3; }
    };

    SplashTransition() = default;
    SplashTransition(const SplashTransition& other);

    // --- show and hide ---
    /// Hidden: fades the background in after `preDelay`, waits `postDelay`, then calls back.
    /// Already visible: calls back at once.
    void Show(ViewStyle viewStyle, std::function<void()> callback, float preDelay, float postDelay);
    void Show(std::function<void()> callback, float preDelay, float postDelay) {
        Show(ViewStyle::Auto, std::move(callback), preDelay, postDelay);
    }
    /// Visible: hides the parts, fades the background out after `preDelay`, waits `postDelay`,
    /// disables it and calls back. Hidden: calls back at once.
    void Hide(std::function<void()> callback, float preDelay, float postDelay);
    /// Completes when the show has finished (at once when already visible). The token (else the
    /// global one) ends only the wait, with OperationCanceledException.
    Platform::Task<void> ShowAsync(ViewStyle viewStyle, float preDelay, float postDelay,
                                   std::optional<Platform::CancellationToken> cancellationToken = std::nullopt);
    Platform::Task<void> HideAsync(float preDelay, float postDelay,
                                   std::optional<Platform::CancellationToken> cancellationToken = std::nullopt);
    /// Set at the start of a show, cleared at the start of a hide.
    bool Visible() const { return _visible; }

    // --- the progress sink ---
    Wendax::Assets::OperationStage Stage() const override { return _stage; }
    /// Downloading shows the progress bar, Loading the loading icon, None and Unloading hide both.
    void SetStage(Wendax::Assets::OperationStage stage) override;
    Wendax::Assets::OperationStatus Status() const override { return _status; }
    void SetStatus(Wendax::Assets::OperationStatus status) override { _status = status; }
    /// Always none: the error is shown, not kept.
    std::exception_ptr Exception() const override { return nullptr; }
    /// None hides the error line; an error shows its localized message.
    void SetException(std::exception_ptr exception) override;
    float Progress() const override { return _progressValue; }
    /// Clamped to 0..1; drawn (bar fill and "P0" percentage) while the bar is visible.
    void SetProgress(float progress) override;
    std::int64_t TotalSize() const override { return _totalSize; }
    void SetTotalSize(std::int64_t size) override { _totalSize = size; }
    std::int64_t DownloadedSize() const override { return _downloadedSize; }
    void SetDownloadedSize(std::int64_t size) override { _downloadedSize = size; }

    // --- the parts ---
    /// Hides the progress bar, the loading icon and the error line, and stops the hints.
    void ResetState(bool animate);
    /// Progress −1, an empty bar and "0%".
    void ResetProgress();
    void ShowProgressBar(bool animate);
    void HideProgressBar(bool animate);
    void ShowLoadingIndicator(bool animate);
    void HideLoadingIndicator(bool animate);
    /// Without a key the text shows as it is; with one the key is shown, `text` standing in while
    /// localization is unavailable.
    void ShowError(const std::string& text, const std::string& localizationKey, bool animate);
    void HideError(bool animate);
    /// Starts the hint rotation (nothing while it runs; no hints without keys).
    void ShowRandomText();
    void HideRandomText();
    void SetViewStyle(ViewStyle style);
    void ApplyViewData(const ViewData& viewData);

    bool ProgressVisible() const { return _progressVisible; }
    bool LoadingIndicatorVisible() const { return _loadingIndicatorVisible; }
    bool ErrorVisible() const { return _errorVisible; }
    bool RandomTextRunning() const { return _randomTextRunning; }

    // --- scene set-up ---
    SplashTransitionBackground* Background() const { return _background.Get(); }
    Platform::CanvasGroup* ProgressGroup() const { return _progressCanvasGroup.Get(); }
    Platform::Image* ProgressBar() const { return _progressBar.Get(); }
    Platform::Text* ProgressPercent() const { return _progressPercent.Get(); }
    Platform::Image* LoadingIcon() const { return _loadingIcon.Get(); }
    Platform::CanvasGroup* ErrorGroup() const { return _errorCanvasGroup.Get(); }
    Platform::Text* ErrorText() const { return _error.Get(); }
    Platform::Text* RandomText() const { return _randomText.Get(); }
    Wendax::Localization::LocalizedTextModule* LocalizedRandomText() const { return _localizedRandomText.Get(); }
    Wendax::Localization::LocalizedTextModule* LocalizedError() const { return _localizedError.Get(); }
    float FadeDuration() const { return _fadeDuration; }
    void SetFadeDuration(float seconds) { _fadeDuration = seconds; }
    void SetRandomTextKeys(std::vector<std::string> keys) { _randomTextKeys = std::move(keys); }
    const std::vector<std::string>& RandomTextKeys() const { return _randomTextKeys; }
    void SetNormalView(ViewData view) { _normalView = std::move(view); }
    void SetSpecialEventView(ViewData view) { _specialEventView = std::move(view); }
    /// A complete splash under `root`: background, progress bar with percentage, loading icon,
    /// error line and hint text with their localization, the normal and special-event looks.
    static SplashTransition& Build(Platform::GameObject& root);

protected:
    void Awake() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SplashTransition>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void StartShow(ViewStyle style, std::function<void()> callback, float preDelay, float postDelay);
    void StartHide(std::function<void()> callback, float preDelay, float postDelay);
    /// Runs the sequence in place of a running one, whose callback then runs.
    void Replace(Platform::Tweening::Sequence sequence, std::function<void()> callback);
    Platform::Task<void> WaitForSequence(std::optional<Platform::CancellationToken> token);
    /// A part (canvas group or graphic) to alpha 1 and active, or faded out and then inactive.
    template <class Part>
    void ShowPart(Part* part, bool animate);
    template <class Part>
    void HidePart(Part* part, bool animate);
    void NextHint();
    void StopHints();

    Platform::ObjectRef<Platform::CanvasGroup> _rootCanvasGroup;
    Platform::ObjectRef<SplashTransitionBackground> _background;
    float _fadeDuration = 0.5f;
    Platform::ObjectRef<Platform::CanvasGroup> _progressCanvasGroup;
    Platform::ObjectRef<Platform::Image> _progressBar;
    Platform::ObjectRef<Platform::Text> _progressPercent;
    Platform::ObjectRef<Platform::Image> _loadingIcon;
    Platform::ObjectRef<Platform::CanvasGroup> _errorCanvasGroup;
    Platform::ObjectRef<Platform::Text> _error;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _localizedError;
    Platform::ObjectRef<Platform::Text> _randomText;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _localizedRandomText;
    std::vector<std::string> _randomTextKeys;
    ViewData _normalView;
    ViewData _specialEventView;

    bool _visible = false;
    Wendax::Assets::OperationStatus _status = Wendax::Assets::OperationStatus::None;
    std::int64_t _totalSize = 0;
    std::int64_t _downloadedSize = 0;
    Wendax::Assets::OperationStage _stage = Wendax::Assets::OperationStage::None;
    float _progressValue = -1;
    bool _progressVisible = false;
    bool _loadingIndicatorVisible = false;
    bool _errorVisible = false;
    bool _randomTextRunning = false;
    std::size_t _randomTextIndex = 0;
    Platform::Tweening::Sequence _sequence;
    std::function<void()> _sequenceCallback;
};

}  // namespace Game
