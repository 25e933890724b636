/*
 * Builds the recycling screen on the objects of its scene document: adds the components, sets
 * positions and sizes, and stores references to the pieces in the components' fields. Register
 * ties the builder to the scene name, and Build then runs on the scene's root. Build first checks
 * the document against RequiredPaths, and that check is what lets the helpers dereference their
 * Find results without testing them. The view templates and their factory are built before the
 * recycling objects, because the loading and claim states of each object keep a pointer to that
 * factory.
 */
#include "recycling/RecyclingScreenContent.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "recycling/RecyclingScreen.h"
#include "screens/ContentParts.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/UiColours.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::RecyclingScreenContent {

namespace {

using namespace ContentParts;
using Platform::GameObject;
using Platform::Vector2;

// Rows are 470 high and 490 apart, which leaves a gap of 20 between neighbours.
constexpr float RowHeight = 470;
constexpr float RowSpacing = 490;
constexpr float SlotSize = 190;

// ObjectPath(2) gives "Window/Objects/Object2". RequiredPaths and Build both take their paths from
// here, so the checked name and the used name can't drift apart.
std::string ObjectPath(int i) { return "Window/Objects/Object" + std::to_string(i); }
// ViewPath(false, 1) gives "Templates/View1" and ViewPath(true, 3) gives "Templates/Flipped3".
std::string ViewPath(bool flipped, int slots) { return std::string("Templates/") + (flipped ? "Flipped" : "View") + std::to_string(slots); }
// The order matters: BuildObject pairs these names by index with its own array of digit fields,
// and RequiredPaths uses them to check the timer's children.
const char* const Digits[] = {"H0", "H1", "M0", "M1", "S0", "S1"};

// The text ignores raycasts, so a label lying over a button doesn't take the touches meant for the
// button.
Platform::Text& Label(GameObject& object, Vector2 position, Vector2 size) {
    Place(object, position, size);
    auto& text = object.AddComponent<Platform::Text>();
    text.SetRaycastTarget(false);
    return text;
}

// Without a sprite name the image is added with no sprite set here, as for the slot icons and the
// price icon. Aspect is preserved, so a sprite that isn't square is fitted into the given size and
// not stretched.
Platform::Image& Picture(GameObject& object, Vector2 position, Vector2 size, const std::string& sprite = {}) {
    Place(object, position, size);
    auto& image = object.AddComponent<Platform::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    if (!sprite.empty()) image.SetSprite(SpriteNamed(sprite));
    return image;
}

Platform::RectTransform& Rect(GameObject& object) { return Wendax::ScreenDocument::Rect(object); }

/// A view of `slots` slots: the object's picture on one side, the slots in a row on the other.
void BuildView(GameObject& object, bool flipped, int slots) {
    Place(object, {0, 0}, {960, RowHeight - 40});
    auto& view = object.AddComponent<UIRecyclingObjectView>();
    // The sign picks the picture's side: -1 puts it at x -340, and a flipped view puts it at 340.
    // The row centre below takes the opposite sign, so picture and slots swap sides together.
    const float side = flipped ? 1.0f : -1.0f;
    view._view = &Picture(*object.Find("Picture"), {side * 340, 0}, {260, 260});
    const float rowCentre = -side * 130;
    for (int k = 0; k < slots; ++k) {
        auto& slotObject = *object.Find("Slot" + std::to_string(k));
        // Centres the row on rowCentre with a step of 200, the slot size plus 10. An unflipped
        // view of 2 slots has its row centre at 130, so the slots land at 130 - 100 = 30 and 130 +
        // 100 = 230. A single slot sits exactly on the centre.
        const float x = rowCentre + (static_cast<float>(k) - static_cast<float>(slots - 1) / 2) * (SlotSize + 10);
        Place(slotObject, {x, 0}, {SlotSize, SlotSize});
        auto& slot = slotObject.AddComponent<UIRecyclingObjectSlot>();
        slot._button = &Button(slotObject, "");
        slot._icon = &Picture(*slotObject.Find("Icon"), {0, 20}, {110, 110});
        slot._count = &Label(*slotObject.Find("Count"), {0, -62}, {170, 56});
        // The Loading and Loaded objects are stored as whole objects. Neither is switched on or
        // off here.
        auto& loading = *slotObject.Find("Loading");
        Stretch(loading);
        slot._loadingState = &loading;
        auto& loaded = *slotObject.Find("Loaded");
        Picture(loaded, {0, 0}, {120, 120}, "check_mark");
        slot._loadedState = &loaded;
        // Slots are appended in the order of k, so an index into _slots is also the number in the
        // object's name.
        view._slots.emplace_back(&slot);
    }
}

/// The slide points of a loading or claim view: in from the left, out to the right.
void BuildSlotsState(UIRecyclingObjectSlotsState& state, GameObject& object, UIRecyclingObjectViewFactory& factory) {
    Stretch(object);
    auto& root = *object.Find("Root");
    Stretch(root);
    state._objectViewRoot = &Rect(root);
    // The outer points lie beyond the row: a view 960 wide centred at 1200 spans 720 to 1680,
    // while the row itself, 1000 wide, ends at 500.
    const std::pair<const char*, float> points[] = {{"Root/Start", -1200}, {"Root/Default", 0}, {"Root/End", 1200}};
    for (const auto& [path, x] : points) Place(*object.Find(path), {x, 0}, {10, 10});
    state._objectViewStartPoint = &Rect(*object.Find("Root/Start"));
    state._objectViewDefaultPoint = &Rect(*object.Find("Root/Default"));
    state._objectViewEndPoint = &Rect(*object.Find("Root/End"));
    state._objectViewsFactory = &factory;
}

// Fills one row with its four state children, each tagged with the RecyclingObjectState it stands
// for. The factory is only passed on to the two states that show slot views.
void BuildObject(GameObject& object, int index, UIRecyclingObjectViewFactory& factory) {
    // Index 0 is the top row: indices 0, 1 and 2 give y 490, 0 and -490.
    Place(object, {0, 490 - static_cast<float>(index) * RowSpacing}, {1000, RowHeight});
    object.AddComponent<UIRecyclingObject>();
    auto& locked = *object.Find("Locked");
    Stretch(locked);
    auto& lockedView = locked.AddComponent<UIRecyclingObjectLockedState>();
    lockedView._stateType = RecyclingObjectState::Locked;
    auto& content = *locked.Find("Content");
    Place(content, {0, 0}, {900, RowHeight - 40});
    content.AddComponent<Platform::Image>().SetSprite(SpriteNamed(Wendax::UI::UiColours::CardSprite));
    Picture(*content.Find("Icon"), {-300, 0}, {140, 140}, "lock_icon");
    Place(*content.Find("Label"), {90, 0}, {560, 140});
    // PanelText works on the Label object that the line before has already placed.
    PanelText(*content.Find("Label"), "recycling_locked_key");
    lockedView._content = &content;

    auto& loading = *object.Find("Loading");
    auto& loadingView = loading.AddComponent<UIRecyclingObjectLoadingState>();
    loadingView._stateType = RecyclingObjectState::Loading;
    // The state component has to be on the object first, since BuildSlotsState writes into its
    // fields.
    BuildSlotsState(loadingView, loading, factory);

    auto& processing = *object.Find("Processing");
    Stretch(processing);
    auto& processingView = processing.AddComponent<UIRecyclingObjectProcessingState>();
    processingView._stateType = RecyclingObjectState::Processing;
    auto& timer = *processing.Find("Timer");
    Place(timer, {0, 70}, {640, 150});
    timer.AddComponent<Platform::Image>().SetSprite(SpriteNamed(Wendax::UI::UiColours::CardSprite));
    processingView._timerContainer = &Rect(timer);
    // Pointers to the fields, so that the loop can assign each one by index. The order must be
    // that of Digits, or a number would show up in the wrong place of the timer.
    Platform::ObjectRef<Platform::Text>* digits[] = {&processingView._hourNumber0, &processingView._hourNumber1, &processingView._minNumber0,
                                                     &processingView._minNumber1,  &processingView._secNumber0,  &processingView._secNumber1};
    // The integer division d / 2 adds 60 once per finished pair. The x values come out as -250 and
    // -170 for hours, -30 and 50 for minutes, 190 and 270 for seconds.
    for (int d = 0; d < 6; ++d) {
        // Pairs of digits with a gap between hours, minutes and seconds.
        const float x = -250 + static_cast<float>(d) * 80 + static_cast<float>(d / 2) * 60;
        *digits[d] = &Label(*timer.Find(Digits[d]), {x, 0}, {70, 110});
    }
    auto& skip = *processing.Find("SkipButton");
    Place(skip, {0, -130}, {380, 130});
    processingView._skipButton = &Button(skip, "");
    Picture(*skip.Find("Icon"), {-90, 0}, {80, 80}, "gems_small_0");
    processingView._skipAmount = &Label(*skip.Find("Price"), {40, 0}, {180, 90});

    auto& claim = *object.Find("Claim");
    auto& claimView = claim.AddComponent<UIRecyclingObjectClaimState>();
    // The child is called Claim in the document, but the state it stands for is ReadyToClaim.
    claimView._stateType = RecyclingObjectState::ReadyToClaim;
    BuildSlotsState(claimView, claim, factory);
}

// The popup component is added to the given object, which owns it. The out pointer is only a
// reference for the caller and is set last, once the fields are filled.
void BuildLoadPopup(GameObject& object, RecyclingResourceLoadPopup*& out) {
    Stretch(object);
    auto& popup = object.AddComponent<RecyclingResourceLoadPopup>();
    popup._root = &Rect(object);
    popup._pointerHorizontalOffset = 120;
    popup._notEnoughResourceColor = Platform::Color::red;
    auto& content = *object.Find("Content");
    Place(content, {0, 0}, {400, 300});
    PaperPanel(content);
    popup._content = &Rect(content);
    auto& arrow = *content.Find("Arrow");
    // The content is 300 high, so its top edge is at 150. The arrow, 40 high and centred at 165,
    // spans 145 to 185 and so overlaps the edge by 5 without a visible gap.
    Picture(arrow, {0, 165}, {60, 40}, "recycling_popup_arrow");
    popup._pointer = &Rect(arrow);
    popup._resourceIcon = &Picture(*content.Find("Icon"), {-110, 70}, {100, 100});
    popup._resourceCounter = &Label(*content.Find("Counter"), {50, 70}, {220, 80});
    // Goes through the field just assigned, so it has to stay after the Label call.
    popup._resourceCounter->SetColor(Wendax::UI::UiColours::Ink);
    auto& load = *content.Find("LoadButton");
    Place(load, {-95, -70}, {180, 110});
    popup._loadButton = &Button(load, "recycling_load_key");
    auto& purchase = *content.Find("PurchaseButton");
    Place(purchase, {95, -70}, {180, 110});
    popup._purchaseButton = &Button(purchase, "");
    popup._priceIcon = &Picture(*purchase.Find("Icon"), {-45, 0}, {60, 60});
    popup._priceAmount = &Label(*purchase.Find("Amount"), {30, 0}, {100, 70});
    out = &popup;
}

// Follows the pattern of BuildLoadPopup, but has a shade of its own whose button serves as the
// popup's touch blocker.
void BuildHintPopup(GameObject& object, RecyclingResourceHintPopup*& out) {
    Stretch(object);
    auto& popup = object.AddComponent<RecyclingResourceHintPopup>();
    auto& shade = *object.Find("Shade");
    popup._shade = &Shade(shade, 0.7f);
    popup._touchBlocker = &shade.AddComponent<Wendax::UI::WenButton>();
    auto& content = *object.Find("Content");
    Place(content, {0, 0}, {820, 720});
    PaperPanel(content);
    popup._content = &Rect(content);
    Place(*content.Find("Text"), {0, 210}, {700, 180});
    PanelText(*content.Find("Text"), "recycling_hint_key");
    auto& resources = *content.Find("Resources");
    Place(resources, {0, 10}, {720, 140});
    auto& row = resources.AddComponent<Platform::HorizontalLayoutGroup>();
    row.Spacing = 20;
    // With forced expansion off, the icons keep their own size and stay together in the middle
    // instead of being spread over the row's 720 width.
    row.ChildForceExpandWidth = false;
    row.ChildForceExpandHeight = false;
    row.ChildAlignment = Platform::TextAnchor::MiddleCenter;
    popup._resourcesRoot = &Rect(resources);
    // The template sits inside the row itself, so the layout group and not the {0, 0} given here
    // decides where it goes.
    popup._resourcesIconTemplate = &Picture(*resources.Find("IconTemplate"), {0, 0}, {110, 110});
    auto& close = *content.Find("CloseButton");
    // Keeps the button inside the corner of the 820 by 720 panel: it spans 295 to 405 across and
    // 245 to 355 up, against edges at 410 and 360.
    Place(close, {350, 300}, {110, 110});
    popup._closeButton = &Button(close, "");
    auto& toMap = *content.Find("ToMapButton");
    Place(toMap, {0, -240}, {420, 130});
    popup._toMapButton = &Button(toMap, "recycling_to_map_key");
    out = &popup;
}

}  // namespace

// The list must name each object the builders reach, through parts or through Find. A child used
// in a builder but left out here would be dereferenced without having been checked.
std::vector<std::string> RequiredPaths() {
    std::vector<std::string> paths = {"Shade", "Window", "Window/Title", "Window/CloseButton", "Window/Counters",
                                      "Window/Counters/CounterTemplate", "Window/Counters/CounterTemplate/Icon",
                                      "Window/Counters/CounterTemplate/Value", "Window/Counters/Separator", "Window/Objects",
                                      "Window/ToolsTarget", "Window/Fx", "Templates"};
    for (int i = 0; i < ObjectsCount; ++i) {
        const auto object = ObjectPath(i);
        // The empty part stands for the object itself, so the parent is checked as well as its
        // children.
        for (const char* part : {"", "/Locked", "/Locked/Content", "/Locked/Content/Icon", "/Locked/Content/Label", "/Processing",
                                 "/Processing/Timer", "/Processing/SkipButton", "/Processing/SkipButton/Icon",
                                 "/Processing/SkipButton/Price"})
            paths.push_back(object + part);
        for (const char* digit : Digits) paths.push_back(object + "/Processing/Timer/" + digit);
        // Loading and Claim have the same children because BuildSlotsState builds both.
        for (const char* state : {"/Loading", "/Claim"})
            for (const char* part : {"", "/Root", "/Root/Start", "/Root/Default", "/Root/End"}) paths.push_back(object + state + part);
    }
    // A view adds 2 paths for itself and its picture and 5 for each slot, so a view of 2 slots
    // adds 12.
    for (bool flipped : {false, true})
        for (int slots = 1; slots <= MaxSlots; ++slots) {
            const auto view = ViewPath(flipped, slots);
            paths.push_back(view);
            paths.push_back(view + "/Picture");
            for (int k = 0; k < slots; ++k)
                for (const char* part : {"", "/Icon", "/Count", "/Loading", "/Loaded"})
                    paths.push_back(view + "/Slot" + std::to_string(k) + part);
        }
    for (const char* part : {"LoadPopup", "LoadPopup/Content", "LoadPopup/Content/Arrow", "LoadPopup/Content/Icon",
                             "LoadPopup/Content/Counter", "LoadPopup/Content/LoadButton", "LoadPopup/Content/PurchaseButton",
                             "LoadPopup/Content/PurchaseButton/Icon", "LoadPopup/Content/PurchaseButton/Amount", "HintPopup",
                             "HintPopup/Shade", "HintPopup/Content", "HintPopup/Content/Text", "HintPopup/Content/Resources",
                             "HintPopup/Content/Resources/IconTemplate", "HintPopup/Content/CloseButton",
                             "HintPopup/Content/ToMapButton"})
        paths.emplace_back(part);
    return paths;
}

void Register() {
    Wendax::ScreenDocument::RegisterScene(RecyclingScreen::SceneName, std::string("assets/Local/") + RecyclingScreen::SceneName + ".json",
                                          Build);
}

// Runs once on a fresh root, since it adds components without looking for existing ones.
void Build(GameObject& root) {
    // Added before the check, so that _contentMissing has a component to live on even when the
    // document is incomplete.
    auto& screen = root.AddComponent<RecyclingScreen>();
    ScreenRoot(root);
    const auto paths = RequiredPaths();
    std::vector<const char*> required;
    // The pointers borrow from the strings in paths, which is const and already complete, so no
    // reallocation can leave them dangling.
    for (const auto& path : paths) required.push_back(path.c_str());
    const Elements parts(root, RecyclingScreen::SceneName, required);
    screen._contentMissing = !parts.Complete();
    // Stops before any part is used. The screen's other fields then keep their initial values, so
    // _contentMissing has to be tested before relying on them.
    if (screen._contentMissing) return;
    screen._viewAnimation = &PopupWindow(root, parts["Shade"], parts["Window"], {1020, 1840});
    screen._touchBlocker = &parts["Shade"].AddComponent<Wendax::UI::WenButton>();
    Place(parts["Window/Title"], {-60, 840}, {700, 110});
    PanelText(parts["Window/Title"], "recycling_screen_title_key");
    Place(parts["Window/CloseButton"], {440, 850}, {120, 120});
    screen._closeButton = &Button(parts["Window/CloseButton"], "");

    auto& counters = parts["Window/Counters"];
    Place(counters, {0, 720}, {960, 120});
    auto& row = counters.AddComponent<Platform::HorizontalLayoutGroup>();
    row.Spacing = 14;
    row.ChildForceExpandWidth = false;
    row.ChildForceExpandHeight = false;
    row.ChildAlignment = Platform::TextAnchor::MiddleCenter;
    auto& resources = counters.AddComponent<RecyclingResourcesContainer>();
    resources._root = &Rect(counters);
    auto& counterObject = parts["Window/Counters/CounterTemplate"];
    Place(counterObject, {0, 0}, {170, 100});
    auto& counter = counterObject.AddComponent<RecyclingResourceCounter>();
    counter._icon = &Picture(parts["Window/Counters/CounterTemplate/Icon"], {-45, 0}, {80, 80});
    auto& valueText = Label(parts["Window/Counters/CounterTemplate/Value"], {40, 0}, {90, 80});
    valueText.SetColor(Wendax::UI::UiColours::Ink);
    // The Value object carries two components: the text, and the integer value that writes to it.
    // The counter keeps the latter.
    auto& value = parts["Window/Counters/CounterTemplate/Value"].AddComponent<Wendax::UI::UIIntTextValue>();
    value.SetText(&valueText);
    counter._value = &value;
    resources._resourceCounterTemplate = &counter;
    auto& separator = parts["Window/Counters/Separator"];
    Place(separator, {0, 0}, {6, 80});
    separator.AddComponent<Platform::Image>().SetColor(Wendax::UI::UiColours::Ink);
    resources._separator = &separator;
    auto& fx = parts["Window/Fx"];
    Stretch(fx);
    resources._fxRoot = &Rect(fx);
    screen._resourcesContainer = &resources;

    auto& templates = parts["Templates"];
    auto& factory = templates.AddComponent<UIRecyclingObjectViewFactory>();
    // Views are appended from 1 slot upwards, so the view for n slots is at index n - 1 in its
    // list. Changing the loop order would change which template a given index means.
    for (bool flipped : {false, true})
        for (int slots = 1; slots <= MaxSlots; ++slots) {
            auto& view = parts[ViewPath(flipped, slots).c_str()];
            // Has to run before the next line, which looks up the component BuildView adds.
            BuildView(view, flipped, slots);
            (flipped ? factory._flippedObjectViews : factory._objectViews).emplace_back(view.GetComponent<UIRecyclingObjectView>());
        }
    // The templates are copied, never shown.
    templates.SetActive(false);

    auto& objects = parts["Window/Objects"];
    // The three rows reach from 725 down to -725, 1450 in all, and so fit the height of 1460.
    Place(objects, {0, -120}, {1000, 1460});
    auto& container = objects.AddComponent<UIRecyclingObjectsContainer>();
    for (int i = 0; i < ObjectsCount; ++i) {
        auto& object = parts[ObjectPath(i).c_str()];
        // Each object gets the same factory, filled above.
        BuildObject(object, i, factory);
        container._recyclingObjects.emplace_back(object.GetComponent<UIRecyclingObject>());
    }
    screen._recyclingObjectsContainer = &container;
    screen._recyclingObjectViewsRoot = &Rect(objects);
    // Only a point to aim at, 10 by 10, near the lower edge of the 1840 high window.
    Place(parts["Window/ToolsTarget"], {0, -880}, {10, 10});
    screen._recyclingToolsTargetAnchor = &Rect(parts["Window/ToolsTarget"]);

    RecyclingResourceLoadPopup* load = nullptr;
    BuildLoadPopup(parts["LoadPopup"], load);
    screen._resourceLoadPopup = load;
    RecyclingResourceHintPopup* hint = nullptr;
    BuildHintPopup(parts["HintPopup"], hint);
    screen._resourceHintPopup = hint;
}

}  // namespace Game::RecyclingScreenContent
