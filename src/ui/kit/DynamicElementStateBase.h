#pragma once
// One visual state of a UI element drawn in one of several states: a component (usually on a
// child object of the element) that shows and hides itself at once or with an animation.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

/// `TStateType` is the key the state stands for (set in the scene, never by code). Main thread.
template <class TStateType>
class DynamicElementStateBase : public Platform::Component {
public:
    TStateType StateType() const { return _stateType; }

    /// Switches the state's own object when `_affectStateObjectActivity` is set.
    virtual void SetActive(bool active) {
        if (_affectStateObjectActivity) GetGameObject().SetActive(active);
    }
    virtual void ShowImmediate() { SetActive(true); }
    virtual void HideImmediate() { SetActive(false); }
    /// Start the state's hide (show) animation and hand it out: true; false and no tween when
    /// there is nothing to animate.
    virtual bool TryHide(Platform::Tweening::Tween& tween) = 0;
    virtual bool TryShow(Platform::Tweening::Tween& tween) = 0;

    TStateType _stateType{};
    bool _affectStateObjectActivity = true;

protected:
    DynamicElementStateBase() = default;
    DynamicElementStateBase(const DynamicElementStateBase&) = default;

    /// Activates the state and sets its scale to 1.2, then scales it to 1 over 0.3 s (InSine).
    static Platform::Tweening::Sequence SimpleShowTween(DynamicElementStateBase& state) {
        Platform::ObjectRef<DynamicElementStateBase> handle(&state);
        auto sequence = Platform::Tweening::Tweens::CreateSequence();
        sequence.AppendCallback([handle] {
            if (auto* shown = handle.Get()) {
                shown->SetActive(true);
                shown->GetTransform().SetLocalScale(UITweens::Uniform(1.2f));
            }
        });
        auto grow = UITweens::LocalScaleTo(state.GetTransform(), Platform::Vector3::one, 0.3f);
        grow.SetEase(Platform::Tweening::Ease::InSine);
        sequence.Append(grow);
        return sequence;
    }
    /// Scales the state to 1.2 over 0.3 s (OutSine), then deactivates it.
    static Platform::Tweening::Sequence SimpleHideTween(DynamicElementStateBase& state) {
        Platform::ObjectRef<DynamicElementStateBase> handle(&state);
        auto sequence = Platform::Tweening::Tweens::CreateSequence();
        auto grow = UITweens::LocalScaleTo(state.GetTransform(), UITweens::Uniform(1.2f), 0.3f);
        grow.SetEase(Platform::Tweening::Ease::OutSine);
        sequence.Append(grow);
        sequence.AppendCallback([handle] {
            if (auto* hidden = handle.Get()) hidden->SetActive(false);
        });
        return sequence;
    }
};

/// A state that takes its element's configuration record.
template <class TStateType, class TConfig>
class ConfigurableDynamicElementStateBase : public DynamicElementStateBase<TStateType> {
public:
    virtual void Initialize(TConfig config) = 0;

protected:
    ConfigurableDynamicElementStateBase() = default;
    ConfigurableDynamicElementStateBase(const ConfigurableDynamicElementStateBase&) = default;
};

}  // namespace Wendax::UI
