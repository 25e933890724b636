/*
 * Fills the mission cards of the level HUD from mission data and runs their showing, hiding and
 * starting. Initialize has to come before Show, because it also finds the animation element that
 * Show and Hide use. The base card stores the mission, resolves its config and writes the shared
 * texts; the default card then builds its icon, title and task row on that result. Show and Hide
 * both go by one shown flag, so a repeated call does nothing. MissionViews maps each mission type
 * to its card for the lookup.
 */
#include "gameplay/renovation/hud/MissionCards.h"

#include <cctype>

#include "game/GameFlowLinks.h"
#include "gameplay/RenovationUISettings.h"
#include "gameplay/renovation/hud/HudParts.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "state/GameSaveData.h"
#include "ui/kit/UIBaseAnimatedElement.h"

namespace Game {

namespace {

using HudParts::Localized;

void SetText(Platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Sorting missions read the save of the Sorting level, every other type that of the Default level.
// With no save at all the level counts as fresh, so the start button gets StartKey.
bool CurrentLevelIsFreshStart(MissionType type) {
    auto* save = GameSaveData::Instance();
    if (!save) return true;
    return save->GetLevelSave(type == MissionType::CompleteSortingLevel ? LevelType::Sorting : LevelType::Default)
        .GenerationData.FreshStart;
}

}  // namespace

// --- task icons ---

void MissionTaskView::Initialize(RenovationTaskType taskKind) {
    // The sprite is set even when the kind has no icon path, so a view cloned from the template
    // does not keep the template's picture.
    const auto settings = RenovationUISettings::Instance().GetTaskUISettings(taskKind);
    if (auto* image = icon.Get())
        image->SetSprite(settings.icon.empty() ? nullptr : std::make_shared<const Platform::Sprite>(settings.icon));
}

// --- the base card ---

MissionFullView::MissionFullView(const MissionFullView& other)
    : Platform::Component(),
      IMissionFullView(),
      missionType(other.missionType),
      root(other.root),
      touchBlocker(other.touchBlocker),
      closeButton(other.closeButton),
      startButton(other.startButton),
      startText(other.startText),
      description(other.description) {}

// Points a cloned card at the objects cloned along with it. A new reference field has to be added
// here and in the copy constructor.
void MissionFullView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(root);
    remap.Remap(touchBlocker);
    remap.Remap(closeButton);
    remap.Remap(startButton);
    remap.Remap(startText);
    remap.Remap(description);
}

// The touch blocker and the close button only hide the card; the start button alone reaches the
// callback. The subscriptions are kept in a member because their handlers use this card.
void MissionFullView::Awake() {
    if (auto* button = touchBlocker.Get()) _buttons.push_back(button->OnClick().Subscribe([this] { Hide(); }));
    if (auto* button = closeButton.Get()) _buttons.push_back(button->OnClick().Subscribe([this] { Hide(); }));
    if (auto* button = startButton.Get()) _buttons.push_back(button->OnClick().Subscribe([this] { StartMission(); }));
}

// Looks one character ahead for the pair backslash and n, and skips both: the four characters a,
// \, n, b become a, a line break and b. A backslash at the very end or before another character is
// kept as it is.
std::string MissionFullView::SplitLines(const std::string& text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            lines += '\n';
            ++i;
        } else {
            lines += text[i];
        }
    }
    return lines;
}

std::string MissionFullView::Capitalized(const std::string& text) {
    std::string result = text;
    for (std::size_t i = 0; i < result.size(); ++i) {
        // The character functions need a value in the unsigned char range; a negative char would
        // be undefined behaviour. "PLAY NOW" comes out as "Play now", and an empty text stays
        // empty.
        const auto c = static_cast<unsigned char>(result[i]);
        result[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return result;
}

void MissionFullView::Initialize(const Mission& mission, std::function<void()> onStart) {
    _mission = mission;
    auto* missions = GameFlowLinks::Missions();
    _config = missions ? missions->GetMapObjectMissionConfig(*_mission) : nullptr;
    // The fallback points into the card's own copy of the mission, not into the argument, so it
    // stays valid after the caller's object is gone. The next Initialize replaces the copy and the
    // pointer together.
    if (!_config && _mission->Config) _config = &*_mission->Config;
    _onStart = std::move(onStart);
    // A reused card keeps nothing of its last mission.
    SetText(description.Get(), _config && !_config->descriptionKey.empty() ? SplitLines(Localized(_config->descriptionKey)) : "");
    SetText(startText.Get(),
            _config ? Capitalized(Localized(CurrentLevelIsFreshStart(_mission->MissionType) ? StartKey : ContinueKey)) : "");
    if (missions) missions->ViewMission(*_mission);
    _animated = GetComponent<Wendax::UI::UIBaseAnimatedElement>();
    if (_animated) _animated->Prepare();
}

// The object is activated before the animation starts, and a call on a shown card returns early so
// that the animation does not start over.
void MissionFullView::Show() {
    if (_shown) return;
    _shown = true;
    SetInteractable(true);
    GetGameObject().SetActive(true);
    if (_animated) _animated->AnimateIn(0.0f, nullptr);
}

// Input is cut off at once, while the object stays active until the animation ends; without an
// animation element it is switched off right here.
void MissionFullView::Hide() {
    if (!_shown) return;
    _shown = false;
    SetInteractable(false);
    if (!_animated) {
        GetGameObject().SetActive(false);
        return;
    }
    // The callback runs later, so it holds a reference it can check instead of the card itself.
    Platform::ObjectRef<Platform::GameObject> card(&GetGameObject());
    _animated->AnimateOut(0.0f, [card] {
        if (auto* object = card.Get()) object->SetActive(false);
    });
}

// Hide still runs on this card after the callback, so the callback must leave the card alive.
void MissionFullView::StartMission() {
    if (_onStart) _onStart();
    Hide();
}

// The blocker's object stays active and only stops reacting, while the close button disappears.
// Initialize does not undo either.
void MissionFullView::DisableHideControls() {
    if (auto* button = touchBlocker.Get()) button->SetInteractable(false);
    if (auto* button = closeButton.Get()) button->GetGameObject().SetActive(false);
}

// A card without a canvas group reports false, whatever was passed to SetInteractable.
bool MissionFullView::Interactable() const {
    auto* group = root.Get();
    return group && group->Interactable();
}

void MissionFullView::SetInteractable(bool value) {
    if (auto* group = root.Get()) group->SetInteractable(value);
}

// --- the default card ---

MissionDefaultFullView::MissionDefaultFullView(const MissionDefaultFullView& other)
    : MissionFullView(other),
      icon(other.icon),
      title(other.title),
      shortDescription(other.shortDescription),
      budgetContainer(other.budgetContainer),
      tasksRoot(other.tasksRoot),
      taskTemplate(other.taskTemplate) {}

void MissionDefaultFullView::RemapReferences(const Platform::ObjectRemap& remap) {
    MissionFullView::RemapReferences(remap);
    remap.Remap(icon);
    remap.Remap(title);
    remap.Remap(shortDescription);
    remap.Remap(budgetContainer);
    remap.Remap(tasksRoot);
    remap.Remap(taskTemplate);
}

// The base call comes first because it sets the mission and the config read below. The current
// mission is then read from the card's copy.
void MissionDefaultFullView::Initialize(const Mission& mission, std::function<void()> onStart) {
    MissionFullView::Initialize(mission, std::move(onStart));
    const auto& current = *CurrentMission();
    auto* missions = GameFlowLinks::Missions();
    if (auto* image = icon.Get()) {
        const auto sprite = missions ? missions->GetMissionIcon(current) : std::string();
        image->SetSprite(sprite.empty() ? nullptr : std::make_shared<const Platform::Sprite>(sprite));
    }
    SetText(title.Get(), Config() ? Localized(Config()->nameKey) : "");
    if (auto* text = shortDescription.Get()) {
        const auto key = missions ? missions->GetMissionShortDescription(current) : std::string();
        text->SetText(Localized(key));
        text->GetGameObject().SetActive(!key.empty());
    }
    if (auto* budget = budgetContainer.Get()) budget->SetActive(false);

    // Removes the icons and spacers of the previous mission before new ones are added; otherwise a
    // reused card would show both rows.
    for (auto& created : _created)
        if (auto* object = created.Get()) Platform::Object::DestroyImmediate(object);
    _created.clear();
    auto* parent = tasksRoot.Get();
    if (!parent) return;
    // The order of creation gives the order in the row: with three tasks the parent gets a spacer,
    // three icons and a spacer. Without a config or a template only the two spacers are made.
    AddSpacer(*parent);
    if (auto* iconTemplate = taskTemplate.Get(); iconTemplate && Config())
        for (const auto kind : Config()->levelSettings.GetLevelTaskList()) {
            auto& view = Platform::Object::Instantiate(*iconTemplate, &parent->GetTransform());
            view.GetGameObject().SetActive(true);
            view.Initialize(kind);
            _created.emplace_back(&view.GetGameObject());
        }
    AddSpacer(*parent);
}

void MissionDefaultFullView::AddSpacer(Platform::GameObject& parent) {
    auto& spacer = parent.CreateChild("offset");
    spacer.AddComponent<Platform::RectTransform>();
    auto& element = spacer.AddComponent<Platform::LayoutElement>();
    element.MinWidth = 0;
    element.PreferredWidth = 98;
    element.FlexibleHeight = 1;
    // Spacers are recorded with the icons so that the next Initialize clears them too.
    _created.emplace_back(&spacer);
}

// --- the cards ---

IMissionFullView* MissionViews::GetMissionFullView(Game::MissionType type) {
    // The map is built once, so a card added under this object after the first lookup is not
    // found. Of two cards with the same type, the first one in the children's order is kept.
    if (!_byType) {
        _byType.emplace();
        for (auto* card : GetGameObject().GetComponentsInChildren<MissionFullView>(true))
            if (!_byType->try_emplace(card->MissionType(), card).second)
                Platform::Console::LogError("MissionViews: a second card of mission type " +
                                            std::to_string(static_cast<int>(card->MissionType())) + " is left out.");
    }
    const auto found = _byType->find(type);
    return found == _byType->end() ? nullptr : found->second.Get();
}

}  // namespace Game
