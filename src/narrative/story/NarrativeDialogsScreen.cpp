/*
 * Plays the lines of a narrative step one after another, with a speaker's portrait, typed text
 * and, for some lines, rewards or resource icons. OnLoaded sets up the first line and Entrance
 * brings it in; after that SkipDialog moves the step on, and ChangeDialog swaps the line and ends
 * in LineContent. Close plays the way out, completes the step and closes the screen. Three flags
 * steer this: _isSkipAvailable lets a line be passed, _isRewardAvailable lets a reward be taken
 * once, and _closing blocks both. Timed work captures the screen, so tweens carry ids by which
 * OnDestroy can stop them.
 */
#include "narrative/story/NarrativeDialogsScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <typeinfo>
#include <utility>

#include "economy/CharactersLibrary.h"
#include "economy/EntitiesHelper.h"
#include "economy/EntityViews.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "narrative/tutorials/SurfacePoints.h"
#include "platform/core/Console.h"
#include "platform/core/Type.h"
#include "platform/scene/LayerMask.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/localization/LocalizationService.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/BackButtonPressedEventArgs.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

using Platform::Tweening::Ease;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;

namespace {

// Equals BoxDelay + BoxDuration, 0.4 + 0.4, so the first line starts typing just as its box is
// fully open. Change the three together.
constexpr float EntranceDelay = 0.8f;
constexpr float BoxDelay = 0.4f;
constexpr float BoxDuration = 0.4f;
constexpr float NameDuration = 0.3f;
constexpr float SameSpeakerDelay = 0.3f;
constexpr float CloseFadeDuration = 0.3f;
constexpr float RewardNextDelay = 1.5f;
constexpr float PacksNextDelay = 0.6f;
constexpr float HintShowTime = 2.0f;
constexpr float IconDuration = 0.15f;

using Wendax::UI::UITweens::Uniform;

// Sets the scale at once but stops no tween; one still running on the rectangle would overwrite
// it.
void SetScale(Platform::RectTransform* rect, float scale) {
    if (rect) rect->GetTransform().SetLocalScale(Uniform(scale));
}

/// Scales the rectangle to `scale`; a tween of the screen's (real time).
Tween ScaleTween(Platform::RectTransform* rect, float scale, float duration) {
    // Held by reference because the rectangle may be destroyed while the tween runs: reading then
    // gives one and writing does nothing. The tween returned has no id yet, so the caller must set
    // one or put it into a sequence that has one.
    Platform::ObjectRef<Platform::RectTransform> held(rect);
    return Tweens::To<Platform::Vector3>([held] { return held ? held->GetTransform().LocalScale() : Platform::Vector3::one; },
                                         [held](Platform::Vector3 value) {
                                             if (auto* present = held.Get()) present->GetTransform().SetLocalScale(value);
                                         },
                                         Uniform(scale), duration);
}

// The clamp keeps each channel at two digits, so six digits and the terminator fit the buffer. The
// dialog box's 0.96, 0.93, 0.86 becomes F5EDDB; alpha is dropped.
std::string HexColour(Platform::Color colour) {
    const auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b));
    return text;
}

/// The last segment of a type's name.
std::string ClassName(const std::type_info& info) {
    // For a name like A.B.C this gives C; a name without a dot comes back whole.
    const auto name = Platform::DottedName(info);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

bool IsCurrencyType(NarrativeDialogType type) {
    return type == NarrativeDialogType::CurrencyReward || type == NarrativeDialogType::NotEnoughCurrencyReward;
}

}  // namespace

NarrativeDialogsScreen* NarrativeDialogsScreen::Current() { return Wendax::UIScreenLayout::FindScreen<NarrativeDialogsScreen>(); }

void NarrativeDialogsScreen::Open(std::shared_ptr<NarrativeActionDialogsStep> step, std::function<void()> closed) {
    Input input;
    input.ActionDialogsStep = std::move(step);
    Show(std::move(input), [closed = std::move(closed)](const Output&) {
        if (closed) closed();
    });
}

// Can still return null when the object has no canvas either, so callers check the result.
Platform::Canvas* NarrativeDialogsScreen::OwnCanvas() const {
    return GetCanvas() ? GetCanvas() : GetGameObject().GetComponent<Platform::Canvas>();
}

// The id lets OnDestroy cancel the call, which makes it possible for callers to capture the
// screen. A change of line or a close does not cancel it, so a call that must not run then has to
// check the state itself.
void NarrativeDialogsScreen::After(float seconds, std::function<void()> call) {
    Tweens::DelayedCall(seconds, std::move(call)).SetId(this);
}

void NarrativeDialogsScreen::OnLoaded(const Input& parameters) {
    UIScreen::OnLoaded(parameters);
    if (auto* canvas = OwnCanvas()) canvas->SetPlaneDistance(CanvasPlaneDistance);
    _parameters = parameters;
    if (auto* skip = _skipButton.Get()) skip->GetGameObject().SetActive(_parameters.ShowSkipButton);
    // Both buttons act alike: a click passes one line, while holding fills the progress ring and
    // skips ahead. Either button may be missing.
    for (auto* button : {_skipButton.Get(), _fullScreenSkipButton.Get()}) {
        if (!button) continue;
        _subscriptions.push_back(button->OnClick().Subscribe([this] { SkipDialog(); }));
        _subscriptions.push_back(button->PressedDown().Subscribe([this](Platform::PointerEventData&) { SkipButton_OnPressedDown(); }));
        _subscriptions.push_back(button->GoesUp().Subscribe([this](Platform::PointerEventData&) { SkipButton_OnGoesUp(); }));
    }
    if (auto* take = _takeRewardButton.Get()) _subscriptions.push_back(take->OnClick().Subscribe([this] { TakeReward(); }));
    if (auto* take = _takePacksButton.Get()) _subscriptions.push_back(take->OnClick().Subscribe([this] { TakePacks(); }));

    if (auto* background = _background.Get()) {
        background->GetGameObject().SetActive(_parameters.UseBlurBackground);
        // The game camera is reached through the tutorials link. With no link or no camera the
        // background stays on, but its picture is not refreshed here.
        const auto* tutorials = GameFlowLinks::Tutorials();
        if (auto* camera = tutorials ? tutorials->GameCamera() : nullptr; camera && _parameters.UseBlurBackground) {
            background->SetCamera(camera);
            background->UpdateImage();
        }
    }
    if (auto* shade = _shade.Get()) shade->SetActive(_parameters.UseShadeBackground);
    auto* step = _parameters.ActionDialogsStep.get();
    _activeDialogSettings = step ? step->GetCurrentDialogSettings() : nullptr;
    if (!_activeDialogSettings) {
        Platform::Console::LogError("NarrativeDialogsScreen: the dialog step has no line to show; closing.");
        _isSkipAvailable = true;
        // Put off by a delayed call so that the close does not start while the screen is still
        // inside OnLoaded.
        After(0.0f, [this] { Close({}); });
        return;
    }
    // Only a Simple line can be passed from the start. Resource lines open up once their icons are
    // in, and reward lines after the reward is taken. PrepareContent may turn the flag on, so it
    // has to run after this.
    _isSkipAvailable = _activeDialogSettings->DialogType == NarrativeDialogType::Simple;
    // The order matters: Prepare lays out the text that SetText fetched, and Entrance shows a
    // reward only if PrepareContent accepted it.
    CreateCharacter();
    SetText();
    PrepareContent();
    Prepare();
    Entrance();
}

// Puts everything that Entrance animates into its hidden starting state, with zero scale and zero
// alpha. Input stays off until the entrance is over.
void NarrativeDialogsScreen::Prepare() {
    SetInteractable(false);
    SetScale(_skipButton ? _skipButton->GetComponent<Platform::RectTransform>() : nullptr, 0.0f);
    SetScale(_characterView.Get(), 0.0f);
    SetScale(_characterNameTransform.Get(), 0.0f);
    SetScale(_dialogContainer.Get(), 0.0f);
    if (auto* group = RootCanvasGroup()) group->SetAlpha(0.0f);
    if (auto* character = ActiveCharacter()) character->RunAnimation(NarrativeAnimationType::Idle);
    _activeDialogValueLength = 0;
    ShowTyped();
    for (auto* panel : {_rewardContainer.Get(), _packsRewardContainer.Get()}) {
        if (!panel) continue;
        panel->GetGameObject().SetActive(false);
        SetScale(panel, 0.0f);
    }
    for (auto& icon : _resources) SetScale(icon.Get(), 0.0f);
}

void NarrativeDialogsScreen::Entrance() {
    SetInteractable(false);
    if (auto* group = RootCanvasGroup()) {
        Platform::ObjectRef<Platform::CanvasGroup> held(group);
        Tweens::To<float>([held] { return held ? held->Alpha() : 0.0f; },
                          [held](float value) {
                              if (auto* present = held.Get()) present->SetAlpha(value);
                          },
                          1.0f, AnimationDuration)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .SetId(this);
    }
    // Needs no callback here: the typing and the content below wait out the same 0.8 seconds by
    // their own delays.
    SpeakerEnters(nullptr);
    if (auto* character = ActiveCharacter()) character->RunAnimation(_activeDialogSettings->AnimationType);
    Type(EntranceDelay, [this] { StartTapHint(); });
    // Closing may have begun within the delay, and input must then stay off.
    After(EntranceDelay, [this] {
        if (!_closing) SetInteractable(true);
    });
    ContentIn(EntranceDelay);
}

// Expects the previous speaker to be gone already, as it only drops the reference; SpeakerLeaves
// does the destroying. If the descriptor, the template or the holder is missing, the error is
// logged and the line plays without a portrait.
void NarrativeDialogsScreen::CreateCharacter() {
    // Stored even when the lookup below fails, because ChangeDialog compares the next line's
    // speaker with it.
    _activeDialogCharacterType = _activeDialogSettings->Character;
    _activeDialogCharacter = nullptr;
    const auto* library = CharactersLibrary::Instance();
    const CharacterDescriptor* descriptor = nullptr;
    if (library) {
        const auto& byTypes = library->CharacterDescriptorByTypes();
        if (auto found = byTypes.find(_activeDialogCharacterType); found != byTypes.end()) descriptor = found->second;
    }
    // An empty key replaces the last speaker's name, which would otherwise stay above a line that
    // is not theirs.
    if (auto* name = _characterName.Get()) name->SetKey(descriptor ? descriptor->nameKey : std::string());
    if (!descriptor) {
        Platform::Console::LogError("NarrativeDialogsScreen: the characters library has no character " +
                                    std::to_string(static_cast<std::int32_t>(_activeDialogCharacterType)) +
                                    "; the line is said by no one.");
        return;
    }
    const auto config = std::find_if(_characterRootConfigs.begin(), _characterRootConfigs.end(),
                                     [&](const CharacterRootConfig& c) { return c.characterType == _activeDialogCharacterType; });
    if (auto* view = _characterView.Get()) view->SetAnchoredPosition(config != _characterRootConfigs.end() ? config->position : _defaultRootConfig.position);
    auto* templates = _characterTemplates.Get();
    auto* original = templates ? templates->Find(descriptor->characterObject) : nullptr;
    auto* holder = _characterScene.Get();
    if (!original || !holder) {
        Platform::Console::LogError("NarrativeDialogsScreen: there is no character object '" + descriptor->characterObject + "'.");
        return;
    }
    // The template stays as it is for later lines; the copy lives under the holder until
    // DestroyCharacter.
    auto& character = Platform::Object::Instantiate(*original, &holder->GetTransform());
    character.GetTransform().SetLocalPosition(Platform::Vector3::zero);
    character.SetActive(true);
    // Layers are not inherited by children, and the character camera draws only this one, so each
    // object of the copy has to be moved to it.
    Platform::LayerMask::SetLayerRecursively(character, CharacterLayer);
    auto* pose = character.GetComponent<NarrativeCharacterController>();
    if (!pose) pose = &character.AddComponent<NarrativeCharacterController>();
    // Animators are not copied: each speaker's copy gets its own.
    if (!pose->_animator) pose->_animator = &character.AddComponent<Platform::Animator>();
    _activeDialogCharacter = pose;
    // The view shows the speaker as the character camera draws it.
    if (auto* camera = _characterCamera.Get()) camera->Render();
}

void NarrativeDialogsScreen::DestroyCharacter() {
    if (auto* character = ActiveCharacter()) {
        // Gone from the picture at once, though its object goes at the end of the frame.
        character->GetGameObject().SetActive(false);
        Platform::Object::Destroy(&character->GetGameObject());
        if (auto* camera = _characterCamera.Get()) camera->Render();
    }
    _activeDialogCharacter = nullptr;
}

// Changes the text but not the typed length, which callers set back to zero before typing starts.
void NarrativeDialogsScreen::SetText() {
    try {
        _activeDialogValue = Wendax::Localization::LocalizationService::Instance().GetLocalizedString(_activeDialogSettings->Text);
    } catch (const std::exception& error) {
        // The line still plays, by its key.
        Platform::Console::LogWarning("NarrativeDialogsScreen: '" + _activeDialogSettings->Text + "' is not localized: " + error.what());
        _activeDialogValue = _activeDialogSettings->Text;
    }
}

// Puts the whole line into the label from the start, with the untyped rest in the box's colour.
// The words therefore wrap as they will in the end and do not jump while typing. With "Hello", a
// length of 2 and a box of F5EDDB the label gets "He<color=#F5EDDB>llo</color>".
void NarrativeDialogsScreen::ShowTyped() {
    auto* label = _dialogText.Get();
    if (!label) return;
    // The clamp comes before the cast because a negative length would turn into a huge size, and a
    // length left from a longer line must not pass the end of this one.
    const auto typed = static_cast<std::size_t>(std::clamp<std::int32_t>(_activeDialogValueLength, 0,
                                                                         static_cast<std::int32_t>(_activeDialogValue.size())));
    std::string shown = _activeDialogValue.substr(0, typed);
    if (typed < _activeDialogValue.size()) {
        const auto colour = _dialogBack ? _dialogBack->GetColor() : Platform::Color::white;
        shown += "<color=#" + HexColour(colour) + ">" + _activeDialogValue.substr(typed) + "</color>";
    }
    label->SetText(std::move(shown));
}

void NarrativeDialogsScreen::Type(float delay, std::function<void()> typed) {
    // The same field holds the typing and the text fade of ChangeDialog, so starting one stops the
    // other.
    _activeDialogTween.Kill();
    const auto from = static_cast<float>(_activeDialogValueLength);
    const auto to = static_cast<float>(_activeDialogValue.size());
    _activeDialogTween = Tweens::Virtual<float>(from, to, to * TypingTimePerCharacter,
                                                [this](float value) {
                                                    // The cast drops the fraction, so 3.9 still shows 3
                                                    // letters. The label is rebuilt only when the whole
                                                    // number changes, not on each update.
                                                    const auto length = static_cast<std::int32_t>(value);
                                                    if (length == _activeDialogValueLength) return;
                                                    _activeDialogValueLength = length;
                                                    ShowTyped();
                                                })
                             .SetEase(Ease::Linear)
                             .SetDelay(delay)
                             .SetUpdate(true)
                             .SetId(this)
                             .OnComplete([this, typed = std::move(typed)] {
                                 // Sets the full length outright, so the last letter does not
                                 // depend on how the final value was rounded.
                                 _activeDialogValueLength = static_cast<std::int32_t>(_activeDialogValue.size());
                                 ShowTyped();
                                 if (typed) typed();
                             });
}

// A reward that is missing or is not a ResourceEntity gives -1 and fails the range check.
// ContentIn uses the answer to decide whether the HUD's resources panel is raised.
bool NarrativeDialogsScreen::IsCurrencyRewardLine() const {
    if (!_activeDialogSettings || !IsCurrencyType(_activeDialogSettings->DialogType)) return false;
    const auto* resource = dynamic_cast<const ResourceEntity*>(_rewardEntity.get());
    const auto value = resource ? static_cast<std::int32_t>(resource->ResourceType) : -1;
    return value >= 0 && value <= 3;
}

// This decides whether the full-screen area catches taps at all; _isSkipAvailable decides whether
// SkipDialog acts on them. A line can be passed by tapping the area only when both are on.
void NarrativeDialogsScreen::SetSkipTapAreaEnabled(bool enabled) {
    Tweens::Kill(_skipTargetArea.Get());
    if (auto* area = _skipTargetArea.Get()) area->SetActive(enabled);
}

void NarrativeDialogsScreen::PrepareContent() {
    const auto type = _activeDialogSettings->DialogType;
    // Cleared for each line, so that a plain line cannot hand out the reward of the one before it.
    _rewardEntity.reset();
    _isRewardAvailable = false;
    switch (type) {
        case NarrativeDialogType::None:
        case NarrativeDialogType::Simple: SetSkipTapAreaEnabled(true); break;
        case NarrativeDialogType::ResourceInfo: SetSkipTapAreaEnabled(false); break;
        case NarrativeDialogType::CurrencyReward:
        case NarrativeDialogType::NotEnoughCurrencyReward:
        case NarrativeDialogType::FurnitureOrDecorPacks: {
            _isRewardAvailable = true;
            SetSkipTapAreaEnabled(false);
            if (_activeDialogSettings->Reward) _rewardEntity = EntitiesHelper::GetEntity(*_activeDialogSettings->Reward);
            // The panels need an icon, so a reward counts as usable only if its view offers a
            // sprite.
            const auto* view = _rewardEntity ? dynamic_cast<const ISpriteView*>(_rewardEntity->View()) : nullptr;
            if (!view) {
                // Logged, never thrown: the line can then be passed like a plain one.
                const IEntity* entity = _rewardEntity.get();
                const std::string kind = entity ? ClassName(typeid(*entity)) : std::string("IEntity");
                Platform::Console::LogError("Narrative Dialogs Screen does not support " + kind + " view");
                _rewardEntity.reset();
                _isRewardAvailable = false;
                // No take button will appear for this line, so without this the player could not
                // get past it.
                _isSkipAvailable = true;
                SetSkipTapAreaEnabled(true);
                break;
            }
            const bool packs = type == NarrativeDialogType::FurnitureOrDecorPacks;
            if (auto* icon = (packs ? _packsIcon : _rewardIcon).Get()) icon->SetSprite(view->Icon());
            // An amount of 5 reads "x5".
            if (auto* amount = (packs ? _packsAmount : _rewardAmount).Get()) amount->SetText("x" + std::to_string(_rewardEntity->Amount()));
            break;
        }
    }
    // Runs once for each line shown. Lines that SkipAll jumps over do not come through here and
    // are not tracked.
    if (!_activeDialogSettings->AnalyticsEventName.empty())
        Wendax::Analytics::AnalyticsHelper::TrackTutorialStep(_activeDialogSettings->AnalyticsEventName);
}

// The tween's id is the rectangle, so killing by it first keeps a growing and a shrinking tween
// from working against each other. OnDestroy has to kill these by rectangle too.
void NarrativeDialogsScreen::ScaleIn(Platform::RectTransform* rect, float duration, float delay) {
    if (!rect) return;
    Tweens::Kill(rect);
    ScaleTween(rect, 1.0f, duration).SetEase(Ease::OutBack).SetDelay(delay).SetUpdate(true).SetId(rect);
}

void NarrativeDialogsScreen::ScaleOut(Platform::RectTransform* rect, float duration, float delay, bool deactivate) {
    if (!rect) return;
    Tweens::Kill(rect);
    Platform::ObjectRef<Platform::RectTransform> held(rect);
    // Switching off waits for the end of the shrink. If a ScaleIn for the same rectangle comes
    // first, it kills this tween and the object stays on.
    ScaleTween(rect, 0.0f, duration).SetEase(Ease::InBack).SetDelay(delay).SetUpdate(true).SetId(rect).OnComplete([held, deactivate] {
        if (auto* present = held.Get(); present && deactivate) present->GetGameObject().SetActive(false);
    });
}

// Brings in what the current line type needs after the delay, which is 0.8 for the first line and
// 0 for later ones. It relies on PrepareContent having run for the same line.
void NarrativeDialogsScreen::ContentIn(float delay) {
    auto* skip = _skipButton ? _skipButton->GetComponent<Platform::RectTransform>() : nullptr;
    switch (_activeDialogSettings->DialogType) {
        case NarrativeDialogType::None:
        case NarrativeDialogType::Simple:
            After(delay, [this] { SetSkipTapAreaEnabled(true); });
            ScaleIn(skip, AnimationDuration, delay + 0.5f);
            break;
        case NarrativeDialogType::ResourceInfo: {
            After(delay + 0.3f, [this] {
                if (auto* container = _resourcesContainer.Get()) container->GetGameObject().SetActive(true);
            });
            // The icons follow each other by 0.1 seconds: with a delay of 0.8 the first starts at
            // 1.2 and the second at 1.3.
            for (std::size_t i = 0; i < _resources.size(); ++i)
                ScaleIn(_resources[i].Get(), IconDuration, delay + 0.3f + 0.1f * static_cast<float>(i + 1));
            // Falls together with the start of the last icon, at 1.5 for four icons and a delay of
            // 0.8. Only then can the line be passed.
            After(delay + 0.3f + 0.1f * static_cast<float>(_resources.size()), [this, skip] {
                _isSkipAvailable = true;
                SetSkipTapAreaEnabled(true);
                ScaleIn(skip, AnimationDuration, 0.0f);
            });
            break;
        }
        case NarrativeDialogType::CurrencyReward:
        case NarrativeDialogType::NotEnoughCurrencyReward:
            // PrepareContent found nothing to show and has already made the line passable.
            if (!_isRewardAvailable) break;
            After(delay, [this] {
                if (IsCurrencyRewardLine())
                    if (auto* hud = GameHudManager::Instance(); hud && OwnCanvas()) {
                        hud->SetResourcesPanelOnTopOf(*OwnCanvas(), true);
                        // Remembers that the panel was raised, so that ContentOut or OnDestroy
                        // lowers it again.
                        _panelOnTop = true;
                    }
                if (auto* panel = _rewardContainer.Get()) {
                    panel->GetGameObject().SetActive(true);
                    ScaleIn(panel, AnimationDuration, 0.0f);
                }
            });
            break;
        case NarrativeDialogType::FurnitureOrDecorPacks:
            if (!_isRewardAvailable) break;
            After(delay, [this] {
                if (auto* panel = _packsRewardContainer.Get()) {
                    panel->GetGameObject().SetActive(true);
                    ScaleIn(panel, AnimationDuration, 0.0f);
                }
            });
            break;
    }
}

// Takes away the content of the line held in _activeDialogSettings, so it must be called before
// that is replaced by the next line.
void NarrativeDialogsScreen::ContentOut(float delay) {
    StopTapHint();
    // Stops a skip button whose delayed appearance is still pending; it would otherwise pop up
    // after the line has gone.
    if (auto* skip = _skipButton ? _skipButton->GetComponent<Platform::RectTransform>() : nullptr) Tweens::Kill(skip);
    Tweens::Kill(_skipTargetArea.Get());
    // There are no settings when the step had no line and OnLoaded went straight to closing.
    if (!_activeDialogSettings) return;
    switch (_activeDialogSettings->DialogType) {
        case NarrativeDialogType::ResourceInfo:
            for (auto& icon : _resources) ScaleOut(icon.Get(), IconDuration, delay, false);
            // The icons shrink one by one as objects, but their container is switched off just
            // once, when they are done.
            After(delay + IconDuration, [this] {
                if (auto* container = _resourcesContainer.Get()) container->GetGameObject().SetActive(false);
            });
            break;
        case NarrativeDialogType::CurrencyReward:
        case NarrativeDialogType::NotEnoughCurrencyReward:
            After(delay, [this] {
                if (_panelOnTop)
                    if (auto* hud = GameHudManager::Instance(); hud && OwnCanvas()) hud->SetResourcesPanelOnTopOf(*OwnCanvas(), false);
                _panelOnTop = false;
            });
            // A panel that was not brought in yet is still off and needs no shrinking.
            if (auto* panel = _rewardContainer.Get(); panel && panel->GetGameObject().ActiveSelf())
                ScaleOut(panel, AnimationDuration, delay, true);
            break;
        case NarrativeDialogType::FurnitureOrDecorPacks:
            if (auto* panel = _packsRewardContainer.Get(); panel && panel->GetGameObject().ActiveSelf())
                ScaleOut(panel, AnimationDuration, delay, true);
            break;
        default: break;
    }
}

// Points the hand at what the player has to tap: the take button while a reward waits, otherwise
// the dialog box. With no target the loop runs but shows nothing.
void NarrativeDialogsScreen::StartTapHint() {
    StopTapHint();
    Platform::Transform* target = nullptr;
    const auto type = _activeDialogSettings->DialogType;
    if (IsCurrencyType(type) && _isRewardAvailable && _takeRewardButton) target = &_takeRewardButton->GetTransform();
    else if (type == NarrativeDialogType::FurnitureOrDecorPacks && _isRewardAvailable && _takePacksButton)
        target = &_takePacksButton->GetTransform();
    else if (_dialogBack) target = &_dialogBack->GetTransform();
    auto sequence = Tweens::CreateSequence();
    // Each round waits _takeTutorialDelay, shows the hand for 2 seconds and hides it, and repeats
    // until StopTapHint.
    sequence.AppendInterval(_takeTutorialDelay);
    sequence.AppendCallback([target = TransformRef(target)] {
        if (auto* tutorials = GameFlowLinks::Tutorials(); tutorials && target)
            tutorials->ShowClickHandAtUiObject(target.Get(), {0.0f, 30.0f, 0.0f}, 0.0f);
    });
    sequence.AppendInterval(HintShowTime);
    sequence.AppendCallback([] {
        if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    });
    sequence.SetLoops(-1).SetUpdate(true).SetId(this);
    _completeDialogTutorialTween = sequence;
}

// Killing the loop skips its hiding step, so the hand is hidden here. The early return keeps
// HideAll from being called when this screen has no hint running.
void NarrativeDialogsScreen::StopTapHint() {
    if (!_completeDialogTutorialTween.IsActive()) return;
    _completeDialogTutorialTween.Kill();
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
}

// Shared by taps, the back button and the delayed calls after a reward. A tap during typing moves
// to the next line; it does not finish the text first.
void NarrativeDialogsScreen::SkipDialog() {
    if (!_isSkipAvailable || _closing) return;
    auto* step = _parameters.ActionDialogsStep.get();
    if (!step || step->IsLastDialog()) return Close({});
    step->SwitchToNextDialog();
    ChangeDialog();
}

void NarrativeDialogsScreen::ChangeDialog() {
    auto* step = _parameters.ActionDialogsStep.get();
    const auto* next = step ? step->GetCurrentDialogSettings() : nullptr;
    if (!next) return Close({});
    ContentOut(0.0f);
    // Compared before the settings are replaced. The same speaker keeps the portrait and the box,
    // and only the text changes; a new one goes through a full exit and entrance.
    const bool sameSpeaker = next->Character == _activeDialogCharacterType;
    _activeDialogSettings = next;
    // Blocks further taps during the change, so that two quick ones do not skip two lines.
    // LineContent sets it anew.
    _isSkipAvailable = false;
    if (sameSpeaker) {
        // Simple and ResourceInfo lines bring the skip button in again, so it is not shrunk for
        // them.
        const auto type = next->DialogType;
        if (type != NarrativeDialogType::Simple && type != NarrativeDialogType::ResourceInfo)
            ScaleOut(_skipButton ? _skipButton->GetComponent<Platform::RectTransform>() : nullptr, AnimationDuration, 0.0f, false);
        if (auto* label = _dialogText.Get()) {
            Platform::ObjectRef<Platform::Text> held(label);
            // Stops the typing, which would go on rewriting the label while it fades.
            _activeDialogTween.Kill();
            // The text fade runs on game time.
            _activeDialogTween = Tweens::To<float>([held] { return held ? held->GetColor().a : 0.0f; },
                                                   [held](float value) {
                                                       if (auto* present = held.Get()) {
                                                           auto colour = present->GetColor();
                                                           colour.a = value;
                                                           present->SetColor(colour);
                                                       }
                                                   },
                                                   0.0f, AnimationDuration)
                                     .SetId(this);
        }
        After(SameSpeakerDelay, [this] { LineContent(); });
        return;
    }
    SpeakerLeaves([this] {
        SetScale(_characterView.Get(), 1.0f);
        CreateCharacter();
        if (auto* character = ActiveCharacter()) character->RunAnimation(NarrativeAnimationType::Idle);
        SetScale(_characterView.Get(), 0.0f);
        SetScale(_characterNameTransform.Get(), 0.0f);
        if (auto* label = _dialogText.Get()) {
            auto colour = label->GetColor();
            // Keeps the old line out of sight while the box opens for the new speaker; LineContent
            // sets the alpha back to 1.
            colour.a = 0.0f;
            label->SetColor(colour);
        }
        SpeakerEnters([this] { LineContent(); });
    });
}

// Starts a later line once its box is open, for the same speaker as for a new one. The
// availability flag is set before PrepareContent, which may override it for a reward that cannot
// be shown.
void NarrativeDialogsScreen::LineContent() {
    _isSkipAvailable = _activeDialogSettings->DialogType == NarrativeDialogType::Simple;
    SetText();
    PrepareContent();
    if (auto* character = ActiveCharacter()) character->RunAnimation(_activeDialogSettings->AnimationType);
    if (auto* label = _dialogText.Get()) {
        auto colour = label->GetColor();
        colour.a = 1.0f;
        label->SetColor(colour);
    }
    // Reset and redrawn before typing begins, or the new line could show in full for a moment.
    _activeDialogValueLength = 0;
    ShowTyped();
    Type(0.0f, [this] { StartTapHint(); });
    ContentIn(0.0f);
}

// Shrinks the box, then swells and shrinks the portrait, and calls back after 0.4 + 0.1 + 0.3 =
// 0.8 seconds, or after 0.4 without a view. The old character is destroyed before the callback, so
// that one can create the next.
void NarrativeDialogsScreen::SpeakerLeaves(std::function<void()> then) {
    ScaleOut(_skipButton ? _skipButton->GetComponent<Platform::RectTransform>() : nullptr, AnimationDuration, 0.0f, false);
    ScaleOut(_dialogContainer.Get(), BoxDuration, 0.0f, true);
    auto* view = _characterView.Get();
    auto sequence = Tweens::CreateSequence();
    sequence.AppendInterval(BoxDuration);
    if (view) {
        sequence.Append(ScaleTween(view, 1.05f, 0.1f).SetEase(Ease::OutSine));
        sequence.Append(ScaleTween(view, 0.0f, 0.3f).SetEase(Ease::InSine));
    }
    sequence.AppendCallback([this, then = std::move(then)] {
        DestroyCharacter();
        if (then) then();
    });
    sequence.SetUpdate(true).SetId(this);
}

// The portrait grows in 0.4 seconds, then the box opens for another 0.4, and the callback runs at
// 0.8. Without a box the same time is waited out, so the line still goes on.
void NarrativeDialogsScreen::SpeakerEnters(std::function<void()> then) {
    if (auto* view = _characterView.Get()) {
        auto sequence = Tweens::CreateSequence();
        sequence.Append(ScaleTween(view, 1.05f, 0.3f).SetEase(Ease::OutSine));
        sequence.Append(ScaleTween(view, 1.0f, 0.1f).SetEase(Ease::InSine));
        sequence.SetUpdate(true).SetId(this);
    }
    if (auto* box = _dialogContainer.Get()) {
        // SpeakerLeaves switches the box off. An unfinished shrink must be killed as well, since
        // its end would switch the box off again.
        box->GetGameObject().SetActive(true);
        Tweens::Kill(box);
        ScaleTween(box, 1.0f, BoxDuration).SetEase(Ease::OutBack).SetDelay(BoxDelay).SetUpdate(true).SetId(this).OnComplete([then] {
            if (then) then();
        });
    } else if (then) {
        After(BoxDelay + BoxDuration, then);
    }
    ScaleIn(_characterNameTransform.Get(), NameDuration, EntranceDelay);
}

void NarrativeDialogsScreen::TakeReward() {
    if (!_isRewardAvailable || _closing) return;
    // Cleared before anything is given, so a second tap on the button does not give the reward
    // twice.
    _isRewardAvailable = false;
    StopTapHint();
    if (_rewardEntity) {
        const EntityAnalyticsData analytics{Placement, std::nullopt};
        _rewardEntity->Give(&analytics, _rewardIcon ? &_rewardIcon->GetTransform() : nullptr);
    }
    // Passing the line stays blocked for these 1.5 seconds after the reward is given. The flag has
    // to be set first, as SkipDialog would refuse otherwise.
    After(RewardNextDelay, [this] {
        _isSkipAvailable = true;
        SkipDialog();
    });
}

// Works like TakeReward, but hands over no transform and moves on after 0.6 seconds.
void NarrativeDialogsScreen::TakePacks() {
    if (!_isRewardAvailable || _closing) return;
    _isRewardAvailable = false;
    StopTapHint();
    if (_rewardEntity) {
        const EntityAnalyticsData analytics{Placement, std::nullopt};
        _rewardEntity->Give(&analytics, nullptr);
    }
    After(PacksNextDelay, [this] {
        _isSkipAvailable = true;
        SkipDialog();
    });
}

// Takes 0 to 1 and keeps the value so that a release can run back from it. At 0.25 a quarter of
// the ring is filled and the end marker is turned by -90 degrees; at 0 both markers are hidden.
void NarrativeDialogsScreen::SetSkipProgress(float value) {
    _skipProgressValue = value;
    if (auto* fill = _skipProgressFill.Get()) fill->SetFillAmount(value);
    const bool shown = value > 0.0f;
    if (auto* start = _skipProgressStart.Get()) start->SetActive(shown);
    if (auto* end = _skipProgressEnd.Get()) {
        end->GetGameObject().SetActive(shown);
        end->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -360.0f * value});
    }
}

// Starts the hold that skips ahead. The pause at the front keeps the ring from flashing on a short
// tap; then the ring grows and fills over _fullSkipHoldDuration. The full hold is thus that time
// plus AnimationDuration twice when there is a ring.
void NarrativeDialogsScreen::SkipButton_OnPressedDown() {
    if (_closing) return;
    _skipSequence.Kill();
    SetSkipProgress(0.0f);
    auto* indicator = _skipProgress.Get();
    if (indicator) indicator->GetGameObject().SetActive(true);
    auto sequence = Tweens::CreateSequence();
    sequence.AppendInterval(AnimationDuration);
    if (indicator) sequence.Append(ScaleTween(indicator, 1.0f, AnimationDuration).SetEase(Ease::OutBack));
    sequence.Append(Tweens::Virtual<float>(0.0f, 1.0f, _fullSkipHoldDuration, [this](float value) { SetSkipProgress(value); }).SetEase(Ease::Linear));
    sequence.AppendCallback([this, indicator] {
        SkipAll();
        ScaleOut(indicator, AnimationDuration, 0.0f, true);
    });
    sequence.SetUpdate(true).SetId(this);
    _skipSequence = sequence;
}

// Does nothing if the hold has already run to its end. Otherwise it cancels the skip and empties
// the ring from where it was: released at 0.6, it runs from 0.6 back to 0.
void NarrativeDialogsScreen::SkipButton_OnGoesUp() {
    if (!_skipSequence.IsActive()) return;
    _skipSequence.Kill();
    auto* indicator = _skipProgress.Get();
    ScaleOut(indicator, AnimationDuration, 0.0f, true);
    Tweens::Virtual<float>(_skipProgressValue, 0.0f, AnimationDuration, [this](float value) { SetSkipProgress(value); })
        .SetUpdate(true)
        .SetId(this);
}

// Passes over Simple lines and stops at the first of another type, so rewards and resource lines
// ahead are not missed. From the first of Simple, Simple, CurrencyReward, Simple it stops at the
// third. If nothing but Simple lines is left, the screen closes.
void NarrativeDialogsScreen::SkipAll() {
    auto* step = _parameters.ActionDialogsStep.get();
    if (!step || _closing) return;
    while (!step->IsLastDialog()) {
        step->SwitchToNextDialog();
        const auto* line = step->GetCurrentDialogSettings();
        if (line && line->DialogType != NarrativeDialogType::Simple) return ChangeDialog();
    }
    Close({});
}

void NarrativeDialogsScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // Back works like a tap once the screen takes input; before that the press is suppressed.
    if (Interactable()) SkipDialog();
    else Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
}

// Can be called from several places, but only the first call counts. The content and the speaker
// leave first, then the screen fades for 0.3 seconds, and the step is completed just before the
// base class closes the screen.
void NarrativeDialogsScreen::Close(const Output& /*result*/) {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    _skipSequence.Kill();
    ContentOut(0.0f);
    // The result carries nothing: the close hands on an empty one.
    SpeakerLeaves([this] {
        Platform::ObjectRef<Platform::CanvasGroup> group(RootCanvasGroup());
        // Used with and without a fade, so the step is completed in both cases, and before the
        // screen is closed.
        std::function<void()> finish = [this] {
            if (auto& step = _parameters.ActionDialogsStep) step->Complete();
            UIScreen::Close(Output{});
        };
        if (!group) return finish();
        Tweens::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                          [group](float value) {
                              if (auto* present = group.Get()) present->SetAlpha(value);
                          },
                          0.0f, CloseFadeDuration)
            .SetUpdate(true)
            .SetId(this)
            .OnComplete(std::move(finish));
    });
}

// The subscriptions go first, so that no button can start new work while the tweens are being
// killed.
void NarrativeDialogsScreen::OnDestroy() {
    // Every tween, sequence and delayed call of the screen carries it (or one of its parts) as id.
    _subscriptions.clear();
    _activeDialogTween.Kill();
    _completeDialogTutorialTween.Kill();
    _skipSequence.Kill();
    // Reaches the delayed calls and sequences. ScaleIn and ScaleOut use the rectangle as id, so
    // those tweens are killed one rectangle at a time below.
    Tweens::Kill(this);
    for (auto* rect : {_dialogContainer.Get(), _characterNameTransform.Get(), _rewardContainer.Get(), _packsRewardContainer.Get(),
                       _resourcesContainer.Get(), _skipProgress.Get()})
        if (rect) Tweens::Kill(rect);
    if (_skipButton) Tweens::Kill(_skipButton->GetComponent<Platform::RectTransform>());
    for (auto& icon : _resources) Tweens::Kill(icon.Get());
    Tweens::Kill(_skipTargetArea.Get());
    // The HUD is not part of this screen, so a panel still raised has to be lowered here when the
    // screen goes without reaching ContentOut's delayed call.
    if (_panelOnTop)
        if (auto* hud = GameHudManager::Instance(); hud && OwnCanvas()) hud->SetResourcesPanelOnTopOf(*OwnCanvas(), false);
    UIScreen::OnDestroy();
}

}  // namespace Game
