/*
 * Runs the life of an inbox message: it waits collapsed, grows in, reports taps and shrinks away,
 * and each kind fills its own icon, texts or view. Growing opens the layout height first and then
 * scales the content up; leaving runs the same two steps backwards. The sequences carry the
 * message as their tween id, while the stagger that lets the next message start is held apart in
 * its own handle, so that one can be killed and the other completed. The Initialize methods look
 * up their libraries at call time and leave a part unchanged when its data or scene reference is
 * missing.
 */
#include "store/inbox/InboxMessages.h"

#include <exception>
#include <utility>

#include "economy/CharactersLibrary.h"
#include "economy/EntityViews.h"
#include "economy/PrefabTemplates.h"
#include "events/GameEventsController.h"
#include "game/GameFlowLinks.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "state/MissionsData.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;

// Without an object this is an empty tween of the same duration, so a sequence keeps its timing:
// the step still takes 0.2 s.
Tween ScaleTo(Platform::GameObject* object, float scale, Ease ease) {
    if (!object) return Tweens::Virtual<float>(0.0f, 0.0f, InboxMessage::AnimationDuration, [](float) {});
    auto tween = Wendax::UI::UITweens::LocalScaleTo(object->GetTransform(), {scale, scale, scale}, InboxMessage::AnimationDuration);
    tween.SetEase(ease);
    return tween;
}

// The lambdas hold a copy of the reference and resolve it on each call, so an element destroyed in
// mid-tween is skipped instead of written to.
Tween HeightTo(const Platform::ObjectRef<Platform::LayoutElement>& element, float height) {
    Platform::ObjectRef<Platform::LayoutElement> handle = element;
    return Tweens::To<float>(
        [handle, height] {
            auto* e = handle.Get();
            // With no element the start value equals the target, and the step merely passes its
            // time.
            return e ? e->PreferredHeight : height;
        },
        [handle](float value) {
            if (auto* e = handle.Get()) e->PreferredHeight = value;
        },
        height, InboxMessage::AnimationDuration);
}

void SetScale(Platform::GameObject* object, float scale) {
    if (object) object->GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace

// The base.

InboxMessage::InboxMessage(const InboxMessage& other)
    : Component(other),
      _messageType(other._messageType),
      _button(other._button),
      _layoutElement(other._layoutElement),
      _content(other._content),
      _height(other._height) {}

// Derived kinds call this before remapping their own references; without that call the button,
// layout element and content would not be remapped.
void InboxMessage::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_layoutElement);
    remap.Remap(_content);
}

void InboxMessage::Awake() {
    auto* button = _button.Get();
    if (!button) return;
    // The handler captures a reference rather than `this`, so a click that arrives after the
    // message is gone does nothing.
    Platform::ObjectRef<InboxMessage> self(this);
    _click = button->OnClick().Subscribe([self] {
        if (auto* me = self.Get()) me->Select();
    });
}

void InboxMessage::OnDestroy() {
    KillTweens();
    _click.Reset();
}

// The id reaches the sequences only. The stagger has no id and must be killed through its handle.
void InboxMessage::KillTweens() {
    Tweens::Kill(this);
    _animateInTween.Kill();
    _animateInTween = {};
}

void InboxMessage::Prepare() {
    if (auto* element = _layoutElement.Get()) element->PreferredHeight = 0.0f;
    SetScale(_content.Get(), 0.0f);
}

void InboxMessage::ShowImmediate() {
    if (auto* element = _layoutElement.Get()) element->PreferredHeight = _height;
    SetScale(_content.Get(), 1.0f);
    _isActive = true;
}

// Height and scale run one after the other, 0.2 s each, so growing takes 0.4 s, but the callback
// comes after 0.1 s. A next message started from it begins while this one is still opening its
// height.
void InboxMessage::AnimateIn(std::function<void(InboxMessage&)> callback) {
    // Set before any tween runs, so an AnimateOut during the growth shrinks from the size reached
    // instead of taking the inactive shortcut.
    _isActive = true;
    auto sequence = Tweens::CreateSequence();
    sequence.Append(HeightTo(_layoutElement, _height));
    sequence.Append(ScaleTo(_content.Get(), 1.0f, Ease::OutBack));
    sequence.SetUpdate(true).SetId(this);
    Platform::ObjectRef<InboxMessage> self(this);
    _animateInTween = Tweens::DelayedCall(StaggerDuration, [self, callback = std::move(callback)] {
        auto* me = self.Get();
        if (!me) return;
        // Cleared before the callback, so a callback that calls AnimateOut on this message finds
        // no stagger left to complete.
        me->_animateInTween = {};
        if (callback) callback(*me);
    }, true);
}

void InboxMessage::AnimateOut(std::function<void()> callback) {
    // The button is not enabled again here, so a message that has left stays untappable until
    // something else enables it.
    if (auto* button = _button.Get()) button->SetInteractable(false);
    Tweens::Kill(this);
    // The chain of animate-ins goes on from here.
    if (auto stagger = std::exchange(_animateInTween, {}); stagger.IsActive()) stagger.Complete();
    // An inactive message gets its callback synchronously, before AnimateOut returns; callers must
    // be ready for both timings.
    if (!_isActive) {
        if (callback) callback();
        return;
    }
    auto sequence = Tweens::CreateSequence();
    sequence.Append(ScaleTo(_content.Get(), 0.0f, Ease::InBack));
    sequence.Append(HeightTo(_layoutElement, 0.0f));
    Platform::ObjectRef<InboxMessage> self(this);
    sequence.AppendCallback([self, callback = std::move(callback)] {
        // The flag drops before the callback, which therefore already sees IsActive as false.
        if (auto* me = self.Get()) me->_isActive = false;
        if (callback) callback();
    });
    sequence.SetUpdate(true).SetId(this);
}

// Only the content's scale is animated: the preferred height stays where it was, so the layout
// keeps the slot, and the active flag stays set.
void InboxMessage::Hide() {
    if (!_isActive) return;
    KillTweens();
    ScaleTo(_content.Get(), 0.0f, Ease::InBack).SetUpdate(true).SetId(this);
}

void InboxMessage::Select() { _selected.Raise(*this); }

// A house offer.

InboxHouseOfferMessage::InboxHouseOfferMessage(const InboxHouseOfferMessage& other)
    : InboxMessage(other), _icon(other._icon), _title(other._title), _shortDescription(other._shortDescription) {}

void InboxHouseOfferMessage::RemapReferences(const Platform::ObjectRemap& remap) {
    InboxMessage::RemapReferences(remap);
    remap.Remap(_icon);
    remap.Remap(_title);
    remap.Remap(_shortDescription);
}

// The data is stored before the early returns, so OfferData holds the offer even when nothing is
// shown for it. The buyer's name goes into the short description; the title is not touched here.
void InboxHouseOfferMessage::Initialize(const Game::HouseOfferData& houseOfferData) {
    _houseOfferData = houseOfferData;
    if (houseOfferData.State != HouseOfferState::OfferIsReady) return;
    const auto* library = CharactersLibrary::Instance();
    const auto* descriptor = library ? library->FindDescriptor(houseOfferData.OfferOwner) : nullptr;
    if (!descriptor) {
        Platform::Console::LogWarning("Inbox: no character " + std::to_string(static_cast<std::int32_t>(houseOfferData.OfferOwner)) +
                                      " for the buyer of " + houseOfferData.HouseId + ".");
        return;
    }
    if (auto* icon = _icon.Get()) icon->SetSprite(NamedSprite(descriptor->avatar));
    if (auto* description = _shortDescription.Get()) description->SetKey(descriptor->nameKey, true);
}

// A game event.

void InboxGameEventMessage::RemapReferences(const Platform::ObjectRemap& remap) {
    InboxMessage::RemapReferences(remap);
    remap.Remap(_viewRoot);
}

// The id is kept even when no view is named. Without a view root, the view is placed under the
// message itself.
void InboxGameEventMessage::Initialize(const std::string& eventId, const std::string& view) {
    _eventId = eventId;
    if (view.empty()) return;
    auto* root = _viewRoot.Get();
    auto& parent = root ? root->GetTransform() : GetTransform();
    // The event's own prefab, loaded with its content; else a template of the game's.
    auto* events = GameEventsController::Current();
    if (const auto content = events ? events->GetEventViewContent(eventId) : nullptr; content && content->templates.contains(view)) {
        try {
            content->Instantiate(view, parent);
        } catch (const std::exception& error) {
            Platform::Console::LogError("Inbox: the message view '" + view + "' of the event " + eventId + " did not load: " + error.what());
        }
        // Once the event's content lists the view, the game's templates are not tried, even if
        // instantiating it threw; the error is logged and the message stays without a view.
        return;
    }
    auto* templates = PrefabTemplates::Instance();
    if (!templates || !templates->InstantiatePrefab(view, &parent))
        Platform::Console::LogWarning("Inbox: the event " + eventId + " names the message view '" + view + "', which is not there.");
}

// A mission.

InboxMissionMessage::InboxMissionMessage(const InboxMissionMessage& other)
    : InboxMessage(other), _icon(other._icon), _title(other._title), _shortDescription(other._shortDescription) {}

void InboxMissionMessage::RemapReferences(const Platform::ObjectRemap& remap) {
    InboxMessage::RemapReferences(remap);
    remap.Remap(_icon);
    remap.Remap(_title);
    remap.Remap(_shortDescription);
}

void InboxMissionMessage::Initialize(const Mission& mission) {
    // Only the address is kept, so the mission must outlive any use of GetMission.
    _mission = &mission;
    const auto* missions = GameFlowLinks::Missions();
    if (const auto* config = missions ? missions->GetMapObjectMissionConfig(mission) : nullptr)
        if (auto* title = _title.Get()) title->SetKey(config->nameKey, true);
    UpdatePinIcon(mission);
    UpdateShortDescription(mission);
}

// Works from the mission passed in, not the stored one, and can be called alone to refresh the
// icon.
void InboxMissionMessage::UpdatePinIcon(const Mission& mission) {
    const auto* missions = GameFlowLinks::Missions();
    if (auto* icon = _icon.Get(); icon && missions) icon->SetSprite(NamedSprite(missions->GetMissionIcon(mission)));
}

void InboxMissionMessage::UpdateShortDescription(const Mission& mission) {
    const auto* missions = GameFlowLinks::Missions();
    if (auto* description = _shortDescription.Get(); description && missions)
        description->SetKey(missions->GetMissionShortDescription(mission), true);
}

}  // namespace Game
