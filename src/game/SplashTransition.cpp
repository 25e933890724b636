/*
 * Fades a cover over the screen and back, and shows loading progress, errors and rotating hints on
 * it. A show or hide builds one tween sequence, and Replace makes it the current one and sees that
 * the callback of an interrupted sequence still runs. SetStage, SetProgress and SetException drive
 * the parts between those calls. A flag for each part makes repeated show and hide requests cheap,
 * so the flags must change together with the parts. Delayed steps hold object references rather
 * than raw pointers, because the objects may be gone when they run.
 */
#include "game/SplashTransition.h"

#include <algorithm>
#include <utility>

#include "app/EngineCancellationTokenSource.h"
#include "assets/AddressableHelper.h"
#include "framework/Random.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/culture/NumberFormatter.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "ui/kit/TweenPresets.h"

namespace Game {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using Wendax::Assets::OperationStage;
using Wendax::UI::TweenPresets;

namespace {

// Waits for the sequence to become inactive instead of for a callback. The handle is held by
// value, so a later change of _sequence does not alter which sequence is awaited.
Platform::Task<void> WaitForEnd(Platform::Tweening::Sequence sequence, Platform::CancellationToken token) {
    auto ended = [sequence] { return !sequence.IsActive(); };
    co_await Platform::WaitUntil(ended, token);
}

// Accepts null because the fade-out completion in HidePart passes a reference that may have
// expired.
void SetActive(Platform::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

// Copies the references and the set-up only. The running sequence, its callback and the visibility
// flags are left at their defaults, so a copy never completes a transition of its source.
SplashTransition::SplashTransition(const SplashTransition& other)
    : Component(other),
      _rootCanvasGroup(other._rootCanvasGroup),
      _background(other._background),
      _fadeDuration(other._fadeDuration),
      _progressCanvasGroup(other._progressCanvasGroup),
      _progressBar(other._progressBar),
      _progressPercent(other._progressPercent),
      _loadingIcon(other._loadingIcon),
      _errorCanvasGroup(other._errorCanvasGroup),
      _error(other._error),
      _localizedError(other._localizedError),
      _randomText(other._randomText),
      _localizedRandomText(other._localizedRandomText),
      _randomTextKeys(other._randomTextKeys),
      _normalView(other._normalView),
      _specialEventView(other._specialEventView) {}

// Covers each object reference taken over by the copy constructor. A new one must be added in both
// places, or the copy would go on driving the object of its source.
void SplashTransition::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_rootCanvasGroup);
    remap.Remap(_background);
    remap.Remap(_progressCanvasGroup);
    remap.Remap(_progressBar);
    remap.Remap(_progressPercent);
    remap.Remap(_loadingIcon);
    remap.Remap(_errorCanvasGroup);
    remap.Remap(_error);
    remap.Remap(_localizedError);
    remap.Remap(_randomText);
    remap.Remap(_localizedRandomText);
}

void SplashTransition::Awake() {
    // The background stays disabled until the sequence of a show enables it.
    if (auto* background = _background.Get()) background->SetEnabled(false);
    // Marked as shown so that the reset really hides them.
    _progressVisible = _loadingIndicatorVisible = _errorVisible = true;
    // Without animation the parts get alpha 0 and become inactive at once, so nothing flashes up
    // on the first frame.
    ResetState(false);
    ResetProgress();
}

void SplashTransition::OnDestroy() {
    // Stops what was started with this component as its target, including the show or hide
    // sequence; a callback still waiting in that sequence is not run.
    Tweens::Kill(this);
    for (const void* part : {static_cast<const void*>(_progressCanvasGroup.Get()),
                             static_cast<const void*>(_loadingIcon.Get()),
                             static_cast<const void*>(_errorCanvasGroup.Get()), static_cast<const void*>(_randomText.Get())})
        if (part) Tweens::Kill(part);
}

// --- show and hide ---------------------------------------------------------------------------

void SplashTransition::Show(ViewStyle viewStyle, std::function<void()> callback, float preDelay, float postDelay) {
    if (!_visible) {
        StartShow(viewStyle, std::move(callback), preDelay, postDelay);
        return;
    }
    // Already shown or on its way: the callback runs at once, without waiting for a fade in
    // progress, and the style and delays are ignored.
    if (callback) callback();
}

void SplashTransition::Hide(std::function<void()> callback, float preDelay, float postDelay) {
    if (_visible) {
        StartHide(std::move(callback), preDelay, postDelay);
        return;
    }
    if (callback) callback();
}

Platform::Task<void> SplashTransition::ShowAsync(ViewStyle viewStyle, float preDelay, float postDelay,
                                                 std::optional<Platform::CancellationToken> cancellationToken) {
    // _visible is set when a show starts, not when it ends. A second call during the fade
    // therefore gets a completed task although the cover is still fading in.
    if (_visible) return Platform::CompletedTask();
    StartShow(viewStyle, nullptr, preDelay, postDelay);
    return WaitForSequence(cancellationToken);
}

Platform::Task<void> SplashTransition::HideAsync(float preDelay, float postDelay,
                                                 std::optional<Platform::CancellationToken> cancellationToken) {
    if (!_visible) return Platform::CompletedTask();
    StartHide(nullptr, preDelay, postDelay);
    return WaitForSequence(cancellationToken);
}

Platform::Task<void> SplashTransition::WaitForSequence(std::optional<Platform::CancellationToken> token) {
    // Must follow StartShow or StartHide, which put the sequence in _sequence. Without a token of
    // the caller's, the engine-wide one ends the wait.
    return WaitForEnd(_sequence, token ? *token : Vornis::Threading::EngineCancellationTokenSource::GlobalToken());
}

void SplashTransition::StartShow(ViewStyle style, std::function<void()> callback, float preDelay, float postDelay) {
    _visible = true;
    // The parts are hidden at once here, unlike in StartHide, so leftovers of an earlier operation
    // do not fade out over the new cover.
    ResetState(false);
    ResetProgress();
    // The operations report a stage only when it differs from ours: a stale one would keep a new
    // operation's part from showing.
    _stage = OperationStage::None;
    SetViewStyle(style);
    Platform::ObjectRef<SplashTransitionBackground> background = _background;
    auto sequence = Tweens::CreateSequence();
    sequence.AppendInterval(preDelay);
    // The background is enabled only after preDelay, so the screen stays uncovered until then. Its
    // fade is set to 0 first, or it could appear at the strength left from an earlier transition.
    sequence.AppendCallback([background] {
        if (auto* b = background.Get()) {
            b->SetFade(0);
            b->SetEnabled(true);
        }
    });
    // Without a background an interval of the same length stands in, so the timing does not
    // change: with preDelay 0.5, _fadeDuration 0.25 and postDelay 0.25 the callback runs after 1
    // second either way.
    if (auto* b = background.Get())
        sequence.Append(b->DOFade(1, _fadeDuration).SetEase(Ease::OutSine));
    else
        sequence.AppendInterval(_fadeDuration);
    sequence.AppendInterval(postDelay);
    Replace(sequence, std::move(callback));
}

void SplashTransition::StartHide(std::function<void()> callback, float preDelay, float postDelay) {
    _visible = false;
    // The parts start fading now, while the background waits for preDelay.
    ResetState(true);
    Platform::ObjectRef<SplashTransitionBackground> background = _background;
    auto sequence = Tweens::CreateSequence();
    sequence.AppendInterval(preDelay);
    if (auto* b = background.Get())
        sequence.Append(b->DOFade(0, _fadeDuration).SetEase(Ease::InSine));
    else
        sequence.AppendInterval(_fadeDuration);
    sequence.AppendInterval(postDelay);
    // Disabled only after the fade and postDelay. Replace appends the caller's callback behind
    // this step, so that callback finds the background already off.
    sequence.AppendCallback([background] {
        if (auto* b = background.Get()) b->SetEnabled(false);
    });
    Replace(sequence, std::move(callback));
}

// Makes the given sequence the current one. If Hide with callback B interrupts a Show with
// callback A, A runs before Hide returns and B runs when the fade-out has ended.
void SplashTransition::Replace(Platform::Tweening::Sequence sequence, std::function<void()> callback) {
    std::function<void()> replaced;
    // A sequence that ran to its end has already handed out its callback, so only an active one
    // leaves a callback to collect.
    if (_sequence.IsActive()) {
        _sequence.Kill();
        replaced = std::exchange(_sequenceCallback, {});
    }
    _sequenceCallback = std::move(callback);
    Platform::ObjectRef<SplashTransition> self(this);
    sequence.AppendCallback([self] {
        auto* splash = self.Get();
        if (!splash) return;
        // The member is emptied before the call, so the callback runs once and may itself start a
        // show or hide that stores a new callback.
        if (auto done = std::exchange(splash->_sequenceCallback, {})) done();
    });
    // The target lets the Kill(this) in OnDestroy stop the sequence.
    sequence.SetUpdate(true).SetTarget(this);
    _sequence = sequence;
    // Runs last, when the new sequence and callback are in place: the replaced callback may call
    // Show or Hide again, and that call must find the current state.
    if (replaced) replaced();
}

// --- the progress sink -----------------------------------------------------------------------

void SplashTransition::SetStage(OperationStage stage) {
    // Recorded even when the parts do not change, since the operations compare their stage with
    // this one.
    _stage = stage;
    switch (stage) {
        // The bar and the loading icon exclude each other: showing one hides the other, so a
        // change from Downloading to Loading needs no extra step.
        case OperationStage::Downloading: ShowProgressBar(true); break;
        case OperationStage::Loading: ShowLoadingIndicator(true); break;
        case OperationStage::None:
        case OperationStage::Unloading:
            HideProgressBar(true);
            HideLoadingIndicator(true);
            break;
    }
}

void SplashTransition::SetException(std::exception_ptr exception) {
    // A null exception means that the error is over.
    if (!exception) {
        HideError(true);
        return;
    }
    const auto [text, key] = AddressableHelper::GetLocalizedExceptionMessage(exception);
    ShowError(text, key, true);
}

void SplashTransition::SetProgress(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Compared after clamping, so reports of 1.2 and then 1.5 both count as 1 and the second
    // changes nothing.
    if (progress == _progressValue) return;
    _progressValue = progress;
    // While the bar is hidden the value is stored but not drawn.
    if (!_progressVisible) return;
    if (auto* bar = _progressBar.Get()) bar->SetFillAmount(progress);
    // P0 turns the fraction into a whole percentage in the current culture's style: 0.42 is shown
    // as 42 with that culture's percent sign and spacing.
    if (auto* percent = _progressPercent.Get())
        percent->SetText(Platform::NumberFormatter::FormatSingle(progress, "P0",
                                                                 Platform::CultureCatalog::CurrentCulture().Data()));
}

// --- the parts -------------------------------------------------------------------------------

void SplashTransition::ResetState(bool animate) {
    HideProgressBar(animate);
    HideLoadingIndicator(animate);
    HideError(animate);
    // Takes no animate flag: a running hint fades out even when the other parts are hidden at
    // once.
    HideRandomText();
}

void SplashTransition::ResetProgress() {
    // Lies outside the range 0 to 1 of clamped values, so the first report counts as a change even
    // when it is 0.
    _progressValue = -1;
    if (auto* bar = _progressBar.Get()) bar->SetFillAmount(0);
    if (auto* percent = _progressPercent.Get()) percent->SetText("0%");
}

namespace {

// The two overloads let ShowPart and HidePart treat a canvas group and a single graphic alike; for
// a graphic only the alpha of its colour changes.
void SetAlpha(Platform::CanvasGroup& group, float alpha) { group.SetAlpha(alpha); }
void SetAlpha(Platform::Graphic& graphic, float alpha) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); }

}  // namespace

// Activates the part before its alpha is raised, as an inactive object would not be seen fading.
// An unassigned part is skipped, though the caller's flag still changes.
template <class Part>
void SplashTransition::ShowPart(Part* part, bool animate) {
    if (!part) return;
    Tweens::Kill(part);
    SetActive(part, true);
    if (animate)
        TweenPresets::DOFade(*part, 1, DefaultDuration).SetEase(Ease::OutSine).SetTarget(this);
    else
        SetAlpha(*part, 1);
}

// With animation the object stays active until the fade completes, because deactivating it earlier
// would cut the fade short.
template <class Part>
void SplashTransition::HidePart(Part* part, bool animate) {
    if (!part) return;
    Tweens::Kill(part);
    if (!animate) {
        SetAlpha(*part, 0);
        SetActive(part, false);
        return;
    }
    Platform::ObjectRef<Part> ref(part);
    TweenPresets::DOFade(*part, 0, DefaultDuration)
        .SetEase(Ease::InSine)
        .SetTarget(this)
        .OnComplete([ref] { SetActive(ref.Get(), false); });
}

void SplashTransition::ShowProgressBar(bool animate) {
    if (_progressVisible) return;
    _progressVisible = true;
    // Must come before ShowRandomText: hiding the icon also stops the hints, and in the other
    // order it would stop the rotation just started.
    HideLoadingIndicator(animate);
    ShowRandomText();
    ShowPart(_progressCanvasGroup.Get(), animate);
}

void SplashTransition::HideProgressBar(bool animate) {
    if (!_progressVisible) return;
    _progressVisible = false;
    HideRandomText();
    HidePart(_progressCanvasGroup.Get(), animate);
}

void SplashTransition::ShowLoadingIndicator(bool animate) {
    if (_loadingIndicatorVisible) return;
    _loadingIndicatorVisible = true;
    // Before ShowRandomText for the same reason as in ShowProgressBar. A switch between the two
    // parts thus starts the hints again from a newly drawn one.
    HideProgressBar(animate);
    ShowRandomText();
    ShowPart(_loadingIcon.Get(), animate);
}

void SplashTransition::HideLoadingIndicator(bool animate) {
    if (!_loadingIndicatorVisible) return;
    _loadingIndicatorVisible = false;
    HideRandomText();
    HidePart(_loadingIcon.Get(), animate);
}

void SplashTransition::ShowError(const std::string& text, const std::string& localizationKey, bool animate) {
    // An error already on screen is removed at once, so the new text fades in from alpha 0 instead
    // of changing in full view.
    if (_errorVisible) HideError(false);
    _errorVisible = true;
    if (auto* localized = _localizedError.Get()) {
        // An empty key means there is only plain text to show. With a key, the custom text of an
        // earlier error is removed first so that the key decides what is shown.
        if (localizationKey.empty()) {
            localized->SetCustomText(text, false);
        } else {
            localized->RemoveCustomText(false);
            localized->SetKey(localizationKey, text, false);
        }
    } else if (auto* error = _error.Get()) {
        error->SetText(text);
    }
    ShowPart(_errorCanvasGroup.Get(), animate);
}

void SplashTransition::HideError(bool animate) {
    if (!_errorVisible) return;
    _errorVisible = false;
    HidePart(_errorCanvasGroup.Get(), animate);
}

void SplashTransition::ShowRandomText() {
    if (_randomTextRunning) return;
    auto* text = _randomText.Get();
    // Without keys there is nothing to rotate: no hint rather than a failing rotation.
    if (!text || _randomTextKeys.empty()) return;
    Tweens::Kill(text);
    SetActive(text, true);
    // Set before NextHint, which returns at once while the rotation is not marked as running.
    _randomTextRunning = true;
    // A random start varies the first hint; from there the keys follow in list order.
    _randomTextIndex = static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(_randomTextKeys.size())));
    NextHint();
}

// One turn of the hint loop: set the text, fade in, hold for HintShowSeconds, fade out, wait for
// HintGapSeconds, advance the index and call this method again. The loop has no other end than the
// check below.
void SplashTransition::NextHint() {
    auto* text = _randomText.Get();
    if (!_randomTextRunning || !text || _randomTextKeys.empty()) return;
    // Wraps the index that the previous turn advanced: with three keys, 2 becomes 3 and then 0, so
    // the first key follows the last.
    _randomTextIndex %= _randomTextKeys.size();
    const std::string& key = _randomTextKeys[_randomTextIndex];
    if (auto* localized = _localizedRandomText.Get())
        localized->SetKey(key, true);
    else
        text->SetText(key);
    Platform::ObjectRef<SplashTransition> self(this);
    // The member's address serves purely as an id for the delayed calls. It differs from this, so
    // HideRandomText can cancel them without killing the cover's sequence or the fades of other
    // parts.
    const void* rotation = &_randomTextIndex;
    auto afterShown = [self, rotation] {
        Tweens::DelayedCall(HintShowSeconds, [self, rotation] {
            auto* splash = self.Get();
            // Looked up again after the delay, since the splash or its text may have been
            // destroyed; the rotation then simply ends.
            auto* hint = splash ? splash->_randomText.Get() : nullptr;
            if (!hint) return;
            TweenPresets::DOFade(*hint, 0, DefaultDuration)
                .SetEase(Ease::InSine)
                .SetTarget(splash)
                .OnComplete([self, rotation] {
                    Tweens::DelayedCall(HintGapSeconds, [self] {
                        if (auto* s = self.Get()) {
                            ++s->_randomTextIndex;
                            s->NextHint();
                        }
                    }).SetId(rotation).SetTarget(self.Get());
                });
        }).SetId(rotation).SetTarget(self.Get());
    };
    TweenPresets::DOFade(*text, 1, DefaultDuration).SetEase(Ease::OutSine).SetTarget(this).OnComplete(afterShown);
}

void SplashTransition::HideRandomText() {
    if (!_randomTextRunning) return;
    _randomTextRunning = false;
    // Cancels the delays of the rotation, which carry this id; with the flag cleared, NextHint
    // also returns without starting another turn.
    Tweens::Kill(&_randomTextIndex);
    HidePart(_randomText.Get(), true);
}

void SplashTransition::SetViewStyle(ViewStyle style) {
    switch (style) {
        // Auto makes no choice of its own here and gives the normal view; the special one must be
        // asked for by name.
        case ViewStyle::SpecialEvent: ApplyViewData(_specialEventView); break;
        case ViewStyle::Auto:
        case ViewStyle::Normal: ApplyViewData(_normalView); break;
    }
}

// Sets the third colour in both styles, so no value of the style shown before remains.
void SplashTransition::ApplyViewData(const ViewData& viewData) {
    auto* background = _background.Get();
    if (!background) return;
    background->SetPattern(viewData.Pattern());
    background->SetPatternResolution(viewData.PatternResolution());
    background->SetViewMode(viewData.ViewMode());
    background->SetColor1(viewData.Color1());
    background->SetColor2(viewData.Color2());
    background->SetColor3(viewData.Color3());
}

// --- scene set-up ----------------------------------------------------------------------------

SplashTransition& SplashTransition::Build(Platform::GameObject& root) {
    // Remembered because the root is switched off while the component is wired.
    const bool wasActive = root.ActiveSelf();
    // Anchors from 0 to 1 with a zero size delta stretch each child over its parent, whatever the
    // screen size.
    auto child = [](Platform::GameObject& parent, const char* name) -> Platform::GameObject& {
        auto& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<Platform::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        return object;
    };
    // A rectangle the root already has keeps its layout.
    if (!root.GetComponent<Platform::RectTransform>()) {
        auto& rect = root.AddComponent<Platform::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
    }
    auto& rootGroup = root.AddComponent<Platform::CanvasGroup>();
    auto& background = child(root, "Background").AddComponent<SplashTransitionBackground>();
    auto& progressObject = child(root, "Progress");
    auto& progressGroup = progressObject.AddComponent<Platform::CanvasGroup>();
    auto& bar = child(progressObject, "Bar").AddComponent<Platform::Image>();
    // SetProgress draws progress through the fill amount, which needs a filled image.
    bar.SetImageType(Platform::ImageType::Filled);
    auto& percent = child(progressObject, "Percent").AddComponent<Wendax::Localization::UIText>();
    auto& icon = child(root, "LoadingIcon").AddComponent<Platform::Image>();
    auto& errorObject = child(root, "Error");
    auto& errorGroup = errorObject.AddComponent<Platform::CanvasGroup>();
    auto& errorTextObject = child(errorObject, "Text");
    auto& errorText = errorTextObject.AddComponent<Wendax::Localization::UIText>();
    auto& errorLocalized = errorTextObject.AddComponent<Wendax::Localization::LocalizedTextModule>();
    auto& hintObject = child(root, "Hint");
    auto& hint = hintObject.AddComponent<Wendax::Localization::UIText>();
    auto& hintLocalized = hintObject.AddComponent<Wendax::Localization::LocalizedTextModule>();
    // Switched off here because the reset in Awake leaves the hint alone when no rotation is
    // running.
    hintObject.SetActive(false);

    // Adding the component to an inactive root holds back Awake, which works on the references
    // assigned below and would otherwise find them empty.
    root.SetActive(false);
    auto& splash = root.AddComponent<SplashTransition>();
    splash._rootCanvasGroup = &rootGroup;
    splash._background = &background;
    splash._progressCanvasGroup = &progressGroup;
    splash._progressBar = &bar;
    splash._progressPercent = &percent;
    splash._loadingIcon = &icon;
    splash._errorCanvasGroup = &errorGroup;
    splash._error = &errorText;
    splash._localizedError = &errorLocalized;
    splash._randomText = &hint;
    splash._localizedRandomText = &hintLocalized;
    splash._randomTextKeys = {"loading_hint_1", "loading_hint_2", "loading_hint_3"};
    splash._normalView = ViewData{nullptr, {128, 128}, SplashTransitionViewMode::TwoColors,
                                  Platform::Color(0.98f, 0.86f, 0.55f, 1), Platform::Color(0.96f, 0.78f, 0.40f, 1),
                                  Platform::Color(1, 1, 1, 1)};
    splash._specialEventView = ViewData{nullptr, {96, 96}, SplashTransitionViewMode::ThreeColors,
                                        Platform::Color(0.55f, 0.35f, 0.85f, 1), Platform::Color(0.95f, 0.45f, 0.70f, 1),
                                        Platform::Color(1, 0.85f, 0.35f, 1)};
    // For a root that was active, Awake runs here with everything wired; otherwise it waits for
    // the first activation.
    root.SetActive(wasActive);
    return splash;
}

}  // namespace Game
