/*
 * Shows a hand picture under the first finger: Start registers the single overlay and measures it,
 * EnableHand activates it and picks a picture, and touch callbacks then drive that picture.
 * FingerDown places it and shrinks it to normal size, Update keeps it under the finger, and
 * FingerUp grows it briefly before hiding it. The callbacks and Update share _currentHand and
 * _touchDetected, so a move has an effect only between a press and its release. EnableHand and
 * DisableHand do nothing until Start has set the instance.
 */
#include "game/level/HandForCreatives.h"

#include "state/GameSettings.h"
#include "game/input/GameplayInputActions.h"
#include "game/input/UserInputController.h"
#include "game/level/Level.h"
#include "platform/core/ProcessState.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Game {

using Platform::Vector2;

namespace {

// The function-local static registers the reset once per process, however many overlays start.
void RegisterReset() {
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { HandForCreatives::DisableHand(); });
}

// Animates from the current scale to a uniform one. The lambdas hold an ObjectRef, so a picture
// destroyed midway is skipped rather than dereferenced. The transform serves as the id, which is
// how FingerDown and FingerUp find a running tween to kill.
Platform::Tweening::Tween ScaleTween(Platform::Image& image, float end, float duration) {
    Platform::ObjectRef<Platform::Image> ref(&image);
    return Platform::Tweening::Tweens::To<Platform::Vector3>(
               [ref] { return ref ? ref->GetTransform().LocalScale() : Platform::Vector3::one; },
               [ref](Platform::Vector3 scale) {
                   if (ref) ref->GetTransform().SetLocalScale(scale);
               },
               Platform::Vector3::one * end, duration)
        .SetEase(Platform::Tweening::Ease::OutQuad)
        .SetId(&image.GetTransform());
}

}  // namespace

HandForCreatives::HandForCreatives() = default;
// Copies only the scene settings. Input, subscriptions, measured size and selected picture start
// empty, as the captured `this` of a subscription belongs to one object.
HandForCreatives::HandForCreatives(const HandForCreatives& other) : Component(other), hands(other.hands), handType(other.handType) {}
HandForCreatives::~HandForCreatives() {
    if (_instance == this) _instance = nullptr;
}

void HandForCreatives::EnableHand(HandType type) {
    auto* hand = _instance;
    if (!hand) return;
    // Activation comes first; the selected picture itself stays hidden until the next press.
    hand->GetGameObject().SetActive(true);
    hand->SetHandType(type);
}

void HandForCreatives::DisableHand() {
    if (auto* hand = _instance) hand->GetGameObject().SetActive(false);
}

void HandForCreatives::SetHandType(HandType type) {
    handType = type;
    for (auto& picture : hands)
        if (auto* image = picture.Get()) image->GetGameObject().SetActive(false);
    const auto index = static_cast<std::size_t>(type);
    _currentHand = index < hands.size() ? hands[index].Get() : nullptr;
}

Vector2 HandForCreatives::HandPosition(Vector2 screen, bool itemDragged) const {
    const float width = static_cast<float>(Platform::Screen::Width());
    const float height = static_cast<float>(Platform::Screen::Height());
    // Guards the divisions below while the screen has no size.
    if (width <= 0.0f || height <= 0.0f) return {};
    // With a 1000×2000 screen and a 500×1000 overlay, a finger at (750, 1000) gives (0.25 × 500, 0
    // × 1000) = (125, 0), or (125, 60) while dragging.
    return {(screen.x / width - 0.5f) * _screenSize.x, (screen.y / height - 0.5f) * _screenSize.y + (itemDragged ? DragOffset : 0.0f)};
}

void HandForCreatives::Start() {
    RegisterReset();
    _instance = this;
    if (auto* rect = GetComponent<Platform::RectTransform>()) {
        const auto area = rect->GetRect();
        _screenSize = {area.width, area.height};
    }
    const auto* settings = GameSettings::NullableInstance();
    if (settings && settings->IsDevelopmentBuild()) {
        _input = std::make_unique<GameplayInputActions>();
        auto touch = _input->Touch();
        _subscriptions.push_back(touch.FirstFingerContact().Started().Subscribe([this](const auto&) { FingerDown(); }));
        _subscriptions.push_back(touch.FirstFingerContact().Canceled().Subscribe([this](const auto&) { FingerUp(); }));
        _input->Enable();
    }
    // Comes last, after the rectangle is measured and the touches are subscribed; EnableHand
    // activates the object again.
    GetGameObject().SetActive(false);
}

void HandForCreatives::OnDestroy() {
    // Subscriptions go before the input they listen to, so no callback reaches this object during
    // or after the disposal.
    _subscriptions.clear();
    if (_input) _input->Dispose();
    _input.reset();
    if (_instance == this) _instance = nullptr;
}

bool HandForCreatives::ItemDragged() {
    auto* level = Level::Current();
    auto* input = level ? level->UserInput() : nullptr;
    return input && input->DragStuffGesture().IsActive();
}

void HandForCreatives::FingerDown() {
    auto* image = _currentHand.Get();
    if (!image || !GetGameObject().ActiveInHierarchy()) return;
    _touchDetected = true;
    image->GetGameObject().SetActive(true);
    if (auto* rect = image->GetComponent<Platform::RectTransform>())
        rect->SetAnchoredPosition(HandPosition(_input->Touch().FirstFingerPos().ReadVector2(), ItemDragged()));
    // A release tween still running would hide the picture on completion, although the finger is
    // down again.
    Platform::Tweening::Tweens::Kill(&image->GetTransform());
    image->GetTransform().SetLocalScale(Platform::Vector3::one * 1.2f);
    ScaleTween(*image, 1.0f, 0.3f);
}

// Clearing _touchDetected stops Update at once, so the picture fades out where the finger left it.
void HandForCreatives::FingerUp() {
    auto* image = _currentHand.Get();
    if (!image) return;
    _touchDetected = false;
    Platform::Tweening::Tweens::Kill(&image->GetTransform());
    Platform::ObjectRef<Platform::Image> ref(image);
    ScaleTween(*image, 1.2f, 0.1f).OnComplete([ref] {
        if (ref) ref->GetGameObject().SetActive(false);
    });
}

void HandForCreatives::Update() {
    auto* image = _currentHand.Get();
    if (!image || !_touchDetected || !_input) return;
    if (auto* rect = image->GetComponent<Platform::RectTransform>())
        rect->SetAnchoredPosition(HandPosition(_input->Touch().FirstFingerPos().ReadVector2(), ItemDragged()));
}

}  // namespace Game
