/*
 * Plays a timed row of pictures for one tutorial type, then fades the screen out on request.
 * OnLoaded shows the first picture and hands Entrance to a routine, which moves _currentItem on as
 * the waits run out and ends with the close text. Taps and the back button finish a picture while
 * _currentItem is set and start Close afterwards. Picture tweens carry their content or sign
 * object as id, the screen's own tweens carry the screen, so either group can be killed without
 * the other.
 */
#include "narrative/tutorials/SortingTutorialScreen.h"

#include "ui/screens/BackButtonPressedEventArgs.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

double RealTime() { return Platform::FrameLoop::Instance().UnscaledTime(); }

/// Fades a graphic's alpha from 0 back to what it was.
template <class G>
Platform::Tweening::Tween FadeIn(G& graphic, float duration, Ease ease, bool unscaled, const void* id) {
    // The present alpha becomes the target, so the graphic must be at its full value here:
    // starting again halfway through a fade, say at 0.4, would end at 0.4.
    auto colour = graphic.GetColor();
    const float alpha = colour.a;
    colour.a = 0.0f;
    graphic.SetColor(colour);
    Platform::ObjectRef<G> ref(&graphic);
    auto tween = Tweens::To<float>([ref] { return ref ? ref->GetColor().a : 0.0f; },
                                   [ref](float value) {
                                       if (auto* g = ref.Get()) {
                                           auto c = g->GetColor();
                                           c.a = value;
                                           g->SetColor(c);
                                       }
                                   },
                                   alpha, duration);
    tween.SetEase(ease).SetUpdate(unscaled).SetId(id);
    return tween;
}

Platform::Tweening::Tween Pop(Platform::GameObject& object, float delay, Ease ease) {
    auto& transform = object.GetTransform();
    // The zero scale goes in before the object is switched on, so nothing shows during the delay.
    transform.SetLocalScale({0, 0, 0});
    object.SetActive(true);
    Platform::ObjectRef<Platform::GameObject> ref(&object);
    auto tween = Tweens::To<Platform::Vector3>([ref] { return ref ? ref->GetTransform().LocalScale() : Platform::Vector3{}; },
                                               [ref](Platform::Vector3 scale) {
                                                   if (auto* o = ref.Get()) o->GetTransform().SetLocalScale(scale);
                                               },
                                               {1, 1, 1}, SortingTutorialScreen::PopTime);
    tween.SetEase(ease).SetDelay(delay).SetId(&object);
    return tween;
}

}  // namespace

void SortingTutorialScreen::Open(TutorialType type, std::function<void()> closed) {
    Show(type, [closed = std::move(closed)](const SortingTutorialScreenOutput&) {
        if (closed) closed();
    });
}

SortingTutorialScreen* SortingTutorialScreen::Current() { return Wendax::UIScreenLayout::FindScreen<SortingTutorialScreen>(); }

void SortingTutorialScreen::Awake() {
    for (auto& item : _items) CloseItem(item);
    if (auto* text = _closeText.Get()) text->GetGameObject().SetActive(false);
}

void SortingTutorialScreen::OnLoaded(const TutorialType& type) {
    _type = type;
    if (auto* shade = _shade.Get()) FadeIn(*shade, ShadeFadeTime, Ease::OutQuad, true, this);
    _nextItem = 0;
    // This direct call puts up the first picture without waiting for the routine, which then goes
    // on polling.
    Entrance();
    StartRoutine([this] { return Entrance(); });
    UIScreen::OnLoaded(type);
}

bool SortingTutorialScreen::Entrance() {
    if (_closing) return false;
    if (_currentItem >= 0) {
        auto& item = _items[static_cast<std::size_t>(_currentItem)];
        // Measured in unscaled time: with PictureTime at 1.5, untouched pictures start about 0,
        // 1.5 and 3 seconds in. The mark set by FinishItem cuts the wait short, and the next call
        // moves on.
        if (!item._interrupted && RealTime() - _itemStarted < PictureTime) return true;
    }
    if (_nextItem < _items.size()) {
        _currentItem = static_cast<int>(_nextItem++);
        _itemStarted = RealTime();
        ShowItem(_items[static_cast<std::size_t>(_currentItem)], _type);
        return true;
    }
    // With -1 SkipStep returns false, so from here a tap closes the screen instead of finishing a
    // picture.
    _currentItem = -1;
    ShowCloseText();
    return false;
}

void SortingTutorialScreen::ShowItem(Item& item, TutorialType type) {
    item._interrupted = false;
    if (auto* content = item.Content.Get()) {
        const auto children = content->Children();
        // The type's value picks the child: Bakery is 3, so the fourth child is shown and its
        // siblings are hidden.
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetActive(static_cast<std::int32_t>(i) == static_cast<std::int32_t>(type));
        Pop(*content, ContentDelay, Ease::OutBack);
    }
    if (auto* sign = item.Sign.Get()) Pop(*sign, SignDelay, Ease::OutSine);
}

void SortingTutorialScreen::FinishItem(Item& item) {
    item._interrupted = true;
    for (auto* part : {item.Content.Get(), item.Sign.Get()}) {
        if (!part) continue;
        // The pop has to go first, or its next step would overwrite the full scale set below.
        Tweens::Kill(part);
        part->SetActive(true);
        part->GetTransform().SetLocalScale({1, 1, 1});
    }
}

void SortingTutorialScreen::CloseItem(Item& item) {
    for (auto* part : {item.Content.Get(), item.Sign.Get()}) {
        if (!part) continue;
        Tweens::Kill(part);
        part->SetActive(false);
    }
}

void SortingTutorialScreen::ShowCloseText() {
    // Input stays off through the delay and the fade, 0.7 + 0.4 = 1.1 seconds, so a tap right
    // after the last picture doesn't close the screen.
    SetInteractable(false);
    auto* text = _closeText.Get();
    // Without a text there is no fade whose end would switch input back on.
    if (!text) return SetInteractable(true);
    text->GetGameObject().SetActive(true);
    FadeIn(*text, CloseTextFadeTime, Ease::OutSine, false, this).SetDelay(CloseTextDelay).OnComplete([this] {
        if (!_closing) SetInteractable(true);
    });
}

bool SortingTutorialScreen::SkipStep() {
    if (_currentItem < 0) return false;
    FinishItem(_items[static_cast<std::size_t>(_currentItem)]);
    return true;
}

void SortingTutorialScreen::Tap() {
    if (!Interactable()) return;
    if (SkipStep()) return;
    Close({});
}

void SortingTutorialScreen::OnPointerClick(Platform::PointerEventData&) { Tap(); }

void SortingTutorialScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // Both branches that leave the screen open suppress the event; the one that closes it leaves
    // the event as it is.
    if (!Interactable()) return Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
    if (SkipStep()) return Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
    Close({});
}

void SortingTutorialScreen::Close(const SortingTutorialScreenOutput&) {
    if (_closing) return;
    // Set before the teardown: Entrance stops on it, and a second Close returns above instead of
    // starting another fade.
    _closing = true;
    ClosingStarted();
    // Must come before the fade below, which carries the same id and would be killed with the
    // rest.
    Tweens::Kill(this);
    for (auto& item : _items) CloseItem(item);
    Platform::ObjectRef<Platform::CanvasGroup> group(RootCanvasGroup());
    // With no canvas group to fade, the base class closes at once; otherwise it waits for the fade
    // to complete.
    if (!group) return UIScreen::Close({});
    Tweens::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                      [group](float value) {
                          if (auto* g = group.Get()) g->SetAlpha(value);
                      },
                      0.0f, CloseFadeTime)
        .SetEase(Ease::OutQuad)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([this] { UIScreen::Close({}); });
}

void SortingTutorialScreen::OnDestroy() {
    for (auto& item : _items) CloseItem(item);
    UIScreen::OnDestroy();
}

}  // namespace Game
