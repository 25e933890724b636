/*
 * Runs an endless language carousel and applies the language it stops on. The controller gives the
 * control its list of resources, the control slides a row of icons by a tweened offset, and the
 * end of a step raises an index that the controller turns into a culture name for the handler.
 * Both sides must keep the same list in the same order, because the index is all that passes
 * between them. Wrapping relies on a copy of the first icon at the row's end: offsets one full
 * cycle apart show the same picture, so the offset can jump by a cycle unseen.
 */
#include "contests/LanguageSelectionController.h"

#include <cmath>

#include "contests/LocalizationServiceHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectMask2D.h"
#include "screens/ContentParts.h"
#include "ui/screens/ScreenDocument.h"

namespace Game {

using Platform::Tweening::Tweens;

// --- element ---

float LanguageCultureElement::Width() const {
    // Reads the layout's preferred width (axis 0) and not the laid-out size, so the value is right
    // even for the inactive template and before a layout pass. Without a RectTransform it is 0.
    const auto* rect = GetGameObject().GetComponent<Platform::RectTransform>();
    return rect ? Platform::LayoutElement::PreferredSize(*rect, 0) : 0.0f;
}

void LanguageCultureElement::Configure(const LocalizationServiceCultureResource& resource) {
    if (auto* icon = _icon.Get()) icon->SetSprite(resource.Icon());
}

void LanguageCultureElement::SetActive(bool active) {
    if (auto* icon = _icon.Get()) icon->GetGameObject().SetActive(active);
}

bool LanguageCultureElement::IsIconShown() const {
    const auto* icon = _icon.Get();
    return icon && icon->GetGameObject().ActiveSelf();
}

// --- carousel ---

float LanguageCultureSelectionControl::PaddingLeft() const {
    const auto* layout = _elementsLayout.Get();
    return layout ? static_cast<float>(layout->Padding.left) : 0.0f;
}

float LanguageCultureSelectionControl::Spacing() const {
    const auto* layout = _elementsLayout.Get();
    return layout ? layout->Spacing : 0.0f;
}

// Can run again on a live control: the running tween and the old elements go first, so no step
// continues over elements about to be destroyed. With no template, parent or resources the count
// stays 0, which turns both step methods into no-ops.
void LanguageCultureSelectionControl::Configure(std::int32_t selectedIndex,
                                                const std::vector<LocalizationServiceCultureResource>& resources) {
    Tweens::Kill(this);
    for (auto* element : _elements) Platform::Object::Destroy(&element->GetGameObject());
    _elements.clear();
    _elementsCount = 0;
    auto* templateElement = _elementTemplate.Get();
    auto* parent = _elementsParent.Get();
    if (!templateElement || !parent || resources.empty()) return;
    const auto add = [&](const LocalizationServiceCultureResource& resource) {
        auto& element = Platform::Object::Instantiate(*templateElement, &parent->GetTransform());
        // The template is kept inactive, so its copies have to be switched on.
        element.GetGameObject().SetActive(true);
        element.Configure(resource);
        _elements.push_back(&element);
    };
    for (const auto& resource : resources) add(resource);
    _elementsCount = static_cast<std::int32_t>(resources.size());
    // The row ends with the first icon again, so that stepping right from the last one shows it.
    add(resources.front());

    // The subscriptions survive a rebuild of the elements. Subscribing again on a second Configure
    // would make one click move two steps.
    if (_buttons.empty()) {
        Platform::ObjectRef<LanguageCultureSelectionControl> self(this);
        if (auto* left = _leftButton.Get()) _buttons.push_back(left->OnClick().Subscribe([self] {
            if (auto* me = self.Get()) me->SelectPreviousElement();
        }));
        if (auto* right = _rightButton.Get()) _buttons.push_back(right->OnClick().Subscribe([self] {
            if (auto* me = self.Get()) me->SelectNextElement();
        }));
    }
    _elementWidth = templateElement->Width();
    // Length of one cycle, counting the languages but not the copy at the end. With width 100,
    // spacing 20 and three languages it is (100 + 20) * 3 = 360.
    _elementsWidth = (_elementWidth + Spacing()) * static_cast<float>(_elementsCount);
    // Offset of element 0 and lower bound of the clamped range: 100 * 0.5 + 10 = 60 with a left
    // padding of 10.
    _firstElementOffset = _elementWidth * 0.5f + PaddingLeft();
    _selectedIndex = selectedIndex;
    SelectElementAt(_selectedIndex);
}

// Jumps without animation and without raising the event, so the first placement does not select a
// culture. It leaves _selectedIndex alone; the caller sets that.
void LanguageCultureSelectionControl::SelectElementAt(std::int32_t index) {
    Tweens::Kill(this);
    _elementsOffset = CalculateElementsOffset(index);
    PlaceParent(_elementsOffset);
}

void LanguageCultureSelectionControl::PlaceParent(float offset) {
    if (auto* parent = _elementsParent.Get()) {
        auto position = parent->AnchoredPosition();
        // The offset grows to the right along the row, so the row itself moves left by it.
        // GetElementIndex undoes this sign.
        position.x = -offset;
        parent->SetAnchoredPosition(position);
    }
    UpdateElementsActivity();
}

// Starts from the present offset, so a click in the middle of a step carries on from where the row
// stands. The index may lie beyond the last language: the tween runs over unclamped offsets, and
// each value is folded back into one cycle before it is drawn.
void LanguageCultureSelectionControl::AnimatedSelectElementAt(std::int32_t index) {
    Tweens::Kill(this);
    // The tween's callbacks hold an object reference and check it, as the control may be gone when
    // they run.
    Platform::ObjectRef<LanguageCultureSelectionControl> self(this);
    Tweens::Virtual<float>(_elementsOffset, CalculateElementsOffset(index), AnimationDuration,
                           [self](float value) {
                               auto* me = self.Get();
                               if (!me) return;
                               me->_elementsOffset = me->GetClampedElementsOffset(value);
                               me->PlaceParent(me->_elementsOffset);
                           })
        .SetEase(Platform::Tweening::Ease::InOutSine)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([self, index] {
            auto* me = self.Get();
            if (!me) return;
            // Brings index and offset back into the first cycle once the row has stopped. After
            // stepping right from the last of three, index 3 becomes 0 and the offset 420 becomes
            // 60. The row is not moved, since the copy at 420 looks like the first icon at 60.
            me->_selectedIndex = me->GetClampedIndex(me->_selectedIndex);
            me->_elementsOffset = me->CalculateElementsOffset(me->_selectedIndex);
            // Raised last, so that subscribers find the index and offset already folded back.
            me->_selectedCultureChanged.Raise(me->GetClampedIndex(index));
        });
}

void LanguageCultureSelectionControl::SelectPreviousElement() {
    if (_elementsCount == 0) return;
    --_selectedIndex;
    // Below the first: the same picture one cycle further on.
    if (_selectedIndex < 0) {
        // With three languages, stepping left from index 0 gives index 2, and the offset goes from
        // 60 to 420. The row then slides from the copy at 420 to the last icon at 300, instead of
        // running back across the whole row.
        _selectedIndex += _elementsCount;
        _elementsOffset += _elementsWidth;
    }
    AnimatedSelectElementAt(_selectedIndex);
}

void LanguageCultureSelectionControl::SelectNextElement() {
    if (_elementsCount == 0) return;
    ++_selectedIndex;
    // Quick clicks can push the index past the end before a step completes. It may reach twice the
    // count, because GetClampedElementsOffset takes off a single cycle: with three languages index
    // 6 lies at 780, which folds to 420. Index 7 would not fit, so index and offset both drop by
    // one cycle.
    if (_selectedIndex > 2 * _elementsCount) {
        _selectedIndex -= _elementsCount;
        _elementsOffset -= _elementsWidth;
    }
    AnimatedSelectElementAt(_selectedIndex);
}

// Distance from the row's left edge to the centre of an element. With width 100, padding 10 and
// spacing 20, indexes 0, 1 and 2 give 60, 180 and 300, and the copy at index 3 gives 420.
float LanguageCultureSelectionControl::CalculateElementsOffset(std::int32_t index) const {
    const auto i = static_cast<float>(index);
    return (i + 0.5f) * _elementWidth + PaddingLeft() + Spacing() * i;
}

// Inverse of CalculateElementsOffset for a row position: x = -180 gives (180 - 10 - 50) / 120 = 1.
// Between two elements the fraction is cut off, so x = -290 still gives 1.
std::int32_t LanguageCultureSelectionControl::GetElementIndex(float x) const {
    const float step = _elementWidth + Spacing();
    // Guards the division when the template has no width and the row no spacing.
    if (step <= 0) return 0;
    return static_cast<std::int32_t>(std::trunc((-x - PaddingLeft() - 0.5f * _elementWidth) / step));
}

// Maps a carousel index to a language index. With three languages 3 gives 0, 5 gives 2 and -1
// gives 2. A negative index gets one cycle added, so it must not lie below minus the count.
std::int32_t LanguageCultureSelectionControl::GetClampedIndex(std::int32_t index) const {
    if (_elementsCount <= 0) return index;
    if (index < 0) return index + _elementsCount;
    if (index < _elementsCount) return index;
    return index % _elementsCount;
}

// Shifts by at most one cycle. With three languages the range is 60 to 420, both ends included:
// 430 becomes 70 and 50 becomes 410. Keeping 420 as it is lets a step to the right finish on the
// copy.
float LanguageCultureSelectionControl::GetClampedElementsOffset(float offset) const {
    if (offset < _firstElementOffset) return offset + _elementsWidth;
    if (offset > _firstElementOffset + _elementsWidth) return offset - _elementsWidth;
    return offset;
}

void LanguageCultureSelectionControl::UpdateElementsActivity() {
    const auto* parent = _elementsParent.Get();
    if (!parent) return;
    const auto k = GetElementIndex(parent->AnchoredPosition().x);
    for (std::size_t j = 0; j < _elements.size(); ++j) {
        const auto index = static_cast<std::int32_t>(j);
        // One neighbour on either side stays shown, so the icon sliding in is already there while
        // the truncated index still names the one sliding out.
        _elements[j]->SetActive(k - 1 <= index && index <= k + 1);
    }
}

void LanguageCultureSelectionControl::OnDisable() { Tweens::Kill(this); }

void LanguageCultureSelectionControl::OnDestroy() {
    Tweens::Kill(this);
    _buttons.clear();
}

// --- controller ---

void LanguageSelectionController::Initialize(const std::shared_ptr<LocalizationServiceHandler>& handler) {
    _handler = handler;
    // Dropping the old subscriptions first keeps a repeated call from leaving the earlier ones
    // attached while the resources change.
    _selectionChanged.Reset();
    _apply.Reset();
    _resources = handler ? handler->GetSupportedCultureResources() : std::vector<LocalizationServiceCultureResource>{};
    auto* control = _selectionControl.Get();
    // Without a language to show there is nothing to step through: the element stays hidden.
    if (_resources.empty() || !control) {
        GetGameObject().SetActive(false);
        return;
    }
    const auto* culture = handler->SelectedCulture();
    const auto& name = culture ? culture->Name() : handler->CurrentCulture().Name();
    // Stays -1 when the language in use has no icon among the resources.
    std::int32_t index = -1;
    for (std::size_t i = 0; i < _resources.size(); ++i)
        if (_resources[i].cultureName == name) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    control->Configure(index, _resources);
    Platform::ObjectRef<LanguageSelectionController> self(this);
    _selectionChanged = control->SelectedCultureChanged().Subscribe([self](std::int32_t i) {
        if (auto* me = self.Get()) me->SelectionControl_SelectedCultureChanged(i);
    });
    if (auto* apply = _applyButton.Get()) _apply = apply->OnClick().Subscribe([self] {
        if (auto* me = self.Get()) me->ApplySelectedCulture();
    });
}

void LanguageSelectionController::SelectionControl_SelectedCultureChanged(std::int32_t index) {
    // The index comes from the carousel and is checked against this controller's own copy of the
    // list before use.
    if (!_handler || index < 0 || static_cast<std::size_t>(index) >= _resources.size()) return;
    // Selecting has to come first, because ApplySelectedCulture reads the culture back from the
    // handler.
    _handler->SelectCulture(_resources[static_cast<std::size_t>(index)].cultureName);
    ApplySelectedCulture();
}

void LanguageSelectionController::ApplySelectedCulture() {
    if (!_handler) return;
    if (const auto* selected = _handler->SelectedCulture()) _handler->SetCurrentCulture(*selected);
}

// --- content ---

LanguageSelectionController& LanguageSelectionContent::Build(Platform::GameObject& row) {
    using ContentParts::Place;
    auto& controller = row.AddComponent<LanguageSelectionController>();
    auto& control = row.AddComponent<LanguageCultureSelectionControl>();
    controller._selectionControl = &control;
    auto& left = row.CreateChild("Left");
    Place(left, {-320, 0}, {100, 100});
    // The button is made before the sprite is set, since the next lines fetch the Image from the
    // same object without adding one.
    control._leftButton = &ContentParts::Button(left, "");
    left.GetComponent<Platform::Image>()->SetSprite(ContentParts::SpriteNamed("arrow_left"));
    left.GetComponent<Platform::Image>()->SetColor(Platform::Color::white);
    auto& right = row.CreateChild("Right");
    Place(right, {320, 0}, {100, 100});
    control._rightButton = &ContentParts::Button(right, "");
    right.GetComponent<Platform::Image>()->SetSprite(ContentParts::SpriteNamed("arrow_right"));
    right.GetComponent<Platform::Image>()->SetColor(Platform::Color::white);
    // The viewport in the middle shows one icon; the row inside it slides.
    auto& viewport = row.CreateChild("Viewport");
    Place(viewport, {0, 0}, {120, 120});
    // Only the chosen language's flag shows: its neighbours wait outside the viewport.
    viewport.AddComponent<Platform::RectMask2D>();
    auto& elements = viewport.CreateChild("Elements");
    auto& elementsRect = Wendax::ScreenDocument::Rect(elements);
    elementsRect.SetAnchorMin({0, 0.5f});
    elementsRect.SetAnchorMax({0, 0.5f});
    elementsRect.SetPivot({0, 0.5f});
    elementsRect.SetSizeDelta({0, 120});
    control._elementsParent = &elementsRect;
    auto& layout = elements.AddComponent<Platform::HorizontalLayoutGroup>();
    // Padding and spacing are read back by the offset formulas, so changing them here moves the
    // stops too.
    layout.Padding.left = 10;
    layout.Spacing = 20;
    control._elementsLayout = &layout;
    // A child of the viewport and not of the row, so the layout group does not count the template
    // as an element.
    auto& templateObject = viewport.CreateChild("ElementTemplate");
    Place(templateObject, {0, 0}, {100, 100});
    // This is the width that LanguageCultureElement::Width reports, and so the base of the
    // carousel's step.
    templateObject.AddComponent<Platform::LayoutElement>().PreferredWidth = 100;
    auto& element = templateObject.AddComponent<LanguageCultureElement>();
    auto& icon = templateObject.CreateChild("Icon");
    ContentParts::Stretch(icon);
    element._icon = &icon.AddComponent<Platform::Image>();
    element._icon->SetPreserveAspect(true);
    element._icon->SetRaycastTarget(false);
    templateObject.SetActive(false);
    control._elementTemplate = &element;
    return controller;
}

}  // namespace Game
