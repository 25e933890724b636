/*
 * Fills and animates the gift stage: a box whose two halves follow one progress value, and a bar
 * built at run time by copying segment and item templates. The bar's Initialize reads the save
 * data, lays out the segments and picks one active segment and one active item; PrepareElements
 * then empties those two, and AnimateSegment and AnimateItem play them. Called before Initialize,
 * these later steps find nothing to act on. Each view stores its progress and lays itself out from
 * it, so immediate changes and tweens go through the same setter. Tweens carry their component as
 * id, which lets a new change or the component's destruction kill the ones still running.
 */
#include "screens/ResultScreenGiftProgress.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "economy/RewardViews.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "screens/ResultScreenGiftReward.h"
#include "state/GameSaveData.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector2;
using Platform::Vector3;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The rectangle's width; its height stays.
void SetWidth(Platform::RectTransform& rect, float width) {
    // The size delta is measured against the anchors: with both anchors at one point it is the
    // real width, with anchors apart 0 means exactly the span between them. Both uses occur below.
    auto size = rect.SizeDelta();
    size.x = width;
    rect.SetSizeDelta(size);
}

/// A tween of a float member through its getter and setter, with `owner` as id.
Tw::Tween FloatTween(std::function<float()> get, std::function<void(float)> set, float to, float duration, float delay,
                     const void* owner) {
    // The setters must follow the component's current state, so the value travels through the two
    // functions and no pointer to the member is held.
    return Tw::Tweens::To<float>(std::move(get), std::move(set), to, duration)
        .SetEase(Tw::Ease::OutQuad)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetId(owner);
}

// The id is the component that asked, not the scaled object, so the component's Kill(this) reaches
// these tweens too.
Tw::Tween ScaleTween(Platform::GameObject& object, float to, float duration, Tw::Ease ease, float delay, const void* owner) {
    return Wendax::UI::UITweens::LocalScaleTo(object.GetTransform(), Vector3::one * to, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetId(owner);
}

}  // namespace

// --- the gift box ---

ResultScreenGiftController::ResultScreenGiftController(const ResultScreenGiftController& other)
    : Component(other),
      _giftBoxTransform(other._giftBoxTransform),
      _animator(other._animator),
      _bottomPart(other._bottomPart),
      _topPart(other._topPart),
      _bottomRelativeHeight(other._bottomRelativeHeight),
      _topRelativeHeight(other._topRelativeHeight) {}

// A new reference field needs a line here and one in the copy constructor. The copy constructor
// leaves out the progress, so a copy starts again at lowest().
void ResultScreenGiftController::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_giftBoxTransform);
    remap.Remap(_animator);
    remap.Remap(_bottomPart);
    remap.Remap(_topPart);
}

void ResultScreenGiftController::SetProgressValue(float progress) {
    // The initial lowest() is far from 0 to 1, so the first real value gets past this check and is
    // drawn, even 0.
    if (Platform::Mathf::Approximately(progress, _progress)) return;
    _progress = progress;
    // With both heights 0.5, progress 0.25 gives bottom 0.5 and top 0; progress 0.75 gives bottom
    // 1 and top (0.75 - 0.5) / 0.5 = 0.5. A height of 0 or less counts as full, which avoids the
    // division by zero.
    const float bottom = _bottomRelativeHeight > 0 ? Clamp01(progress / _bottomRelativeHeight) : 1.0f;
    const float top = _topRelativeHeight > 0 ? Clamp01((progress - (1 - _topRelativeHeight)) / _topRelativeHeight) : 1.0f;
    // The parts take the share still missing: 1 for an empty half, 0 for a full one.
    if (auto* part = _bottomPart.Get()) part->SetProgress(1 - bottom);
    if (auto* part = _topPart.Get()) part->SetProgress(1 - top);
    // Compared approximately, so a tween that ends a rounding error short of 1 still marks the
    // halves.
    if (Platform::Mathf::Approximately(progress, 1.0f))
        for (auto* part : {_bottomPart.Get(), _topPart.Get()})
            if (part) part->SetFilled(true);
}

void ResultScreenGiftController::SetProgressImmediate(float progress) {
    // A tween left running would overwrite the value at its next step.
    KillTweens();
    SetProgressValue(progress);
}

// The tween starts from the stored progress, which is lowest() on a new component, so set a start
// value with SetProgressImmediate first.
void ResultScreenGiftController::SetProgress(float progress, float duration, float delay, std::function<void()> callback) {
    KillTweens();
    // The lambdas hold a checked reference instead of the raw pointer, so a step that runs after
    // the component is gone does nothing.
    Platform::ObjectRef<ResultScreenGiftController> self(this);
    FloatTween([self] { return self ? self->_progress : 0.0f; },
               [self](float value) {
                   if (self) self->SetProgressValue(value);
               },
               progress, duration, delay, this)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void ResultScreenGiftController::SetAnimatorActive(bool active) {
    if (auto* animator = _animator.Get()) animator->SetEnabled(active);
}

void ResultScreenGiftController::Open(std::function<void()> /*callback*/) {
    if (auto* animator = _animator.Get()) animator->SetBool(OpenAnimationHash, true);
}

void ResultScreenGiftController::KillTweens() { Tw::Tweens::Kill(this); }

// --- segments ---

void ResultScreenGiftProgressSegmentBase::SetProgressValue(float value) {
    if (Platform::Mathf::Approximately(value, _progress)) return;
    // Stored before the layout runs, so ApplyProgress and Progress() agree on the value.
    _progress = value;
    ApplyProgress(value);
}

// Does not kill an earlier tween itself; both SetProgress overrides do that before they call it,
// as two tweens would fight over the same value.
void ResultScreenGiftProgressSegmentBase::TweenProgress(float progress, float duration, float delay, std::function<void()> done) {
    Platform::ObjectRef<ResultScreenGiftProgressSegmentBase> self(this);
    FloatTween([self] { return self ? self->_progress : 0.0f; },
               [self](float value) {
                   if (self) self->SetProgressValue(value);
               },
               progress, duration, delay, this)
        .OnComplete([done = std::move(done)] {
            if (done) done();
        });
}

void ResultScreenGiftProgressSegmentBase::OnDestroy() { Tw::Tweens::Kill(this); }

void ResultScreenGiftProgressSegment::Initialize(Platform::Color color) {
    if (auto* fill = _fill.Get()) fill->SetColor(color);
}

void ResultScreenGiftProgressSegment::ApplyProgress(float value) {
    auto* fill = _fill.Get();
    auto* rect = fill ? fill->GetComponent<Platform::RectTransform>() : nullptr;
    if (!rect) return;
    // The fill is stretched by its anchor, so it follows the segment's width whatever that is:
    // with the left anchor at 0, a value of 0.25 covers the left quarter. The zero width below
    // removes any offset that would add to this span.
    rect->SetAnchorMax({value, rect->AnchorMax().y});
    SetWidth(*rect, 0);
}

void ResultScreenGiftProgressSegment::SetActive(bool isActive) {
    if (auto* fill = _fill.Get()) fill->GetGameObject().SetActive(isActive);
}

void ResultScreenGiftProgressSegment::SetProgressImmediate(float progress) {
    Tw::Tweens::Kill(this);
    SetProgressValue(progress);
}

void ResultScreenGiftProgressSegment::SetProgress(float progress, float duration, float delay, std::function<void()> callback) {
    Tw::Tweens::Kill(this);
    TweenProgress(progress, duration, delay, std::move(callback));
}

void ResultScreenGiftProgressFadeSegment::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_fillContainer);
    remap.Remap(_fill);
    remap.Remap(_backContainer);
    remap.Remap(_back);
}

void ResultScreenGiftProgressFadeSegment::Initialize(const std::vector<Wendax::UI::GradientStop>& stops) {
    // The width is read from the segment's own rectangle, so the segment must be sized before this
    // call, as InitializeSideSegments does.
    const auto* own = GetComponent<Platform::RectTransform>();
    const float width = own ? own->SizeDelta().x : 0.0f;
    if (auto* fill = _fill.Get()) {
        fill->SetStops(stops);
        // The image keeps the full segment width while its container is cut to the progress. The
        // gradient is thus clipped, not squeezed, and its fade stays in place on the bar.
        if (auto* rect = fill->GetComponent<Platform::RectTransform>()) SetWidth(*rect, width);
    }
    if (auto* back = _back.Get()) {
        std::vector<Wendax::UI::GradientStop> backStops;
        // Taking over each stop's alpha makes the back fade out at the same places as the fill.
        for (const auto& stop : stops) backStops.push_back({{_backColor.r, _backColor.g, _backColor.b, stop.color.a}, stop.location});
        back->SetStops(std::move(backStops));
        if (auto* rect = back->GetComponent<Platform::RectTransform>()) {
            SetWidth(*rect, width);
            rect->SetAnchoredPosition(Vector2::zero);
        }
    }
}

// The two containers meet at the value: with outer anchors at 0 and 1, a value of 0.3 gives the
// fill the left 30% and the back the other 70%.
void ResultScreenGiftProgressFadeSegment::ApplyProgress(float value) {
    if (auto* fill = _fillContainer.Get())
        if (auto* rect = fill->GetComponent<Platform::RectTransform>()) {
            rect->SetAnchorMax({value, rect->AnchorMax().y});
            SetWidth(*rect, 0);
        }
    if (auto* back = _backContainer.Get())
        if (auto* rect = back->GetComponent<Platform::RectTransform>()) {
            rect->SetAnchorMin({value, rect->AnchorMin().y});
            SetWidth(*rect, 0);
        }
}

// Shows one container and hides the other. A segment about to be animated needs both, so Prepare,
// which turns the back on again, has to come after this call.
void ResultScreenGiftProgressFadeSegment::SetActive(bool isActive) {
    if (auto* fill = _fillContainer.Get()) fill->GetGameObject().SetActive(isActive);
    if (auto* back = _backContainer.Get()) back->GetGameObject().SetActive(!isActive);
}

void ResultScreenGiftProgressFadeSegment::Prepare() {
    // Kills before the back is shown again, since the end of an earlier tween would hide it.
    Tw::Tweens::Kill(this);
    if (auto* fill = _fillContainer.Get()) fill->SetEnabled(true);
    if (auto* back = _backContainer.Get()) {
        back->GetGameObject().SetActive(true);
        // The end of SetProgress switches this mask off together with its object, so both have to
        // be restored.
        back->SetEnabled(true);
    }
}

void ResultScreenGiftProgressFadeSegment::SetProgressImmediate(float progress) {
    Prepare();
    SetProgressValue(progress);
}

void ResultScreenGiftProgressFadeSegment::SetProgress(float progress, float duration, float delay, std::function<void()> callback) {
    Prepare();
    // The completion needs the container alone, so it holds a reference to that and not to the
    // segment.
    Platform::ObjectRef<Platform::RectMask2D> back(_backContainer.Get());
    TweenProgress(progress, duration, delay, [back, callback = std::move(callback)] {
        // The bar animates to 1, where the back has been narrowed to nothing and can go.
        if (back) {
            back->GetGameObject().SetActive(false);
            back->SetEnabled(false);
        }
        if (callback) callback();
    });
}

// --- items ---

void ResultScreenGiftProgressItem::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_back);
    remap.Remap(_view);
    remap.Remap(_giftIcon);
    remap.Remap(_check);
}

void ResultScreenGiftProgressItem::Initialize(const IEntity& entity) {
    if (auto* view = _view.Get()) view->Initialize(entity, -1);
}

// The part shared by the immediate and the delayed change. The check mark is left to the callers,
// because its starting scale differs between them.
void ResultScreenGiftProgressItem::Show(bool active) {
    _isActive = active;
    if (auto* back = _back.Get()) back->SetColor(active ? _activeColor : _inactiveColor);
    if (auto* icon = _giftIcon.Get()) icon->GetGameObject().SetActive(!active);
    if (auto* view = _view.Get()) view->GetGameObject().SetActive(active);
}

void ResultScreenGiftProgressItem::SetActiveImmediate() {
    // Also cancels a SetActive still waiting out its delay, which would otherwise replay the
    // change later.
    Tw::Tweens::Kill(this);
    Show(true);
    if (auto* check = _check.Get()) {
        check->GetGameObject().SetActive(true);
        check->GetTransform().SetLocalScale(Vector3::one);
    }
}

void ResultScreenGiftProgressItem::SetInactiveImmediate() {
    Tw::Tweens::Kill(this);
    Show(false);
    if (auto* check = _check.Get()) {
        check->GetGameObject().SetActive(false);
        // Zero is the start of the pop in SetActive: that tween runs from the current scale and
        // does not set one itself.
        check->GetTransform().SetLocalScale(Vector3::zero);
    }
}

void ResultScreenGiftProgressItem::SetActive(float delay) {
    Tw::Tweens::Kill(this);
    Platform::ObjectRef<ResultScreenGiftProgressItem> self(this);
    auto sequence = Tw::Tweens::CreateSequence();
    // The whole change sits in the callback, so the item keeps its old look during the delay. The
    // scale tweens are created there as well, since the jump to 1.2 has to happen at that moment.
    sequence.AppendInterval(delay).AppendCallback([self] {
        if (!self) return;
        self->Show(true);
        if (auto* back = self->_back.Get()) {
            back->GetTransform().SetLocalScale(Vector3::one * 1.2f);
            ScaleTween(back->GetGameObject(), 1.0f, 0.15f, Tw::Ease::Linear, 0, self.Get());
        }
        if (auto* check = self->_check.Get()) {
            check->GetGameObject().SetActive(true);
            // OutBack runs past 1 before it settles, which gives the pop; the back's linear tween
            // just shrinks from 1.2 to 1.
            ScaleTween(check->GetGameObject(), 1.0f, 0.15f, Tw::Ease::OutBack, 0, self.Get());
        }
    });
    // The sequence needs its own id: until the callback runs, it is the one thing Kill(this) can
    // find.
    sequence.SetUpdate(true).SetId(this);
}

void ResultScreenGiftProgressItem::OnDestroy() { Tw::Tweens::Kill(this); }

// --- the bar ---

ResultScreenGiftProgressController::ResultScreenGiftProgressController(const ResultScreenGiftProgressController& other)
    : Component(other),
      _segmentsRoot(other._segmentsRoot),
      _progressBack(other._progressBack),
      _progressBackFade(other._progressBackFade),
      _progressSegmentTemplate(other._progressSegmentTemplate),
      _progressFadeSegmentTemplate(other._progressFadeSegmentTemplate),
      _segmentColors(other._segmentColors),
      _progressFadeOffset(other._progressFadeOffset),
      _progressFadeWidth(other._progressFadeWidth),
      _segmentsGroupSpacing(other._segmentsGroupSpacing),
      _segmentsGroupWidth(other._segmentsGroupWidth),
      _itemsRoot(other._itemsRoot),
      _itemTemplate(other._itemTemplate) {}

// The lists of made segments and items and the two active references are absent because a copy
// starts with them empty.
void ResultScreenGiftProgressController::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_segmentsRoot);
    remap.Remap(_progressBack);
    remap.Remap(_progressBackFade);
    remap.Remap(_progressSegmentTemplate);
    remap.Remap(_progressFadeSegmentTemplate);
    remap.Remap(_itemsRoot);
    remap.Remap(_itemTemplate);
}

float ResultScreenGiftProgressController::Width() const {
    // Uses the laid-out width and not the size delta, so a stretched root gives its real size.
    // Without a root the width is 0.
    const auto* root = _segmentsRoot.Get();
    return root ? root->GetRect().width : 0.0f;
}

Platform::Color ResultScreenGiftProgressController::ColorAt(std::size_t index) const {
    // The index wraps, so a short palette repeats along the bar; an empty one gives white.
    return _segmentColors.empty() ? Platform::Color::white : _segmentColors[index % _segmentColors.size()];
}

namespace {

/// The segments a gift's bar draws, its levels logged once when they are past the bound.
std::int32_t DrawnLevelSegments(std::int32_t levels) {
    // Remembers the last count warned about: the same count stays silent, a different one is
    // logged again. The registration on the next line is made once, on the first call, and its
    // lambda sets the count back to 0.
    static std::int32_t logged = 0;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Screens, [] { logged = 0; });
    const auto bound = ResultScreenGiftProgressController::MaxLevelSegments;
    if (levels <= bound) return levels;
    if (logged != levels) {
        logged = levels;
        Platform::Console::LogWarning("Result screen: a gift of " + std::to_string(levels) + " levels is more than its bar can show; it draws " +
                                      std::to_string(bound) + " segments.");
    }
    return bound;
}

}  // namespace

// Call it once per component: segments, items and entities are appended to their lists and nothing
// here empties them.
void ResultScreenGiftProgressController::Initialize(const GiftRewardSettings& gift, const ResultScreenGiftReward& handler) {
    // At least one level, because the level count and the segment count derived from it are
    // divisors below.
    const std::int32_t levels = std::max(1, gift.first.levelsToUnlock);
    const std::int32_t n = DrawnLevelSegments(levels);
    const float W = Width();
    const float G = _segmentsGroupWidth, S = _segmentsGroupSpacing, FO = _progressFadeOffset, FW = _progressFadeWidth;
    // With W 1000, fade width 100 and offset 20, the back is 760 wide and the fade is placed at x
    // 380, the right end of a centred back. Adding 100 and 20 gives 500, the root's right edge.
    if (auto* back = _progressBack.Get()) SetWidth(*back, W - 2 * (FW + FO));
    if (auto* fade = _progressBackFade.Get()) {
        fade->SetAnchoredPosition({(W - 2 * (FW + FO)) * 0.5f, fade->AnchoredPosition().y});
        SetWidth(*fade, FW);
    }
    const auto* save = GameSaveData::Instance();
    // Number 0 means the first gift, and a missing save is treated the same way.
    const std::int32_t number = save ? save->GiftRewardNumber : 0;
    const std::int32_t colours = std::max<std::int32_t>(1, static_cast<std::int32_t>(_segmentColors.size()));
    if (number != 0) {
        const float w = G / static_cast<float>(n);
        // Enough side segments to reach the left limit, rounded up. With W 1000, G 600, S 40, FO
        // 20 and n 6, the room is 160 - 20 = 140 and w is 100, so k is 2. In a narrow root k can
        // be 0 or less, and then no side segments are made.
        const auto k = static_cast<std::int32_t>(std::ceil(((W - G - 2 * S) * 0.5f - FO) / w));
        // The side's first colour continues the level colours backwards; n - k may be negative.
        const auto first = static_cast<std::size_t>(((n - k) % colours + colours) % colours);
        // In that example the side run starts at -300 - 40 - 200 = -540 and ends at -340, one
        // spacing before the level group. The null list keeps these segments out of _segments, so
        // the level index below cannot land on them.
        InitializeSideSegments(k, w, -G * 0.5f - S - w * static_cast<float>(k), first, nullptr);
        InitializeSegments(n, w, 0, _segments);
        const auto previous = handler.GetGiftRewardSettings(number - 1);
        // Half a spacing outside the group: -320 here, the middle of the gap between side and
        // level segments. The current gift sits at 320, on the other side.
        if (auto* item = CreateItem(previous.first.rewardSettings, -(G + S) * 0.5f)) item->SetActiveImmediate();
        _activeItem = CreateItem(gift.first.rewardSettings, (G + S) * 0.5f);
    } else {
        // The level segments fill the left half. With W 1000, S 40, FO 20 and n 4, w is (480 - 20)
        // / 4 = 115 and the run goes from -480 to -20, half a spacing short of the item at 0.
        const float w = ((W - S) * 0.5f - FO) / static_cast<float>(n);
        // Here the side segments are the level segments, so they also go into _segments, and one
        // with a fade can become the active one.
        InitializeSideSegments(n, w, -S * 0.5f - w * static_cast<float>(n), 0, &_segments);
        _activeItem = CreateItem(gift.first.rewardSettings, 0);
    }
    // The segment that holds the level: one per level unless the gift has more levels than segments.
    const auto progression = static_cast<std::int64_t>(save ? save->GiftRewardProgression : 0);
    // For 250 levels drawn as 100 segments, a progression of 125 gives 125 * 100 / 250 = 50; up to
    // 100 levels the result is the progression itself. The product is taken in 64 bits because it
    // may not fit in 32. A progression equal to the level count gives n, past the last segment, so
    // none becomes active.
    const auto p = static_cast<std::int32_t>(progression * n / levels);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(_segments.size()); ++i) {
        auto* segment = _segments[static_cast<std::size_t>(i)].Get();
        if (!segment) continue;
        if (i == p) _activeSegment = segment;
        // The active segment shows its fill as well; PrepareElements empties it before the
        // animation.
        segment->SetActive(i <= p);
    }
}

void ResultScreenGiftProgressController::InitializeSegments(std::int32_t count, float width, std::size_t colorIndex, SegmentList& list) {
    auto* original = _progressSegmentTemplate.Get();
    auto* root = _segmentsRoot.Get();
    if (count < 1 || !original || !root) return;
    // x is a segment's centre, measured from the middle of the root: for width 100 and a group of
    // 600 it starts at -250 and the last of six is at 250.
    float x = width * 0.5f - _segmentsGroupWidth * 0.5f;
    for (std::int32_t i = 0; i < count; ++i) {
        auto& segment = Platform::Object::Instantiate(*original, &root->GetTransform());
        // A copy of an inactive template would be inactive too.
        segment.GetGameObject().SetActive(true);
        if (auto* rect = segment.GetComponent<Platform::RectTransform>()) {
            rect->SetAnchoredPosition({x, 0});
            SetWidth(*rect, width);
        }
        segment.Initialize(ColorAt(colorIndex));
        list.emplace_back(&segment);
        _allSegments.emplace_back(&segment);
        // The max keeps the modulo valid when there are no colours.
        colorIndex = (colorIndex + 1) % std::max<std::size_t>(1, _segmentColors.size());
        x += width;
    }
}

void ResultScreenGiftProgressController::InitializeSideSegments(std::int32_t count, float width, float offset, std::size_t colorIndex,
                                                                SegmentList* list) {
    auto* root = _segmentsRoot.Get();
    if (count < 1 || !root) return;
    const float FO = _progressFadeOffset, FW = _progressFadeWidth;
    // The x where the fade begins. Segments are transparent left of it and opaque from a + FW on;
    // for W 1000 and the default offsets that is -480 to -380.
    const float a = FO - Width() * 0.5f;
    float x = width * 0.5f + offset;
    for (std::int32_t i = 0; i < count; ++i) {
        const float s = x - width * 0.5f;
        const auto colour = ColorAt(colorIndex);
        auto alpha = [&](float value) { return Platform::Color{colour.r, colour.g, colour.b, value}; };
        ResultScreenGiftProgressSegmentBase* made = nullptr;
        // A segment whose left edge lies before the end of the fade needs a gradient; from there
        // on the plain template will do.
        if (s < a + FW) {
            if (auto* original = _progressFadeSegmentTemplate.Get()) {
                std::vector<Wendax::UI::GradientStop> stops;
                // With width 100 and a fade from -480 to -380, a segment starting at -540 is
                // transparent up to location 60 / 100 = 0.6 and reaches alpha 0.4 at its right
                // end, -440.
                if (s < a) {
                    stops.push_back({alpha(0), 0});
                    stops.push_back({alpha(0), (a - s) / width});
                } else {
                    stops.push_back({alpha((s - a) / FW), 0});
                }
                const float e = s + width;
                // The next segment, from -440 to -340, starts at the same 0.4, so the join is
                // smooth. It is opaque from location 60 / 100 = 0.6 and keeps alpha 1 to its end.
                if (e > a + FW) {
                    stops.push_back({alpha(1), (a + FW - s) / width});
                    stops.push_back({alpha(1), 1});
                } else {
                    stops.push_back({alpha((e - a) / FW), 1});
                }
                auto& segment = Platform::Object::Instantiate(*original, &root->GetTransform());
                segment.GetGameObject().SetActive(true);
                if (auto* rect = segment.GetComponent<Platform::RectTransform>()) {
                    rect->SetAnchoredPosition({x, 0});
                    SetWidth(*rect, width);
                }
                // Comes after SetWidth, because Initialize copies the segment's width to its
                // images.
                segment.Initialize(stops);
                made = &segment;
            }
        } else if (auto* original = _progressSegmentTemplate.Get()) {
            auto& segment = Platform::Object::Instantiate(*original, &root->GetTransform());
            segment.GetGameObject().SetActive(true);
            if (auto* rect = segment.GetComponent<Platform::RectTransform>()) {
                rect->SetAnchoredPosition({x, 0});
                SetWidth(*rect, width);
            }
            segment.Initialize(colour);
            made = &segment;
        }
        if (made) {
            if (list) list->emplace_back(made);
            _allSegments.emplace_back(made);
        }
        colorIndex = (colorIndex + 1) % std::max<std::size_t>(1, _segmentColors.size());
        x += width;
    }
}

ResultScreenGiftProgressItem* ResultScreenGiftProgressController::CreateItem(const RewardSettings& reward, float x) {
    auto* original = _itemTemplate.Get();
    auto* root = _itemsRoot.Get();
    if (!original || !root) return nullptr;
    auto& item = Platform::Object::Instantiate(*original, &root->GetTransform());
    item.GetGameObject().SetActive(true);
    if (auto* rect = item.GetComponent<Platform::RectTransform>()) rect->SetAnchoredPosition({x, 0});
    auto entity = EntitiesHelper::GetEntity(reward);
    // Without an entity the item keeps the look of its template.
    if (entity) item.Initialize(*entity);
    // The controller owns the entity, so it outlives this call for as long as the controller does.
    // A null one is stored too, which keeps this list in step with _items.
    _entities.push_back(std::move(entity));
    _items.emplace_back(&item);
    return &item;
}

// Run it after Initialize, which chooses the two elements, and before the animations, which start
// from the state set here.
void ResultScreenGiftProgressController::PrepareElements() {
    if (auto* segment = _activeSegment.Get()) segment->SetProgressImmediate(0);
    if (auto* item = _activeItem.Get()) item->SetInactiveImmediate();
}

// Without an active segment the callback runs at once, with no delay, so a caller waiting for it
// still goes on.
void ResultScreenGiftProgressController::AnimateSegment(float duration, float delay, std::function<void()> callback) {
    if (auto* segment = _activeSegment.Get())
        segment->SetProgress(1, duration, delay, std::move(callback));
    else if (callback)
        callback();
}

// Not tied to the segment's tween: the caller's delay decides when the item changes relative to
// the filling.
void ResultScreenGiftProgressController::AnimateItem(float delay) {
    if (auto* item = _activeItem.Get()) item->SetActive(delay);
}

}  // namespace Game
