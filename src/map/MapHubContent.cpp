#include "map/MapHubContent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "map/RenovationMapScreen.h"
#include "map/ui/MapButtons.h"
#include "map/ui/MapHudWidgets.h"
#include "map/ui/MapPins.h"
#include "map/ui/ReconstructionPopup.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetErrors.h"
#include "platform/core/Console.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "ui/kit/NotificationBadgeKinds.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/UiColours.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::MapHubContent {

namespace {

using Platform::GameObject;
using Platform::Vector2;

constexpr Vector2 ReferenceResolution{1080, 1920};

class Parts {
public:
    Parts(GameObject& root, std::string document) : _root(root), _document(std::move(document)) {}
    GameObject& operator[](const std::string& path) const {
        auto* found = _root.Find(path);
        if (!found)
            throw Platform::Assets::AssetFormatException("The asset '" + _document + "' is not valid: the map hub has no element '" +
                                                         _root.Name() + "/" + path + "'.");
        return *found;
    }

private:
    GameObject& _root;
    std::string _document;
};

Platform::RectTransform& Rect(GameObject& object) { return Wendax::ScreenDocument::Rect(object); }

/// The document's child of that name (a badge may sit in it), else a new one.
GameObject& Child(GameObject& parent, const char* name) {
    auto* found = parent.Find(name);
    return found ? *found : parent.CreateChild(name);
}

/// A text that leaves the touches to what it lies on.
Platform::Text& Label(GameObject& object) {
    auto& text = object.AddComponent<Platform::Text>();
    text.SetRaycastTarget(false);
    return text;
}

/// A text on a pin's white disc.
Platform::Text& PinLabel(GameObject& object) {
    auto& text = Label(object);
    text.SetColor(Wendax::UI::UiColours::Ink);
    return text;
}

/// An image showing the hub's picture `sprite` (the pictures are known by name).
Platform::Image& Picture(GameObject& object, std::string sprite) {
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(std::make_shared<const Platform::Sprite>(std::move(sprite)));
    return image;
}

/// A pin's value or timer, in white on a dark plate of `size` below the pin (whose content is
/// 100 x 100 about its point), `y` its centre: clear of the pin's picture and of the other labels.
Platform::Text& PlateLabel(GameObject& content, const char* name, float y, Vector2 size) {
    auto& plate = content.CreateChild(name);
    auto& rect = Rect(plate);
    rect.SetAnchoredPosition({0, y});
    rect.SetSizeDelta(size);
    Picture(plate, "progress_back").SetRaycastTarget(false);
    auto& textObject = plate.CreateChild("Text");
    auto& textRect = Rect(textObject);
    textRect.SetAnchors(Vector2::zero, Vector2::one);
    textRect.SetSizeDelta({-14, -4});
    auto& text = Label(textObject);
    text.SetColor(Wendax::UI::UiColours::OnDark);
    return text;
}

Wendax::UI::WenButton& Button(GameObject& object) {
    Picture(object, "map_button_" + object.Name());
    return object.AddComponent<Wendax::UI::WenButton>();
}

void Place(GameObject& object, Vector2 position, Vector2 size) {
    auto& rect = Rect(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

template <class TPin>
TPin& Pin(GameObject& object, std::int32_t pinType, bool tappable) {
    // The pin covers its container, so its content is laid out over the container.
    auto& area = Rect(object);
    area.SetAnchors(Vector2::zero, Vector2::one);
    area.SetSizeDelta(Vector2::zero);
    auto& content = Child(object, "Content");
    auto& pin = object.AddComponent<TPin>();
    pin._pinType = pinType;
    pin._content = &Rect(content);
    // A pin that is only shown takes no touches: what lies below it gets them.
    Picture(content, "map_pin_" + object.Name()).SetRaycastTarget(tappable);
    if (tappable) pin._button = &content.AddComponent<Wendax::UI::WenButton>();
    return pin;
}

void LockPin(GameObject& object) {
    auto& pin = Pin<MapObjectLockPin>(object, static_cast<std::int32_t>(MapObjectStateType::Locked), false);
    pin._lockLevel = &PinLabel(pin._content->GetGameObject().CreateChild("Level"));
}

void TimerPin(GameObject& object) {
    auto& pin = Pin<RenovatedMapObjectRenovatedPin>(object, static_cast<std::int32_t>(MapObjectStateType::Reconstructing), false);
    auto& content = pin._content->GetGameObject();
    // The time left on its plate under the pin's point, the skip button with its price below it.
    pin._timer = &PlateLabel(content, "Timer", -72, {150, 40});
    auto& skip = content.CreateChild("Skip");
    Place(skip, {0, -122}, {120, 50});
    pin._skipButton = &Button(skip);
    auto& amount = skip.CreateChild("Amount");
    Rect(amount).SetAnchors(Vector2::zero, Vector2::one);
    Rect(amount).SetSizeDelta({-16, -8});
    pin._skipAmount = &Label(amount);
}

/// A map object's container: lock, ruin, timer and, for simple house plots, the reconstructed pin.
void ObjectPins(GameObject& container, bool reconstructed) {
    LockPin(container.CreateChild("Lock"));
    Pin<MapObjectRuinedPin>(Child(container, "Ruined"), static_cast<std::int32_t>(MapObjectStateType::Unlocked), true);
    TimerPin(container.CreateChild("Timer"));
    if (reconstructed)
        Pin<SimpleHouseReconstructedPin>(container.CreateChild("Reconstructed"),
                                         static_cast<std::int32_t>(MapObjectStateType::Reconstructed), false);
}

void MissionPin(GameObject& container) {
    auto& pin = Pin<MapMissionPin>(container.CreateChild("Mission"), static_cast<std::int32_t>(SimpleMapHouseState::ActiveMission), true);
    auto& content = pin._content->GetGameObject();
    pin._missionIcon = &content.CreateChild("Icon").AddComponent<Platform::Image>();
    auto& progress = content.CreateChild("Progress");
    pin._progress = &Rect(progress);
    pin._progressRoot = &Rect(progress);
    auto& element = progress.CreateChild("ElementTemplate");
    auto& mark = element.AddComponent<RenovationMapObjectProgressElement>();
    mark._fill = &element.CreateChild("Fill");
    element.SetActive(false);
    pin._progressElementTemplate = &mark;
}

void HousePins(GameObject& container, bool office) {
    auto& renovating = Pin<HouseRenovatingPin>(container.CreateChild("Renovating"),
                                               static_cast<std::int32_t>(MapBuildingStateType::Renovating), true);
    renovating._value = &PlateLabel(renovating._content->GetGameObject(), "Value", -72, {120, 40});
    // The renovation's progress as a bar below its value.
    auto& fill = renovating._content->GetGameObject().CreateChild("Fill");
    Place(fill, {0, -106}, {110, 20});
    renovating._fill = &Picture(fill, "progress_fill");
    renovating._fill->SetImageType(Platform::ImageType::Filled);
    renovating._fill->SetRaycastTarget(false);
    const auto renovated = static_cast<std::int32_t>(MapBuildingStateType::Renovated);
    if (office) {
        auto& pin = Pin<OfficeRenovatedPin>(Child(container, "Renovated"), renovated, true);
        pin._lockIcon = &pin._content->GetGameObject().CreateChild("Lock");
        return;
    }
    auto& pin = Pin<HouseRenovatedPin>(container.CreateChild("Renovated"), renovated, true);
    auto& content = pin._content->GetGameObject();
    // The sale's icon is a pin of its own, drawn over the whole pin; the countdown on its plate below.
    auto& icon = content.CreateChild("Icon");
    Rect(icon).SetAnchors(Vector2::zero, Vector2::one);
    Rect(icon).SetSizeDelta(Vector2::zero);
    pin._icon = &icon.AddComponent<Platform::Image>();
    pin._icon->SetRaycastTarget(false);
    pin._iconShadow = &content.CreateChild("IconShadow");
    pin._value = &PlateLabel(content, "Value", -72, {150, 40});
    pin._offerIsNewNotification = &content.CreateChild("NewOffer");
    for (const auto state : {HouseOfferState::ReadyToPutOn, HouseOfferState::WaitingOffer, HouseOfferState::OfferIsReady,
                             HouseOfferState::OfferAccepted})
        pin._housePinIcons.push_back({state, "house_pin_" + std::to_string(static_cast<std::int32_t>(state))});
}

template <class TContainer>
TContainer& Container(GameObject& object, MapPinContainerType type) {
    Place(object, {0, 0}, {200, 200});
    auto& container = object.AddComponent<TContainer>();
    container._containerType = type;
    container._root = &Rect(object);
    container._bindTo = &object.AddComponent<MapPinBinding>();
    // A part without its own rectangle would be laid out from the canvas's corner.
    Wendax::ScreenDocument::AddRectTransforms(object);
    for (auto* pin : object.GetComponentsInChildren<MapPinBase>(true)) container._pins.emplace_back(pin);
    return container;
}

void Templates(const Parts& parts, RenovationMapScreen& screen) {
    struct Entry {
        const char* name;
        MapPinContainerType type;
    };
    const Entry entries[] = {
        {"Templates/MapObjectCell", MapPinContainerType::MapObjectCell},
        {"Templates/MapObjectSimpleHouse", MapPinContainerType::MapObjectSimpleHouse},
        {"Templates/MapObjectHouse", MapPinContainerType::MapObjectHouse},
        {"Templates/SimpleHouse", MapPinContainerType::SimpleHouse},
        {"Templates/House", MapPinContainerType::House},
        {"Templates/Office", MapPinContainerType::Office},
    };
    for (const auto& entry : entries) {
        auto& object = parts[entry.name];
        MapPinContainer* container = nullptr;
        switch (entry.type) {
            case MapPinContainerType::MapObjectCell:
            case MapPinContainerType::MapObjectHouse:
            case MapPinContainerType::MapObjectSimpleHouse:
                ObjectPins(object, entry.type == MapPinContainerType::MapObjectSimpleHouse);
                container = &Container<MapObjectPinContainer>(object, entry.type);
                break;
            case MapPinContainerType::SimpleHouse:
                MissionPin(object);
                container = &Container<SimpleHousePinContainer>(object, entry.type);
                break;
            default:
                HousePins(object, entry.type == MapPinContainerType::Office);
                container = &Container<HousePinContainer>(object, entry.type);
                break;
        }
        // Every part a pin made is laid out inside its container, so that it follows it.
        Wendax::ScreenDocument::AddRectTransforms(object);
        screen._pinContainerTemplates.emplace_back(container);
    }
}

/// A picture that takes no touches, over the whole of its parent.
Platform::Image& Mark(GameObject& object, const char* sprite) {
    auto& rect = Rect(object);
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    auto& image = Picture(object, sprite);
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    return image;
}

/// Held to the bottom edge of the screen, whatever its height: `y` is its centre above that edge.
void PlaceAtBottom(GameObject& object, float y, Vector2 size) {
    auto& rect = Rect(object);
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetAnchoredPosition({0, y});
    rect.SetSizeDelta(size);
}

void PlayButton(const Parts& parts, RenovationMapScreen& screen) {
    auto& play = parts["PlayButton"];
    // Above the bottom row of map buttons, clear of them.
    PlaceAtBottom(play, 380, {520, 200});
    screen._playButton = &Button(play);
    // The energy the level costs at the left, its bolt above its amount; the level number beside them.
    auto& energy = parts["PlayButton/Energy"];
    Place(energy, {-165, 0}, {150, 170});
    auto& counter = energy.AddComponent<PlayButtonEnergyCounter>();
    for (const auto& [path, sprite] : {std::pair{"PlayButton/Energy/Default", "energy_small"}, std::pair{"PlayButton/Energy/Unlimited", "energy_unlimited"}}) {
        auto& bolt = Mark(parts[path], sprite);
        auto& rect = *bolt.GetComponent<Platform::RectTransform>();
        rect.SetAnchors({0, 0.35f}, {1, 1});
    }
    auto& amount = parts["PlayButton/Energy/Amount"];
    auto& amountRect = Rect(amount);
    amountRect.SetAnchors({0, 0}, {1, 0.35f});
    amountRect.SetSizeDelta(Vector2::zero);
    counter._amount = &Label(amount);
    counter._defaultCounter = &parts["PlayButton/Energy/Default"];
    counter._unlimitedCounter = &parts["PlayButton/Energy/Unlimited"];
    auto& decrease = parts["PlayButton/Energy/Decrease"];
    Place(decrease, {0, 0}, {150, 60});
    counter._decreaseGroupRect = &Rect(decrease);
    counter._decreaseCounter = &Label(decrease);
    counter._decreaseGroupAnimationOffset = 120;
    auto& levelObject = parts["PlayButton/Level"];
    Place(levelObject, {75, 0}, {330, 160});
    auto& level = levelObject.AddComponent<PlayButtonLevel>();
    level._energyOnContainer = &parts["PlayButton/Level/EnergyOn"];
    level._energyOffContainer = &parts["PlayButton/Level/EnergyOff"];
    for (const char* path : {"PlayButton/Level/EnergyOn", "PlayButton/Level/EnergyOff"}) {
        auto& rect = Rect(parts[path]);
        rect.SetAnchors(Vector2::zero, Vector2::one);
        rect.SetSizeDelta(Vector2::zero);
    }
    level._levelEnergyOnText = &Label(parts["PlayButton/Level/EnergyOn"]);
    level._levelEnergyOffText = &Label(parts["PlayButton/Level/EnergyOff"]);
}

template <class TButton>
TButton& MapButton(GameObject& object, Vector2 position) {
    Place(object, position, {180, 180});
    auto& button = object.AddComponent<TButton>();
    button._button = &Button(object);
    auto& lock = object.CreateChild("Lock");
    lock.SetActive(false);
    button._lock = &lock;
    return button;
}

void Panels(const Parts& parts, RenovationMapScreen& screen) {
    auto& bottom = parts["BottomPanel"];
    // Its buttons stand on the bottom edge; the tutorial's slide-in starts it a height lower, out of sight.
    PlaceAtBottom(bottom, 140, {1080, 240});
    screen._bottomPanel = &Rect(bottom);
    MapButton<RenovationMapStoreButton>(parts["BottomPanel/Store"], {-380, 0});
    MapButton<RenovationMapCatalogButton>(parts["BottomPanel/Catalog"], {380, 0});
    auto& inbox = parts["BottomPanel/Inbox"];
    Place(inbox, {180, 0}, {180, 180});
    inbox.AddComponent<RenovationMapInboxButton>()._button = &Button(inbox);
    auto& right = parts["RightPanel"];
    Place(right, {440, 0}, {200, 800});
    screen._rightPanel = &Rect(right);
    // Below the HUD's events column (which reaches 1032 from the screen's top at the reference size).
    MapButton<RenovationMapProfileButton>(parts["RightPanel/Profile"], {0, -180});
    auto& left = parts["LeftPanel"];
    Place(left, {-440, 0}, {200, 800});
    screen._leftPanel = &Rect(left);
    auto& vote = MapButton<RenovationMapVoteButton>(parts["LeftPanel/Vote"], {0, 200});
    vote._mapScreen = &screen;
    parts["LeftPanel/Vote"].AddComponent<VoteButtonAvailabilityObserver>().SetAvailabilityComponent(&vote);
}

/// A reconstruction panel: a touch blocker over the map, the window with its cells laid out in a
/// row from the template, and its buttons. It starts hidden.
ReconstructionPopup& ReconstructionPanel(const Parts& parts, const std::string& name) {
    auto& panel = parts[name];
    Rect(panel).SetAnchors(Vector2::zero, Vector2::one);
    Rect(panel).SetSizeDelta(Vector2::zero);
    panel.SetActive(false);
    auto& group = panel.AddComponent<Platform::CanvasGroup>();
    auto& blocker = parts[name + "/TouchBlocker"];
    Rect(blocker).SetAnchors(Vector2::zero, Vector2::one);
    Rect(blocker).SetSizeDelta(Vector2::zero);
    blocker.AddComponent<Platform::Image>().SetColor({0, 0, 0, 0.5f});
    auto& popup = panel.AddComponent<ReconstructionPopup>();
    popup._touchBlocker = &blocker.AddComponent<Wendax::UI::WenButton>();
    const std::string window = name + "/Window";
    Place(parts[window], {0, -300}, {960, 900});
    auto& windowBack = Picture(parts[window], Wendax::UI::UiColours::PanelSprite);
    windowBack.SetColor(Wendax::UI::UiColours::Paper);
    Place(parts[window + "/Title"], {-40, 360}, {720, 120});
    auto& title = Label(parts[window + "/Title"]);
    title.SetText("Renovation");
    title.SetColor(Wendax::UI::UiColours::Ink);
    Place(parts[window + "/CloseButton"], {420, 390}, {120, 120});
    popup._closeButton = &Button(parts[window + "/CloseButton"]);
    auto& cells = parts[window + "/Cells"];
    Place(cells, {0, 80}, {900, 300});
    auto& row = cells.AddComponent<Platform::HorizontalLayoutGroup>();
    row.Spacing = 20;
    row.ChildAlignment = Platform::TextAnchor::MiddleCenter;
    row.ChildForceExpandWidth = row.ChildForceExpandHeight = false;
    popup._cellsRoot = &Rect(cells);
    auto& cellObject = parts[window + "/CellTemplate"];
    Place(cellObject, {0, 80}, {260, 300});
    cellObject.SetActive(false);
    auto& cell = cellObject.AddComponent<RenovationResourceCell>();
    Place(parts[window + "/CellTemplate/Icon"], {0, 60}, {160, 160});
    cell._icon = &parts[window + "/CellTemplate/Icon"].AddComponent<Platform::Image>();
    Place(parts[window + "/CellTemplate/Counter"], {0, -60}, {260, 70});
    cell._counter = &Label(parts[window + "/CellTemplate/Counter"]);
    cell._counter->SetColor(Wendax::UI::UiColours::Ink);
    Place(parts[window + "/CellTemplate/Enough"], {90, 110}, {60, 60});
    Picture(parts[window + "/CellTemplate/Enough"], "check_mark").SetRaycastTarget(false);
    cell._enoughResourcesContainer = &Rect(parts[window + "/CellTemplate/Enough"]);
    auto& notEnough = parts[window + "/CellTemplate/NotEnough"];
    Place(notEnough, {0, -125}, {220, 60});
    cell._notEnoughResourcesContainer = &Rect(notEnough);
    Place(parts[window + "/CellTemplate/NotEnough/BuyButton"], {0, 0}, {200, 60});
    cell._notEnoughButton = &Button(parts[window + "/CellTemplate/NotEnough/BuyButton"]);
    popup._cellTemplate = &cell;
    Place(parts[window + "/RenovateButton"], {-220, -330}, {380, 150});
    popup._renovateButton = &Button(parts[window + "/RenovateButton"]);
    auto& renovate = parts[window + "/RenovateButton"].CreateChild("Label");
    Rect(renovate).SetAnchors(Vector2::zero, Vector2::one);
    Rect(renovate).SetSizeDelta(Vector2::zero);
    Label(renovate).SetText("Renovate");
    Place(parts[window + "/RecyclingButton"], {220, -330}, {380, 150});
    popup._recyclingButton = &Button(parts[window + "/RecyclingButton"]);
    auto& recycling = parts[window + "/RecyclingButton"].CreateChild("Label");
    Rect(recycling).SetAnchors(Vector2::zero, Vector2::one);
    Rect(recycling).SetSizeDelta(Vector2::zero);
    Label(recycling).SetText("Recycling");
    auto& animation = panel.AddComponent<Wendax::UI::UICanvasGroupAnimatedElement>();
    animation.SetCanvasGroup(&group);
    return popup;
}

/// The badges of the hub's buttons and pin templates, each a kind registered by the folder that
/// owns what it watches, added by name: a kind nobody registered is logged with the document and
/// leaves that place without a badge.
void Badges(const Parts& parts, const std::string& document) {
    struct Entry {
        const char* path;
        const char* kind;
    };
    const Entry entries[] = {
        {"BottomPanel/Store", "StoreNotificationBadge"},
        {"BottomPanel/Inbox", "InboxNotificationBadge"},
        {"BottomPanel/Catalog", "CatalogNotificationBadge"},
        {"RightPanel/Profile", "ProfileNotificationBadge"},
        {"LeftPanel/Vote", "VoteNotificationBadge"},
        {"Templates/MapObjectCell/Ruined/Content", "MapCellNotificationBadge"},
        {"Templates/Office/Renovated/Content", "OfficeNotificationBadge"},
    };
    for (const auto& entry : entries) {
        const auto kind = Platform::ComponentTypes::Find(entry.kind);
        if (!kind) {
            Platform::Console::LogError("Map: the hub's layout " + document + " names the notification badge kind '" + entry.kind +
                                        "' at '" + entry.path + "', which is not registered; it shows no badge there.");
            continue;
        }
        // In the top right corner of its button or pin.
        auto& badge = Child(parts[entry.path], "NotificationBadge");
        Place(badge, {60, 60}, {56, 56});
        kind->AddTo(badge);
        Wendax::UI::AddNotificationBadgeViews(badge, {56, 56});
    }
}

}  // namespace

namespace {

/// The hub's root canvas, drawn over the map at the reference resolution and touched through its
/// raycaster.
void HubCanvas(GameObject& hub) {
    hub.AddComponent<Platform::Canvas>();
    auto& scaler = hub.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    hub.AddComponent<Platform::CanvasGroup>();
    hub.AddComponent<Platform::GraphicRaycaster>();
}

/// The document's hub, its parts given to the screen on its root; an error, with nothing left
/// behind, when it does not fit.
RenovationMapScreen& DocumentHub(Platform::Scene& scene, const std::string& documentPath) {
    const auto text = Platform::Resources::LoadText(documentPath);
    if (!text) throw Platform::Assets::AssetFormatException("There is no map hub document '" + documentPath + "'.");
    const Platform::Assets::SceneAsset asset(documentPath, std::vector<std::uint8_t>(text->begin(), text->end()));
    const auto roots = asset.CreateRoots(scene);
    GameObject* hub = nullptr;
    for (auto* root : roots)
        if (root->Name() == "Hub") hub = root;
    try {
        if (!hub) throw Platform::Assets::AssetFormatException("The asset '" + documentPath + "' has no root 'Hub'.");
        // Components wake together once every part is in place.
        const bool active = hub->ActiveSelf();
        hub->SetActive(false);
        Wendax::ScreenDocument::AddRectTransforms(*hub);
        HubCanvas(*hub);
        auto& screen = hub->AddComponent<RenovationMapScreen>();
        const Parts parts(*hub, documentPath);
        auto& objects = parts["MapObjects"];
        Rect(objects).SetAnchors(Vector2::zero, Vector2::one);
        Rect(objects).SetSizeDelta(Vector2::zero);
        screen._mapObjectsCanvas = &Rect(objects);
        parts["Templates"].SetActive(false);
        Templates(parts, screen);
        Panels(parts, screen);
        PlayButton(parts, screen);
        Badges(parts, documentPath);
        screen._reconstructionPopup = &ReconstructionPanel(parts, "ReconstructionPopup");
        screen._expansionPopup = &ReconstructionPanel(parts, "ExpansionPopup");
        hub->SetActive(active);
        return screen;
    } catch (...) {
        for (auto* root : roots) Platform::Object::DestroyImmediate(root);
        throw;
    }
}

}  // namespace

RenovationMapScreen& Build(Platform::Scene& scene, const std::string& documentPath) {
    try {
        return DocumentHub(scene, documentPath);
    } catch (const std::exception& error) {
        Platform::Console::LogError("Map: the hub's layout " + documentPath + " does not fit: " + error.what());
    }
    auto& hub = Platform::GameObject::Create("Hub", scene);
    hub.SetActive(false);
    Rect(hub);
    HubCanvas(hub);
    auto& screen = hub.AddComponent<RenovationMapScreen>();
    hub.SetActive(true);
    return screen;
}

}  // namespace Game::MapHubContent
