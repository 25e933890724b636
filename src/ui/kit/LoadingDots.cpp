/*
 * Animates a row of dots with one endless tween sequence per dot. Show and Hide only switch the
 * object; enabling it calls Play, and disabling it kills the sequences by their id, which is this
 * component. Configure has to run before Play for there to be dots, and it records the resting
 * positions that Play restores. The dot and position lists are parallel and share their index.
 */
#include "ui/kit/LoadingDots.h"

#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Wendax::UI {

using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;

namespace {

/// A tween of one component of a dot's local position or scale; a dot gone meanwhile is left be.
Tween DotTween(Platform::ObjectRef<Platform::Image> dot, float Platform::Vector3::*axis, bool scale, float end, float time) {
    auto read = [dot, scale]() {
        auto* image = dot.Get();
        if (!image) return Platform::Vector3::zero;
        return scale ? image->GetTransform().LocalScale() : image->GetTransform().LocalPosition();
    };
    return Tweens::To<float>([read, axis] { return read().*axis; },
                             [dot, axis, scale, read](float value) {
                                 auto* image = dot.Get();
                                 if (!image) return;
                                 // The whole vector is read afresh and one component replaced, so
                                 // the tweens of scale x and scale y can run together without
                                 // undoing each other.
                                 Platform::Vector3 vector = read();
                                 vector.*axis = value;
                                 auto& transform = image->GetTransform();
                                 scale ? transform.SetLocalScale(vector) : transform.SetLocalPosition(vector);
                             },
                             end, time);
}

}  // namespace

// A null dot still gets an entry in both lists, which keeps their indices in step. Null settings
// keep the present ones, so Play can dereference them.
void LoadingDots::Configure(std::vector<Platform::Image*> dots, std::shared_ptr<const LoadingDotsSettings> settings) {
    _dots.clear();
    _basePositions.clear();
    for (auto* dot : dots) {
        _dots.emplace_back(dot);
        _basePositions.push_back(dot ? dot->GetTransform().LocalPosition() : Platform::Vector3::zero);
    }
    if (settings) _settings = std::move(settings);
}

void LoadingDots::Show() { GetGameObject().SetActive(true); }

void LoadingDots::Hide() { GetGameObject().SetActive(false); }

// Dots go back to rest first, since a kill can leave them in mid-hop and the new tweens read their
// values from the transforms. Play itself stops no earlier sequence; that is left to OnDisable.
void LoadingDots::Play() {
    for (std::size_t i = 0; i < _dots.size(); ++i)
        if (auto* dot = _dots[i].Get()) {
            dot->GetTransform().SetLocalPosition(_basePositions[i]);
            dot->GetTransform().SetLocalScale(Platform::Vector3::one);
        }
    const auto& settings = *_settings;
    const float d = settings.Delay(), t = settings.Time();
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        if (!_dots[i].Get()) continue;
        // Each further dot starts a little later, by less each time.
        const float start = d * static_cast<float>(i + 1) / (d * static_cast<float>(i + 1) + t);
        auto sequence = Tweens::CreateSequence();
        sequence.AppendInterval(settings.Pause());
        // With a delay of 0.1 and a time of 1, the first three dots get starts of about 0.09, 0.17
        // and 0.23. All three tweens of a dot share its start, so hop and squash begin together.
        // The jump height is the end value of local y itself, not an offset from rest; a scale
        // shift of 0.3 aims at 1.3 in x and 0.7 in y.
        sequence.Insert(start, DotTween(_dots[i], &Platform::Vector3::y, false, settings.JumpHeight(), t).SetEase(settings.JumpCurve()));
        sequence.Insert(start, DotTween(_dots[i], &Platform::Vector3::x, true, 1 + settings.ScaleShift(), t).SetEase(settings.ScaleCurve()));
        sequence.Insert(start, DotTween(_dots[i], &Platform::Vector3::y, true, 1 - settings.ScaleShift(), t).SetEase(settings.ScaleCurve()));
        // The loop has no end of its own, so the id set here is the only handle by which OnDisable
        // and OnDestroy can stop it.
        sequence.SetLoops(-1).SetUpdate(true).SetId(this);
    }
}

void LoadingDots::OnDisable() { Tweens::Kill(this, true); }

void LoadingDots::OnDestroy() { Tweens::Kill(this); }

void LoadingDots::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& dot : _dots) remap.Remap(dot);
}

}  // namespace Wendax::UI
