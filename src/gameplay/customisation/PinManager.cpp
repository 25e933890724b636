/*
 * Makes the level's screen pins and keeps them from covering each other. Install runs once per
 * level canvas: it finds the manager's object, turns the three template objects into usable pin
 * templates and hands the manager to the HUD, so it must come before a pin is asked for. The three
 * NewUi...Pin methods all go through NewPin, which clones a template and adds the clone to its
 * kind's list. Update then walks those lists, and Separate narrows each to its living pins for
 * SeparatePins, which changes only the pins' offsets.
 */
#include "gameplay/customisation/PinManager.h"

#include <cmath>
#include <string>

#include "game/level/LevelUI.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "ui/kit/NotificationBadgeKinds.h"
#include "ui/kit/WenButton.h"

namespace Game {

// The lists and the scratch buffer start empty, so a copied manager does not push pins that were
// cloned under the original.
PinManager::PinManager(const PinManager& other)
    : Component(other),
      _uiPinTemplate(other._uiPinTemplate),
      _uiRoomPinTemplate(other._uiRoomPinTemplate),
      _uiOfficePinTemplate(other._uiOfficePinTemplate),
      _minRoomPinDist(other._minRoomPinDist),
      _pinRoomOffsetSpeed(other._pinRoomOffsetSpeed),
      _minPinDist(other._minPinDist),
      _pinOffsetSpeed(other._pinOffsetSpeed) {}

// The templates are children of the manager's object; without the remap a copied manager would go
// on cloning the original's templates.
void PinManager::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_uiPinTemplate);
    remap.Remap(_uiRoomPinTemplate);
    remap.Remap(_uiOfficePinTemplate);
}

// The clone is parented to the manager and gets its link position before the caller sees it. The
// list keeps only a reference, so the scene object may be destroyed while its entry stays behind.
template <class T>
T* PinManager::NewPin(const Platform::ObjectRef<T>& pinTemplate, const char* kind, PinList& list, Platform::Vector3 linkToPos) {
    const T* original = pinTemplate.Get();
    if (!original) {
        Platform::Console::LogError(std::string("PinManager: no ") + kind + " template; the pin is not shown.");
        return nullptr;
    }
    auto& object = Platform::Object::Instantiate(original->GetGameObject(), &GetTransform());
    auto* pin = object.template GetComponent<T>();
    pin->LinkToPos = linkToPos;
    list.emplace_back(*pin);
    return pin;
}

UiPin* PinManager::NewUiPin(Platform::Vector3 linkToPos) { return NewPin(_uiPinTemplate, "UiPin", _allPins, linkToPos); }

UiRoomPin* PinManager::NewUiRoomPin(Platform::Vector3 linkToPos) {
    return NewPin(_uiRoomPinTemplate, "UiRoomPin", _allRoomPins, linkToPos);
}

UiOfficePin* PinManager::NewUiOfficePin(Platform::Vector3 linkToPos) {
    return NewPin(_uiOfficePinTemplate, "UiOfficePin", _allOfficePins, linkToPos);
}

// Entries must not be null. Distances come from anchored positions while the result goes into the
// offsets, so pushes from several neighbours add up. With minDistance 150 and speed 0.1, two pins
// 100 apart overlap by 50, so each offset changes by 50 × 0.5 × 0.1 = 2.5 in opposite directions.
void PinManager::SeparatePins(const std::vector<IUIPin*>& pins, float minDistance, float speed) {
    const float minSqr = minDistance * minDistance;
    for (std::size_t i = 0; i < pins.size(); ++i) {
        IUIPin& a = *pins[i];
        auto* rootA = a.Root();
        // A hidden pin neither pushes nor is pushed, so it leaves no gap among the visible ones.
        if (!rootA || !a.PinObject().ActiveInHierarchy()) continue;
        for (std::size_t j = i + 1; j < pins.size(); ++j) {
            IUIPin& b = *pins[j];
            auto* rootB = b.Root();
            if (!rootB || !b.PinObject().ActiveInHierarchy()) continue;
            const Platform::Vector2 d = rootA->AnchoredPosition() - rootB->AnchoredPosition();
            const float sqr = d.SqrMagnitude();
            // Comparing squares spares the square root for pairs that are far enough apart; a pair
            // at exactly minDistance is left alone.
            if (sqr >= minSqr) continue;
            const float r = std::sqrt(sqr);
            // Dividing by a distance of zero would give NaN, which would stay in the accumulated
            // offsets for good. A zero direction makes the push zero instead.
            const Platform::Vector2 direction = r <= 0.00001f ? Platform::Vector2{} : d / r;
            const Platform::Vector2 push = direction * ((minDistance - r) * 0.5f * speed);
            a.SetUIOffset(a.UIOffset() + push);
            b.SetUIOffset(b.UIOffset() - push);
        }
    }
}

// Entries whose pin has been destroyed are dropped here. The scratch vector is reused to avoid an
// allocation per list and frame; its raw pointers are meant for this one call and are refilled on
// the next.
void PinManager::Separate(const PinList& list, float minDistance, float speed) {
    _scratch.clear();
    for (const auto& ref : list)
        if (auto* pin = ref.Get()) _scratch.push_back(pin);
    SeparatePins(_scratch, minDistance, speed);
}

void PinManager::Update() {
    // The object pins pair with the "room" settings and the room and office pins with the plain
    // ones, as the scenes were tuned.
    Separate(_allPins, _minRoomPinDist, _pinRoomOffsetSpeed);
    // Room and office pins share their settings but are passed separately, so a room pin and an
    // office pin may overlap without pushing each other.
    Separate(_allRoomPins, _minPinDist, _pinOffsetSpeed);
    Separate(_allOfficePins, _minPinDist, _pinOffsetSpeed);
}

namespace PinManagerTemplate {

namespace {

// An empty reference is a valid result: NewPin later logs it and returns null for that kind, while
// the other kinds keep working.
template <class T>
Platform::ObjectRef<T> PinTemplate(Platform::GameObject& manager, const char* name) {
    auto* object = manager.Find(name);
    if (!object) {
        Platform::Console::LogError(std::string("LevelCanvas: the pin manager has no '") + name + "'; those pins are not shown.");
        return {};
    }
    if (!object->GetComponent<Platform::RectTransform>()) object->AddComponent<Platform::RectTransform>();
    object->AddComponent<Wendax::UI::WenButton>();
    // Switched off before the pin component is added, so the template itself does not show as a
    // pin; only its clones are meant to be seen.
    object->SetActive(false);
    return Platform::ObjectRef<T>(object->AddComponent<T>());
}

}  // namespace

void Install(Platform::GameObject& levelCanvasRoot) {
    auto* object = levelCanvasRoot.Find("PinManager");
    if (!object) {
        Platform::Console::LogError("LevelCanvas: the template has no object 'PinManager'; no pins are shown.");
        return;
    }
    auto& manager = object->AddComponent<PinManager>();
    manager._uiPinTemplate = PinTemplate<UiPin>(*object, PinManager::UiPinTemplateName);
    manager._uiRoomPinTemplate = PinTemplate<UiRoomPin>(*object, PinManager::UiRoomPinTemplateName);
    manager._uiOfficePinTemplate = PinTemplate<UiOfficePin>(*object, PinManager::UiOfficePinTemplateName);
    // The pictures of the templates' parts.
    for (const char* path : {"UiPinTemplate/Container/MainBg", "UiPinTemplate/Container/BlueBg", "UiPinTemplate/Container/GreenBg",
                             "UiPinTemplate/Container/Icon", "UiPinTemplate/Container/CompletedIcon", "UiPinTemplate/Container/UpdateIcon",
                             "UiPinTemplate/Container/NoItemsIcon", "UiPinTemplate/Container/SkotchSprite",
                             "UiRoomPinTemplate/LockedPinContent", "UiRoomPinTemplate/Container/Progress", "UiRoomPinTemplate/Container/Icon",
                             "UiRoomPinTemplate/Container/CompletedIcon", "UiRoomPinTemplate/Container/NoDecorMarker",
                             "UiOfficePinTemplate/Container/Icon"})
        if (auto* part = object->Find(path); part && !part->GetComponent<Platform::Image>()) part->AddComponent<Platform::Image>();
    // The office pin's badge holder: the Free and New views of whichever badge its character names.
    if (auto* badge = object->Find(std::string(PinManager::UiOfficePinTemplateName) + "/Container/Notification")) {
        // The rectangle is reused when the content already has one, then placed and sized in
        // either case before the badge views are added at the same 40 by 40 size.
        auto* rect = badge->GetComponent<Platform::RectTransform>();
        if (!rect) rect = &badge->AddComponent<Platform::RectTransform>();
        rect->SetAnchoredPosition({40, 40});
        rect->SetSizeDelta({40, 40});
        Wendax::UI::AddNotificationBadgeViews(*badge, {40, 40});
    }
    // Decorative parts such as the price and the lock text are optional: a missing one is passed
    // over without a log, unlike a missing template.
    if (auto* price = object->Find(std::string(PinManager::UiPinTemplateName) + "/Price")) {
        price->AddComponent<Platform::Text>();
        price->AddComponent<Platform::Outline>();
    }
    if (auto* lock = object->Find(std::string(PinManager::UiRoomPinTemplateName) + "/LockedPinContent/LockTxt"))
        lock->AddComponent<Platform::Text>();
    // Done last, so the HUD receives a manager whose templates are already set. A canvas without a
    // LevelUI keeps the manager but has no HUD to reach it through.
    if (auto* ui = levelCanvasRoot.GetComponent<LevelUI>()) ui->SetPinManager(&manager);
}

}  // namespace PinManagerTemplate

}  // namespace Game
