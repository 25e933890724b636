#pragma once
// A tween of one value reached through a getter and a setter.
#include <functional>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenValue.h"

namespace Platform::Tweening {

/// Moves a value from its start to `end`. Without a fixed start the getter is read when the tween
/// first plays (after its delay), so it continues from whatever an earlier tween left.
template <Tweenable T>
class PropertyTween final : public TweenCore {
public:
    PropertyTween(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
        : TweenCore(duration, Ease::OutQuad), _getter(std::move(getter)), _setter(std::move(setter)),
          _start(end), _end(std::move(end)) {}
    PropertyTween(T start, T end, std::function<void(T)> setter, double duration)
        : TweenCore(duration, Ease::OutQuad), _setter(std::move(setter)), _start(std::move(start)),
          _end(std::move(end)) {}

protected:
    void Startup() override {
        if (_getter) _start = _getter();
    }

    void Move(std::int64_t, std::int64_t toLoop, double loopPosition, bool) override {
        double eased = EasedFraction(toLoop, loopPosition);
        // The ends are set exactly, not through the interpolation's rounding.
        T value = eased == 0.0   ? _start
                  : eased == 1.0 ? _end
                                 : TweenValue<T>::Lerp(_start, _end, static_cast<float>(eased));
        if (GetLoopType() == LoopType::Incremental && toLoop > 0)
            value = TweenValue<T>::Shift(value, _start, _end, toLoop);
        _setter(std::move(value));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start;
    T _end;
};

}  // namespace Platform::Tweening
