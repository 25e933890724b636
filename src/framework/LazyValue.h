#pragma once
// A value computed by a factory on first read.
#include <functional>
#include <utility>

namespace Wendax {

/// Holds a value and the factory that makes it. Without reinitialisation the factory is dropped
/// after its first call, so later Reinitialize calls change nothing. Not thread-safe.
template <class T>
class LazyValue {
public:
    static LazyValue Create(std::function<T()> instanceFactory, bool allowReinitialization = false) {
        LazyValue lazy;
        lazy._instanceFactory = std::move(instanceFactory);
        lazy._allowReinitialization = allowReinitialization;
        return lazy;
    }

    bool IsValueCreated() const { return _hasValue; }
    /// Calls the factory first when there is no value yet (without a factory: T's default).
    const T& Value() {
        InitializeIfRequired();
        return _value;
    }
    void SetValue(T value) {
        _value = std::move(value);
        _hasValue = true;
    }
    void InitializeIfRequired() {
        if (!_hasValue) Reinitialize();
    }
    /// Recomputes the value from the factory when one is held.
    void Reinitialize() {
        if (!_instanceFactory) return;
        _value = _instanceFactory();
        _hasValue = true;
        if (!_allowReinitialization) _instanceFactory = nullptr;
    }

private:
    T _value{};
    std::function<T()> _instanceFactory;
    bool _hasValue = false;
    bool _allowReinitialization = false;
};

}  // namespace Wendax
