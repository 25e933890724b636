#pragma once
// A comparable callback for events of type T: a free function or a member function of a target.
namespace Tovik {

/// Two delegates are equal when they call the same function on the same target, so a listener
/// can be found again for removal (a lambda has no such identity and is not accepted).
template <class T>
class EventDelegate {
public:
    using Function = void (*)(const T& value);

    EventDelegate(Function function) : _function(function) {}  // NOLINT(google-explicit-constructor)

    /// Method called on `target`, e.g. EventDelegate<Hit>::Bind<&Player::OnHit>(player).
    template <auto Method, class Target>
    static EventDelegate Bind(Target& target) {
        EventDelegate bound(nullptr);
        bound._target = &target;
        bound._thunk = [](void* self, const T& value) { (static_cast<Target*>(self)->*Method)(value); };
        return bound;
    }

    void operator()(const T& value) const {
        if (_thunk) _thunk(_target, value);
        else if (_function) _function(value);
    }
    explicit operator bool() const { return _thunk || _function; }
    friend bool operator==(const EventDelegate&, const EventDelegate&) = default;

private:
    using Thunk = void (*)(void* target, const T& value);

    Function _function = nullptr;
    void* _target = nullptr;
    Thunk _thunk = nullptr;
};

}  // namespace Tovik
