/*
 * Shows a submitted design's picture in a popup and flies it into a contest panel. The popup loads
 * the picture, hands it to its widget and closes once the flight it awaits has ended. The widget
 * animates linked parts: a container that scales, moves and turns, a canvas group that fades in,
 * and an image that fades out. Its sequences carry the widget as their id, so starting a new one
 * or destroying the widget kills the one before. Loads and flights end later, so code that touches
 * an object after them checks an ObjectRef first.
 */
#include "contests/liveops/LiveOpsScreenshotPreview.h"

#include <utility>

#include "app/TaskExtensions.h"
#include "contests/liveops/LiveOpsModel.h"
#include "contests/rooms/UserDesignScreenshots.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "screens/ContentParts.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/ScreenDocument.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using Wendax::UI::UITweens::Uniform;

// Tweens a plain number, because 0 and 360 degrees are the same orientation and a tween between
// the two rotations would have nowhere to go. With the linear ease from AddFlight, half the
// duration gives 180 degrees.
Platform::Tweening::Tween Turn(Platform::GameObject& target, float duration) {
    Platform::ObjectRef<Platform::GameObject> alive(&target);
    return Tweens::Virtual<float>(0.0f, 360.0f, duration, [alive](float degrees) {
        if (auto* object = alive.Get()) object->GetTransform().SetLocalEulerAngles({0, 0, degrees});
    });
}

// Reads and writes Position(), the same coordinates LandingPoint returns. Once the target is gone
// the getter gives a zero vector and the setter does nothing.
Platform::Tweening::Tween MoveTo(Platform::GameObject& target, Platform::Vector3 end, float duration) {
    Platform::ObjectRef<Platform::GameObject> alive(&target);
    return Tweens::To<Platform::Vector3>(
        [alive] { return alive ? alive->GetTransform().Position() : Platform::Vector3{}; },
        [alive](Platform::Vector3 position) {
            if (auto* object = alive.Get()) object->GetTransform().SetPosition(position);
        },
        end, duration);
}

}  // namespace

// --- the widget ---

void UILiveopsScreenshotPreview::ShowScreenshotPreview(std::shared_ptr<const Platform::Sprite> sprite) {
    auto* container = _screenshotPreviewContainer.Get();
    auto* group = _screenshotPreviewCanvasGroup.Get();
    auto* image = _screenshotPreviewImage.Get();
    if (!container || !group || !image) return;
    // Stops a sequence still running under this widget's id, so that two of them do not write the
    // same scale and alpha.
    Tweens::Kill(this);
    // Scale and alpha drop to 0 before the container is activated, so the picture does not flash
    // at full size.
    container->GetTransform().SetLocalScale(Uniform(0));
    group->SetAlpha(0);
    // A flight leaves the image's own alpha at 0; white makes it opaque again.
    image->SetColor(Platform::Color::white);
    container->GetGameObject().SetActive(true);
    image->SetSprite(std::move(sprite));
    auto sequence = Tweens::CreateSequence();
    sequence.Append(Wendax::UI::UITweens::AlphaTo(*group, 1, ShowDuration).SetEase(Ease::OutQuad));
    sequence.Join(Wendax::UI::UITweens::LocalScaleTo(container->GetTransform(), Uniform(1), ShowDuration).SetEase(Ease::OutQuad));
    sequence.SetId(this);
}

// A panel at x 100 with a rectangle 300 wide gives a landing point at x 250. Without a
// RectTransform the width counts as 0 and the point is the panel's position.
std::optional<Platform::Vector3> UILiveopsScreenshotPreview::LandingPoint(const LiveOpsSlot& slot) {
    const auto* panel = slot.View;
    if (!panel) return std::nullopt;
    const auto* rect = panel->GetGameObject().GetComponent<Platform::RectTransform>();
    const float width = rect ? rect->GetRect().width : 0.0f;
    return panel->GetTransform().Position() + Platform::Vector3{width * 0.5f, 0, 0};
}

// The container and image must exist, which both callers check first. The fade acts on the image's
// alpha, leaving the canvas group to the fade-in.
void UILiveopsScreenshotPreview::AddFlight(Platform::Tweening::Sequence& sequence, float at, Platform::Vector3 landing) {
    auto& container = _screenshotPreviewContainer.Get()->GetGameObject();
    sequence.Insert(at, Wendax::UI::UITweens::LocalScaleTo(container.GetTransform(), Uniform(FlightScale), FlightDuration).SetEase(Ease::OutQuad));
    sequence.Insert(at, Wendax::UI::UITweens::AlphaTo(*_screenshotPreviewImage.Get(), 0, FlightDuration).SetEase(Ease::OutQuad));
    sequence.Insert(at, MoveTo(container, landing, FlightDuration).SetEase(Ease::OutQuad));
    sequence.Insert(at, Turn(container, FlightDuration).SetEase(Ease::Linear));
}

// Turns the sequence's callbacks into a task. The completion source is copied into both callbacks,
// and any copy can end the task returned here.
Platform::Task<void> UILiveopsScreenshotPreview::Play(Platform::Tweening::Sequence sequence) {
    Platform::TaskCompletionSource<> done;
    Platform::ObjectRef<UILiveopsScreenshotPreview> self(this);
    auto finish = [done, self]() mutable {
        if (auto* preview = self.Get())
            if (auto* container = preview->_screenshotPreviewContainer.Get()) container->GetGameObject().SetActive(false);
        done.TrySetResult();
    };
    // A killed flight ends the task as well, so an awaiting caller is not left suspended; only a
    // completed one hides the container.
    sequence.SetId(this).OnComplete(finish).OnKill([done]() mutable { done.TrySetResult(); });
    return done.GetTask();
}

Platform::Task<void> UILiveopsScreenshotPreview::MoveScreenshotPreview(const LiveOpsSlot& slot) {
    const auto landing = LandingPoint(slot);
    if (!landing || !_screenshotPreviewContainer || !_screenshotPreviewImage) return Platform::CompletedTask();
    Tweens::Kill(this);
    auto sequence = Tweens::CreateSequence();
    AddFlight(sequence, 0, *landing);
    return Play(std::move(sequence));
}

// One sequence of 0.5 seconds: the picture appears from 0 to 0.2 at growing scale, then
// AddFlight's tweens run from 0.2 to 0.5. While the picture loads, the container is active but has
// alpha 0.
Platform::Task<void> UILiveopsScreenshotPreview::ShowScreenshotPreview(const LiveOpsSlot& slot) {
    // Worked out before the load is awaited, so the slot is not read after the coroutine has been
    // suspended.
    const auto landing = LandingPoint(slot);
    auto* container = _screenshotPreviewContainer.Get();
    auto* group = _screenshotPreviewCanvasGroup.Get();
    auto* image = _screenshotPreviewImage.Get();
    if (!landing || !container || !group || !image) co_return;
    Tweens::Kill(this);
    container->GetTransform().SetLocalScale(Uniform(FlightScale));
    group->SetAlpha(0);
    image->SetColor(Platform::Color::white);
    container->GetGameObject().SetActive(true);
    Platform::ObjectRef<UILiveopsScreenshotPreview> self(this);
    if (const auto& contest = slot.CurrentEvent(); contest && contest->DesignScreenshot) {
        auto load = UserDesignScreenshots::LoadScreenshotAsync(*contest->DesignScreenshot, false);
        auto sprite = co_await std::move(load);
        if (!self) co_return;
        if (auto* shown = self->_screenshotPreviewImage.Get()) shown->SetSprite(std::move(sprite));
    }
    // The widget or its parts may have gone during the load, so they are looked up again instead
    // of using the pointers taken above.
    auto* preview = self.Get();
    if (!preview || !preview->_screenshotPreviewContainer || !preview->_screenshotPreviewCanvasGroup || !preview->_screenshotPreviewImage)
        co_return;
    auto sequence = Tweens::CreateSequence();
    auto& moved = preview->_screenshotPreviewContainer.Get()->GetTransform();
    sequence.Insert(0, Wendax::UI::UITweens::AlphaTo(*preview->_screenshotPreviewCanvasGroup.Get(), 1, QuickShowDuration).SetEase(Ease::OutQuad));
    sequence.Insert(0, Wendax::UI::UITweens::LocalScaleTo(moved, Uniform(1), QuickShowDuration).SetEase(Ease::OutQuad));
    preview->AddFlight(sequence, QuickShowDuration, *landing);
    auto flight = preview->Play(std::move(sequence));
    co_await std::move(flight);
}

void UILiveopsScreenshotPreview::OnDestroy() {
    Tweens::Kill(this);
    Component::OnDestroy();
}

// --- the popup ---

void LiveOpsScreenshotPreviewPopup::Open(UserDesignScreenshotData picture) {
    Show(LiveOpsScreenshotPreviewPopupInput{std::move(picture)});
}

void LiveOpsScreenshotPreviewPopup::OnLoaded(const LiveOpsScreenshotPreviewPopupInput& parameters) {
    // Stored first, because LoadPicture reads the member and not the argument.
    _parameters = parameters;
    UIScreen::OnLoaded(parameters);
    Vornis::Threading::TaskExtensions::Forget(LoadPicture());
}

Platform::Task<void> LiveOpsScreenshotPreviewPopup::LoadPicture() {
    Platform::ObjectRef<LiveOpsScreenshotPreviewPopup> self(this);
    // Stays null when the input has no picture; the widget is then shown with that null sprite.
    std::shared_ptr<Platform::Sprite> sprite;
    if (_parameters.LevelViewAfter) {
        auto load = UserDesignScreenshots::LoadScreenshotAsync(*_parameters.LevelViewAfter, false);
        sprite = co_await std::move(load);
    }
    if (!self) co_return;
    if (auto* preview = self->_screenshotPreview.Get()) preview->ShowScreenshotPreview(std::move(sprite));
}

Platform::Task<void> LiveOpsScreenshotPreviewPopup::MoveScreenshotPreview(const LiveOpsSlot& slot) {
    Platform::ObjectRef<LiveOpsScreenshotPreviewPopup> self(this);
    if (auto* preview = _screenshotPreview.Get()) {
        auto flight = preview->MoveScreenshotPreview(slot);
        co_await std::move(flight);
    }
    // Reached without a widget or a panel too, so the popup closes even when there was nothing to
    // fly.
    if (self) self->InternalClose();
}

// The flight's end and ForceClose both come here; the flag lets Close run once.
void LiveOpsScreenshotPreviewPopup::InternalClose() {
    if (_closing) return;
    _closing = true;
    Close({});
}

// --- content ---

void LiveOpsScreenshotPreviewContent::Register() {
    Wendax::ScreenDocument::RegisterScene(LiveOpsScreenshotPreviewPopup::SceneName, "assets/Local/LiveOpsScreenshotPreviewPopup.json",
                                          BuildPopup);
}

void LiveOpsScreenshotPreviewContent::BuildPopup(Platform::GameObject& root) {
    auto& popup = root.AddComponent<LiveOpsScreenshotPreviewPopup>();
    ContentParts::ScreenRoot(root);
    const ContentParts::Elements parts(root, LiveOpsScreenshotPreviewPopup::SceneName, {"Preview", "Preview/Container", "Preview/Container/Image"});
    // With an element missing, the popup component exists but its widget reference stays empty,
    // which its methods check for.
    if (!parts.Complete()) return;
    ContentParts::Stretch(parts["Preview"]);
    auto& preview = parts["Preview"].AddComponent<UILiveopsScreenshotPreview>();
    auto& container = parts["Preview/Container"];
    ContentParts::Place(container, {0, 0}, {800, 800});
    preview._screenshotPreviewContainer = &Wendax::ScreenDocument::Rect(container);
    preview._screenshotPreviewCanvasGroup = &container.AddComponent<Platform::CanvasGroup>();
    ContentParts::Stretch(parts["Preview/Container/Image"]);
    preview._screenshotPreviewImage = &parts["Preview/Container/Image"].AddComponent<Platform::Image>();
    // Hidden until one of the ShowScreenshotPreview forms activates it.
    container.SetActive(false);
    popup._screenshotPreview = &preview;
}

}  // namespace Game
