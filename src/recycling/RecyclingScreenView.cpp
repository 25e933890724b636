/*
 * Shows one recycling object in a scene of its own, loaded on top of the current ones, and passes
 * button presses to the callbacks its opener supplies. Register ties the builder to the scene
 * name; Open loads the scene, finds the view that Build put on the root, and connects the buttons.
 * After that the opener calls Show whenever the object changes, since the view keeps no copy of
 * it. Presses only run callbacks and don't change what is shown, and the scene stays until Close
 * is called.
 */
#include "recycling/RecyclingScreenView.h"

#include <string>
#include <utility>

#include "state/RecyclingObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ContentParts.h"
#include "state/Currency.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreenDocument.h"

namespace Game {

namespace {

using namespace ContentParts;
using Platform::GameObject;

// The row's first letter picks the child's name: ("Slots", 0) gives "Window/Slots/Slot0" and
// ("Tools", 1, "Name") gives "Window/Tools/Tool1/Name". A new row would need its own case here.
std::string SlotPath(const char* row, std::int32_t slot, const char* part = nullptr) {
    std::string path = std::string("Window/") + row + "/" + (row[0] == 'S' ? "Slot" : "Tool") + std::to_string(slot);
    return part ? path + "/" + part : path;
}

Platform::Text& Label(GameObject& object, Platform::Vector2 position, Platform::Vector2 size) {
    Place(object, position, size);
    return object.AddComponent<Platform::Text>();
}

// The view component goes on before the check so that Open can read _contentMissing from it. Each
// part used below must be in paths, or it goes unchecked.
void Build(GameObject& root) {
    auto& view = root.AddComponent<RecyclingScreenView>();
    ScreenRoot(root);
    AboveTheScreens(root);
    std::vector<std::string> paths = {"Shade", "Window", "Window/CloseButton", "Window/Slots", "Window/SkipButton",
                                      "Window/SkipButton/Price", "Window/Tools"};
    for (std::int32_t slot = 0; slot < RecyclingScreenView::SlotsCount; ++slot)
        for (const auto& path : {SlotPath("Slots", slot), SlotPath("Slots", slot, "Count"), SlotPath("Tools", slot),
                                 SlotPath("Tools", slot, "Name")})
            paths.push_back(path);
    std::vector<const char*> required;
    // Done only after paths has its final size: a later push_back could reallocate and leave these
    // pointers dangling.
    for (const auto& path : paths) required.push_back(path.c_str());
    const Elements parts(root, RecyclingScreenView::SceneName, required);
    view._contentMissing = !parts.Complete();
    if (view._contentMissing) return;
    Shade(parts["Shade"], 0.7f);
    view._touchBlocker = &parts["Shade"].AddComponent<Wendax::UI::WenButton>();
    Place(parts["Window"], {0, 0}, {960, 1200});
    Place(parts["Window/CloseButton"], {410, 530}, {120, 120});
    view._closeButton = &Button(parts["Window/CloseButton"], "");
    // The order's slots in a row at the top, the skip in the middle, the tools below.
    Place(parts["Window/Slots"], {0, 250}, {900, 300});
    Place(parts["Window/SkipButton"], {0, 0}, {460, 150});
    view._skipButton = &Button(parts["Window/SkipButton"], "");
    view._skipPrice = &Label(parts["Window/SkipButton/Price"], {0, 0}, {300, 100});
    Place(parts["Window/Tools"], {0, -300}, {900, 300});
    for (std::int32_t slot = 0; slot < RecyclingScreenView::SlotsCount; ++slot) {
        // The 0.5 centres a pair: slots 0 and 1 get x -160 and 160, which leaves 60 between
        // buttons 260 wide. Another number of slots would need another midpoint.
        const float x = (static_cast<float>(slot) - 0.5f) * 320.0f;
        auto& load = parts[SlotPath("Slots", slot).c_str()];
        Place(load, {x, 0}, {260, 260});
        // Buttons and their texts are pushed in step, so one index means the same slot in both
        // lists. Show depends on that.
        view._slotButtons.emplace_back(&Button(load, ""));
        view._slotCounts.emplace_back(&Label(parts[SlotPath("Slots", slot, "Count").c_str()], {0, -90}, {240, 70}));
        auto& tool = parts[SlotPath("Tools", slot).c_str()];
        Place(tool, {x, 0}, {260, 260});
        view._toolButtons.emplace_back(&Button(tool, ""));
        view._toolNames.emplace_back(&Label(parts[SlotPath("Tools", slot, "Name").c_str()], {0, -90}, {240, 70}));
    }
}

// Shown and touchable are separate so that a full slot or a claimed tool can stay visible without
// reacting. An empty reference is skipped.
void SetShown(const Platform::ObjectRef<Wendax::UI::WenButton>& button, bool shown, bool touchable) {
    if (auto* b = button.Get()) {
        b->GetGameObject().SetActive(shown);
        b->SetInteractable(touchable);
    }
}

void SetText(const Platform::ObjectRef<Platform::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

}  // namespace

void RecyclingScreenView::Register() {
    Wendax::ScreenDocument::RegisterScene(SceneName, std::string("assets/Local/") + SceneName + ".json", Build);
}

// Returns null if the scene has no builder, no root carries the view, or the document lacks a
// part, so the caller has to test the result. The pointer isn't an owning one: the view belongs to
// its scene and goes with it.
RecyclingScreenView* RecyclingScreenView::Open(Acts acts) {
    if (!Platform::SceneManager::HasSceneBuilder(SceneName)) return nullptr;
    // Additive, so the scenes already loaded stay. The roots are read straight after, which relies
    // on the builder having run by then.
    auto& scene = Platform::SceneManager::LoadScene(SceneName, Platform::LoadSceneMode::Additive);
    RecyclingScreenView* view = nullptr;
    for (auto* root : scene.GetRootGameObjects())
        if (!view) view = root->GetComponent<RecyclingScreenView>();
    // A scene that can't be used is unloaded again, or its leftovers would stay on top of the
    // game.
    if (!view || view->_contentMissing) {
        (void)Platform::SceneManager::UnloadSceneAsync(scene);
        return nullptr;
    }
    view->_acts = std::move(acts);
    view->Wire();
    return view;
}

void RecyclingScreenView::Wire() {
    // The handler holds an ObjectRef instead of a bare this, and checks both it and _closed on
    // each press. A press that arrives while the scene is still unloading therefore does nothing.
    const auto listen = [this](const Platform::ObjectRef<Wendax::UI::WenButton>& button, std::function<void(Acts&)> act) {
        auto* b = button.Get();
        if (!b) return;
        Platform::ObjectRef<RecyclingScreenView> self(this);
        _clicks.push_back(b->OnClick().Subscribe([self, act = std::move(act)] {
            if (auto* view = self.Get(); view && !view->_closed) act(view->_acts);
        }));
    };
    // Each callback is optional and tested first, because calling an empty std::function throws.
    // This one only tells the opener; the view isn't closed unless the opener calls Close.
    const auto close = [](Acts& acts) {
        if (acts.Close) acts.Close();
    };
    listen(_touchBlocker, close);
    listen(_closeButton, close);
    listen(_skipButton, [](Acts& acts) {
        if (acts.Skip) acts.Skip();
    });
    // The slot number is captured by value, since the loop variable is long gone when the press
    // comes.
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(_slotButtons.size()); ++slot)
        listen(_slotButtons[static_cast<std::size_t>(slot)], [slot](Acts& acts) {
            if (acts.Load) acts.Load(slot);
        });
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(_toolButtons.size()); ++slot)
        listen(_toolButtons[static_cast<std::size_t>(slot)], [slot](Acts& acts) {
            if (acts.Claim) acts.Claim(slot);
        });
}

// Raises _closed before unloading, so a second call returns at once and the handlers from Wire
// stop passing presses on.
void RecyclingScreenView::Close() {
    // A button's own act may close the view: what it runs goes with the scene.
    if (std::exchange(_closed, true)) return;
    (void)Platform::SceneManager::UnloadSceneAsync(GetGameObject().GetScene());
}

// Repaints everything from the object's state: load slots while Loading, the skip button while
// Processing, tools when ReadyToClaim. In other states all of them are hidden.
void RecyclingScreenView::Show(const RecyclingObject& object, std::optional<std::int32_t> skipPrice) {
    const bool loading = object.State == RecyclingObjectState::Loading;
    const bool ready = object.State == RecyclingObjectState::ReadyToClaim;
    for (std::size_t slot = 0; slot < _slotButtons.size(); ++slot) {
        // The size test also guards the index into TargetResources below, as there can be more
        // buttons than targets.
        const bool used = loading && slot < object.TargetResources.size();
        // A slot that has reached its target stays visible but can't be pressed.
        SetShown(_slotButtons[slot], used, used && object.IsSlotBelowTarget(slot));
        if (!used) continue;
        const auto& target = object.TargetResources[slot];
        // A slot with no loaded entry yet counts as 0, so a target of 5 reads "0/5" after the
        // resource's name, and "3/5" once 3 are loaded.
        const auto loaded = slot < object.LoadedResources.size() ? object.LoadedResources[slot].count : 0;
        SetText(_slotCounts[slot], CurrencyInfo::Name(target.resource) + " " + std::to_string(loaded) + "/" + std::to_string(target.count));
    }
    const bool processing = object.State == RecyclingObjectState::Processing;
    // Without a price the button is still shown while processing, but it can't be pressed and its
    // text is "-".
    SetShown(_skipButton, processing, processing && skipPrice.has_value());
    SetText(_skipPrice, skipPrice ? std::to_string(*skipPrice) : "-");
    for (std::size_t slot = 0; slot < _toolButtons.size(); ++slot) {
        const bool used = ready && slot < object.Tools.size();
        // A tool slot of amount 0 has nothing to claim.
        const bool claimed = used && (object.IsToolClaimed(static_cast<std::int32_t>(slot)) || object.Tools[slot].count == 0);
        // Claimed tools stay in view with " claimed" after the amount, and only the others can be
        // pressed.
        SetShown(_toolButtons[slot], used, used && !claimed);
        if (used)
            SetText(_toolNames[slot],
                    CurrencyInfo::Name(object.Tools[slot].resource) + " " + std::to_string(object.Tools[slot].count) + (claimed ? " claimed" : ""));
    }
}

// Null for an empty reference. Whether the button is currently shown isn't looked at.
Platform::RectTransform* RecyclingScreenView::RectOf(const Platform::ObjectRef<Wendax::UI::WenButton>& button) {
    auto* b = button.Get();
    return b ? b->GetComponent<Platform::RectTransform>() : nullptr;
}

Platform::RectTransform* RecyclingScreenView::LoadSlot(std::int32_t slot) const {
    // The test for negatives comes before the cast, which would turn -1 into a huge index.
    return slot >= 0 && slot < static_cast<std::int32_t>(_slotButtons.size()) ? RectOf(_slotButtons[static_cast<std::size_t>(slot)]) : nullptr;
}

Platform::RectTransform* RecyclingScreenView::Skip() const { return RectOf(_skipButton); }

Platform::RectTransform* RecyclingScreenView::Tool(std::int32_t slot) const {
    return slot >= 0 && slot < static_cast<std::int32_t>(_toolButtons.size()) ? RectOf(_toolButtons[static_cast<std::size_t>(slot)]) : nullptr;
}

// Lets go of the subscriptions first, then of the callbacks with whatever they captured.
void RecyclingScreenView::OnDestroy() {
    _clicks.clear();
    _acts = {};
}

}  // namespace Game
