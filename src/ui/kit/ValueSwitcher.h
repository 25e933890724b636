/*
 * Moves an index over a list of values, driven by the arrow buttons' clicks or by SetIndex and
 * SetValue. A change of index ends in OnValueChanged, which reads the value, lets the derived
 * class draw it through RefreshView and then raises the event. Without cycling, SetIndex also has
 * RefreshArrows work out which arrows can still move; set_interactable reuses those stored flags.
 * The buttons must be set before OnEnable, since that is where their clicks are subscribed.
 */
#pragma once
// A selector of previous arrow, value and next arrow over a list of values.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/kit/IWenUi.h"
#include "ui/kit/UIStateChanger.h"
#include "ui/kit/WenButton.h"

namespace Wendax::UI {

/// Wraps around at the ends with CanCycleThrough, else stops there and greys out the arrow that
/// cannot move further. TSelf is the concrete switcher. Main thread.
template <class TValue, class TView, class TSelf>
class ValueSwitcher : public Platform::Component, public IWenUi {
public:
    using ValueChangedEvent = Platform::Event<const TValue&, TSelf&>;

    ValueChangedEvent& ValueChanged() { return _valueChanged; }

    int Index() const { return _index; }
    // Accepts any index and brings it into range. With five values and cycling, -1 becomes 4 and 5
    // becomes 0; without cycling they become 0 and 4. The view and the listeners hear of it only
    // when the resulting index differs from the old one.
    void SetIndex(int value) {
        const int old = _index;
        const int n = static_cast<int>(_values.size());
        if (_canCycleThrough && n > 0) {
            while (value < 0) value += n;
            _index = value % n;
        } else {
            // The inner max keeps the upper bound at 0 for an empty list; std::clamp needs a lower
            // bound no greater than the upper.
            _index = std::clamp(value, 0, std::max(n - 1, 0));
            // Comes before OnValueChanged, so listeners run with the arrows already up to date.
            if (_index != old) RefreshArrows();
        }
        if (_index != old) OnValueChanged();
    }
    // -1 for an empty list. The cast comes before the subtraction because an unsigned size of 0
    // would wrap.
    int MaxIndex() const { return static_cast<int>(_values.size()) - 1; }

    /// The default value for an empty list.
    TValue Value() const {
        if (_values.empty()) return TValue{};
        // The stored index may lie outside the list: it is -1 before the first selection, which
        // reads the first value, and a list replaced by a shorter one leaves it too high. Index 4
        // over three values reads the last one.
        return _values[static_cast<std::size_t>(std::clamp(_index, 0, MaxIndex()))];
    }
    /// A value not in the list changes nothing; one that is shows it and raises ValueChanged.
    void SetValue(const TValue& value) {
        // With equal values in the list the first one is selected.
        auto it = std::find(_values.begin(), _values.end(), value);
        if (it == _values.end()) return;
        SetIndex(static_cast<int>(it - _values.begin()));
        OnValueChanged();
    }

    // The canvas group is the only store of this state, so without one the switcher reads as not
    // interactable.
    bool interactable() const {
        auto* group = _canvasGroup.Get();
        return group && group->Interactable();
    }
    void set_interactable(bool value) {
        if (auto* group = _canvasGroup.Get()) group->SetInteractable(value);
        for (auto* changer : {&_interactableChanger, &_nextButtonInteractableChanger, &_previousButtonInteractableChanger})
            if (auto* c = changer->Get()) c->ChangeState(value);
        // An arrow shows as on only if the switcher is interactable and the last RefreshArrows
        // found room to move that way.
        if (auto* c = _nextButtonStateChanger.Get()) c->ChangeState(_isNextButtonAvailable && value);
        if (auto* c = _previousButtonStateChanger.Get()) c->ChangeState(_isPreviousButtonAvailable && value);
    }

    float alpha() const override {
        auto* group = _canvasGroup.Get();
        return group ? group->Alpha() : 0.0f;
    }
    void set_alpha(float value) override {
        if (auto* group = _canvasGroup.Get()) group->SetAlpha(value);
    }
    Platform::Transform& transform() override { return GetTransform(); }

    const std::vector<TValue>& GetValuesList() const { return _values; }
    /// Neither the index nor the view changes.
    void SetValuesList(std::vector<TValue> values) { _values = std::move(values); }

    // SetIndex deals with both ends: at the last value without cycling, Next asks for one more, is
    // clamped back and raises nothing.
    void Next() { SetIndex(_index + 1); }
    void Previous() { SetIndex(_index - 1); }

    // Scene set-up.
    void SetCanvasGroup(Platform::CanvasGroup* group) { _canvasGroup = group; }
    // Does not move existing click subscriptions; new buttons are heard from the next OnEnable.
    void SetButtons(WenButton* previous, WenButton* next) {
        _previousButton = previous;
        _nextButton = next;
    }
    // Read at the next SetIndex; the index and the arrows stay as they are until then.
    void SetCanCycleThrough(bool value) { _canCycleThrough = value; }
    void SetStateChangers(UIStateChanger* previous, UIStateChanger* next) {
        _previousButtonStateChanger = previous;
        _nextButtonStateChanger = next;
    }
    void SetInteractableChangers(UIStateChanger* own, UIStateChanger* previous, UIStateChanger* next) {
        _interactableChanger = own;
        _previousButtonInteractableChanger = previous;
        _nextButtonInteractableChanger = next;
    }
    TView* CurrentValueView() const { return _currentValueView.Get(); }
    void SetCurrentValueView(TView* view) { _currentValueView = view; }

protected:
    ValueSwitcher() = default;
    // The copy takes the set-up and the values but not the index, the arrow flags, the listeners
    // or the click subscriptions, whose callbacks hold the original's address. It therefore starts
    // unselected. A new set-up field has to be added here by hand.
    ValueSwitcher(const ValueSwitcher& other)
        : Component(other), _canvasGroup(other._canvasGroup), _values(other._values), _nextButton(other._nextButton),
          _previousButton(other._previousButton), _interactableChanger(other._interactableChanger),
          _nextButtonInteractableChanger(other._nextButtonInteractableChanger),
          _previousButtonInteractableChanger(other._previousButtonInteractableChanger),
          _canCycleThrough(other._canCycleThrough), _nextButtonStateChanger(other._nextButtonStateChanger),
          _previousButtonStateChanger(other._previousButtonStateChanger), _currentValueView(other._currentValueView) {}

    virtual void RefreshView(const TValue& value) = 0;

    // The callbacks capture a bare this, so the subscriptions are members and are let go in
    // OnDisable.
    void OnEnable() override {
        if (auto* next = _nextButton.Get()) _nextClick = next->OnClick().Subscribe([this] { Next(); });
        if (auto* previous = _previousButton.Get()) _previousClick = previous->OnClick().Subscribe([this] { Previous(); });
    }
    void OnDisable() override {
        _nextClick = {};
        _previousClick = {};
    }
    // Covers every object handle of the class; a new handle field needs its own call here, or a
    // clone's handle is left out of the remapping.
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_canvasGroup);
        remap.Remap(_nextButton);
        remap.Remap(_previousButton);
        remap.Remap(_interactableChanger);
        remap.Remap(_nextButtonInteractableChanger);
        remap.Remap(_previousButtonInteractableChanger);
        remap.Remap(_nextButtonStateChanger);
        remap.Remap(_previousButtonStateChanger);
        remap.Remap(_currentValueView);
    }

private:
    void OnValueChanged() {
        // A local copy, so the view and the listeners get the same value even if one of them
        // replaces the list meanwhile.
        const TValue value = Value();
        RefreshView(value);
        // The cast holds only if TSelf is the class that derives from this one.
        _valueChanged.Raise(value, static_cast<TSelf&>(*this));
    }
    // With five values, index 4 leaves only the previous arrow available and index 0 only the
    // next. One value or an empty list leaves neither, and so does a switcher that is not
    // interactable.
    void RefreshArrows() {
        const bool open = interactable();
        _isNextButtonAvailable = _index < MaxIndex() && open;
        _isPreviousButtonAvailable = _index > 0 && open;
        if (auto* c = _nextButtonStateChanger.Get()) c->ChangeState(_isNextButtonAvailable);
        if (auto* c = _previousButtonStateChanger.Get()) c->ChangeState(_isPreviousButtonAvailable);
    }

    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    std::vector<TValue> _values;
    Platform::ObjectRef<WenButton> _nextButton, _previousButton;
    Platform::ObjectRef<UIStateChanger> _interactableChanger, _nextButtonInteractableChanger,
        _previousButtonInteractableChanger;
    bool _canCycleThrough = false;
    // These two follow whether an arrow can move; the interactable changers above follow the
    // interactable state alone.
    Platform::ObjectRef<UIStateChanger> _nextButtonStateChanger, _previousButtonStateChanger;
    Platform::ObjectRef<TView> _currentValueView;
    bool _isNextButtonAvailable = false;
    bool _isPreviousButtonAvailable = false;
    // Nothing selected yet, so even a first SetIndex(0) counts as a change and draws the view.
    int _index = -1;
    ValueChangedEvent _valueChanged;
    Platform::Subscription _nextClick, _previousClick;
};

}  // namespace Wendax::UI
