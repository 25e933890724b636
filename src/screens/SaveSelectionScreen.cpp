/*
 * Lets the player choose between a local and a cloud save and closes with true for cloud, false
 * for local, or no value when there is nothing to choose from. OnLoaded ranks the saves, fills the
 * two cards, wires the buttons and starts the fade-in. Picking the save ranked ahead closes at
 * once, while the other one leads through the warning panel first. The panels animate under their
 * own tween ids, apart from the screen's shade. _closing is set once in Close and blocks input,
 * reordering and a second close from then on.
 */
#include "screens/SaveSelectionScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "backend/BackendClientHelper.h"
#include "game/GameFlowLinks.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/culture/DateTimeFields.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/kit/AANotationNumberFormatter.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/BackButtonPressedEventArgs.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;
using Wendax::UI::UITweens::AlphaTo;
using Wendax::UI::UITweens::LocalScaleTo;

Platform::DateTimeFields FieldsOf(const Platform::DateTime& time) {
    return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second(), time.Millisecond()};
}

void SetText(Platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetTutorialsVisible(bool visible) {
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->SetVisible(visible);
}

}  // namespace

// --- a save card

SavePreview::Data::Data(std::int32_t level, std::int32_t playerLevel, std::int32_t money, std::int32_t gems,
                        Platform::DateTime createTime, bool isCloud)
    : IsCloud(isCloud), Level(level), PlayerLevel(playerLevel), Money(money), Gems(gems), CreateTime(createTime.ToLocalTime()) {}

// Holds neither the time nor the cloud flag; the caller tells the two saves apart by the key it
// stores them under.
Platform::JsonValue SavePreview::Data::GetTrackingData() const {
    auto data = Platform::JsonValue::object();
    data["level"] = Level;
    data["player_level"] = PlayerLevel;
    data["money"] = Money;
    data["gems"] = Gems;
    return data;
}

void SavePreview::Initialize(const Data& data) {
    SetText(_levelText.Get(), std::to_string(data.Level));
    if (auto* icon = _iconSaveType.Get()) {
        auto sprite = data.IsCloud ? _cloudSaveIcon : _localSaveIcon;
        icon->SetSprite(sprite);
        // The rectangle takes the sprite's own size, since the two icons may differ. A missing or
        // zero-sized sprite leaves the rectangle as it was.
        if (sprite && sprite->Width() > 0 && sprite->Height() > 0)
            if (auto* rect = icon->GetComponent<Platform::RectTransform>()) rect->SetSizeDelta({sprite->Width(), sprite->Height()});
    }
    const auto& formatter = Wendax::UI::AANotationNumberFormatter::Default();
    SetText(_moneyText.Get(), formatter.FormatNumber(data.Money, 1));
    SetText(_gemsText.Get(), formatter.FormatNumber(data.Gems, 1));
    // Date and time follow the system's culture. CreateTime was already turned into local time by
    // the Data constructor, so it must not be converted again.
    const auto& culture = Platform::CultureCatalog::SystemCulture();
    const auto fields = FieldsOf(data.CreateTime);
    SetText(_dateText.Get(), Platform::Format(culture, "{0:d}", fields));
    SetText(_timeText.Get(), Platform::Format(culture, "{0:t}", fields));
}

// --- a panel

void SaveSelectionScreenView::Show(bool animate) {
    auto* root = _root.Get();
    if (!root) return;
    // A hide still in progress must be stopped first, because its completion would deactivate the
    // panel after it has been shown again.
    Tw::Tweens::Kill(this);
    root->GetGameObject().SetActive(true);
    if (!animate) {
        root->SetAlpha(1.0f);
        root->GetTransform().SetLocalScale(Vector3::one);
        return;
    }
    AlphaTo(*root, 1.0f, Duration).SetEase(Tw::Ease::OutExpo).SetUpdate(true).SetId(this);
    LocalScaleTo(root->GetTransform(), Vector3::one, Duration).SetEase(Tw::Ease::OutExpo).SetUpdate(true).SetId(this);
}

// With animation the object stays active until the scale tween completes; without it the same end
// state is set at once. HiddenScale and alpha 0 are also where an animated Show sets out from.
void SaveSelectionScreenView::Hide(bool animate) {
    auto* root = _root.Get();
    if (!root) return;
    Tw::Tweens::Kill(this);
    if (!animate) {
        root->SetAlpha(0.0f);
        root->GetTransform().SetLocalScale(Vector3::one * HiddenScale);
        root->GetGameObject().SetActive(false);
        return;
    }
    AlphaTo(*root, 0.0f, Duration).SetEase(Tw::Ease::OutExpo).SetUpdate(true).SetId(this);
    Platform::ObjectRef<Platform::CanvasGroup> target(root);
    LocalScaleTo(root->GetTransform(), Vector3::one * HiddenScale, Duration)
        .SetEase(Tw::Ease::OutExpo)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([target] {
            if (target) target->GetGameObject().SetActive(false);
        });
}

// Stays true during a fade-out until the alpha reaches 0 or the object is deactivated, so it does
// not mean that the panel is fully open.
bool SaveSelectionScreenView::IsShown() const {
    const auto* root = _root.Get();
    return root && root->GetGameObject().ActiveSelf() && root->Alpha() > 0.0f;
}

void SaveSelectionScreenView::OnDestroy() { Tw::Tweens::Kill(this); }

// --- the screen

int SaveSelectionScreen::CompareSaves(const SavePreview::Data& local, const SavePreview::Data& cloud) {
    if (local.Level != cloud.Level) return local.Level > cloud.Level ? -1 : 1;
    if (local.CreateTime != cloud.CreateTime) return local.CreateTime > cloud.CreateTime ? -1 : 1;
    return 0;
}

void SaveSelectionScreen::OnLoaded(const Input& parameters) {
    if (_contentMissing || !parameters.LocalSave || !parameters.CloudSave) {
        // Calls the base Close directly, since nothing has been shown, hidden or tracked yet that
        // the screen's own Close would have to undo or report.
        UIScreen::Close(std::nullopt);
        return;
    }
    SetInteractable(false);
    SetTutorialsVisible(false);
    if (auto* canvas = GetCanvas()) {
        canvas->SetSortingOrder(SortingOrder);
        canvas->SetPlaneDistance(PlaneDistance);
    }
    // "Later" means ranked ahead by CompareSaves, not simply newer. A full tie gives 0, so the
    // cloud save then takes the later place.
    const bool localLater = CompareSaves(*parameters.LocalSave, *parameters.CloudSave) < 0;
    _laterSave = localLater ? parameters.LocalSave : parameters.CloudSave;
    _earlierSave = localLater ? parameters.CloudSave : parameters.LocalSave;
    _earlierSavePreview->Initialize(*_earlierSave);
    _laterSavePreview->Initialize(*_laterSave);

    Platform::ObjectRef<SaveSelectionScreen> self(this);
    // Each subscription is kept in _subscriptions, and its handler checks that the screen still
    // exists before it runs the action.
    auto on = [&](Wendax::UI::WenButton* button, std::function<void(SaveSelectionScreen&)> action) {
        _subscriptions.push_back(button->OnClick().Subscribe([self, action = std::move(action)] {
            if (self) action(*self.Get());
        }));
    };
    on(_laterSaveSelectionButton.Get(), [](SaveSelectionScreen& screen) { screen.Close(screen._laterSave->IsCloud); });
    on(_earlierSaveSelectionButton.Get(), [](SaveSelectionScreen& screen) { screen.ShowView(screen._warningView.Get(), true); });
    // Accepting the warning is the one way to pick the earlier save; its own button merely opens
    // the warning, and declining returns to the selection.
    on(_acceptButton.Get(), [](SaveSelectionScreen& screen) { screen.Close(screen._earlierSave->IsCloud); });
    on(_declineButton.Get(), [](SaveSelectionScreen& screen) { screen.ShowView(screen._selectionView.Get(), true); });

    // Both panels are put into the hidden state without animation, so AnimateIn can open
    // _currentView from there.
    _currentView = _selectionView;
    _selectionView->Hide(false);
    _warningView->Hide(false);

    UIScreen::OnLoaded(parameters);
    // Set again after the base's OnLoaded, so the screen goes into the fade-in without interaction
    // whatever the base did. AnimateIn turns it on.
    SetInteractable(false);
    AnimateIn();

    // Kept as a member because Close adds the choice to the same object and sends it again. A
    // missing user id is sent as null.
    _trackingData = Platform::JsonValue::object();
    const auto userId = BackendClientHelper::UserId();
    _trackingData["user_id"] = userId ? Platform::JsonValue(*userId) : Platform::JsonValue(nullptr);
    _trackingData["local_save"] = parameters.LocalSave->GetTrackingData();
    _trackingData["cloud_save"] = parameters.CloudSave->GetTrackingData();
    Wendax::Analytics::AnalyticsHelper::TrackCloudSaveSelectionShown(_trackingData);
}

void SaveSelectionScreen::AnimateIn() {
    Platform::ObjectRef<SaveSelectionScreen> self(this);
    auto interactable = [self] {
        // Skipped once closing has begun, so a late completion cannot make the buttons work again.
        if (self && !self->_closing) self->SetInteractable(true);
    };
    if (auto* shade = _shade.Get()) {
        auto colour = shade->GetColor();
        // A negative _shadeAlpha means not yet read. The shade's own alpha must be saved before it
        // is zeroed: a shade at 0.6 is remembered as 0.6, set to 0 and faded back to 0.6.
        if (_shadeAlpha < 0.0f) _shadeAlpha = colour.a;
        colour.a = 0.0f;
        shade->SetColor(colour);
        AlphaTo(*shade, _shadeAlpha, Duration).SetEase(Tw::Ease::OutExpo).SetUpdate(true).SetId(this).OnComplete(interactable);
    } else {
        interactable();
    }
    if (auto* view = _currentView.Get()) view->Show(true);
}

void SaveSelectionScreen::ShowView(SaveSelectionScreenView* view, bool animate) {
    // Asking for the panel that is already current does nothing, so it is not hidden and shown
    // again.
    if (!view || view == _currentView.Get()) return;
    if (auto* current = _currentView.Get()) current->Hide(animate);
    view->Show(animate);
    _currentView = view;
}

void SaveSelectionScreen::LateUpdate() {
    auto* canvas = GetCanvas();
    if (!canvas || _closing) return;
    // Keeps this screen above the others, checked each frame because their orders can change.
    // Starting one below its own order means no change when it is alone. At order 100, another
    // screen at 99 changes nothing, while one at 100 or 105 moves this one to 101 or 106.
    int highest = canvas->SortingOrder() - 1;
    for (const auto* screen : Wendax::UIScreenLayout::Screens())
        if (screen && screen != this) highest = std::max(highest, screen->Order());
    if (highest >= canvas->SortingOrder()) canvas->SetSortingOrder(highest + 1);
}

void SaveSelectionScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // Suppressed even while closing, so the back button cannot dismiss the screen without a
    // choice. On the warning it acts like the decline button, and on the selection it does nothing
    // more.
    Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
    if (_closing) return;
    if (_currentView.Get() == _warningView.Get()) ShowView(_selectionView.Get(), true);
}

void SaveSelectionScreen::Close(const std::optional<bool>& result) {
    if (_closing) return;
    // Set before anything else runs, so a second click or a nested call returns at the check above
    // and the choice is tracked and delivered once.
    _closing = true;
    SetInteractable(false);
    ClosingStarted();
    // Stops a shade fade-in that is still running, which would work against the fade-out below.
    // The panel's tweens carry the panel as id and are not touched by this.
    Tw::Tweens::Kill(this);
    if (auto* view = _currentView.Get()) view->Hide(true);
    if (_trackingData.is_object()) {
        // The data is an object only after OnLoaded has built it, so a closing is not reported
        // without its showing. A result without a value is tracked as "local".
        _trackingData["selected"] = result.value_or(false) ? "cloud" : "local";
        Wendax::Analytics::AnalyticsHelper::TrackCloudSaveSelectionClosed(_trackingData);
    }
    Platform::ObjectRef<SaveSelectionScreen> self(this);
    // Runs after the shade has faded, or at once without a shade. The base Close is named
    // explicitly because the screen's own Close would return at its _closing check and the result
    // would never be delivered.
    auto finish = [self, result] {
        if (!self) return;
        SetTutorialsVisible(true);
        Platform::FrameLoop::Instance().SetTimeScale(1.0f);
        self->UIScreen::Close(result);
    };
    if (auto* shade = _shade.Get())
        AlphaTo(*shade, 0.0f, Duration).SetEase(Tw::Ease::OutExpo).SetUpdate(true).SetId(this).OnComplete(std::move(finish));
    else
        finish();
}

}  // namespace Game
