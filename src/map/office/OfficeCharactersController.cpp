/*
 * Finds the characters below the controller's object once and passes calls on to that cached list:
 * opening the office, showing pins, showing or hiding the characters, and the release at the end.
 * OfficeOpened tests each character's points against the navigation mesh before starting it. Each
 * loop skips references that no longer lead to a character.
 */
#include "map/office/OfficeCharactersController.h"

#include "map/office/NavigationController.h"
#include "platform/core/Console.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/scene/GameObject.h"

namespace Game {

namespace {

/// How far from the mesh a point may stand.
constexpr float PointOnMeshDistance = 0.5f;

}  // namespace

const std::vector<Platform::ObjectRef<OfficeCharacter>>& OfficeCharactersController::Characters() {
    // The flag marks the search as done, not the list's size, so an office without characters is
    // not searched again. A character added after the first call is not picked up.
    if (!_charactersFound) {
        _charactersFound = true;
        for (auto* character : GetGameObject().GetComponentsInChildren<OfficeCharacter>(true)) _characters.emplace_back(character);
    }
    return _characters;
}

OfficeCharacter* OfficeCharactersController::FindCharacter(OfficeCharacter::PinType type) {
    for (const auto& character : Characters())
        if (character && character->GetPinType() == type) return character.Get();
    return nullptr;
}

NavigationController* OfficeCharactersController::NavigationController() {
    if (!_navigation) _navigation = GetGameObject().GetComponentInChildren<Game::NavigationController>(true);
    if (!_navigation) _navigation = &GetGameObject().AddComponent<Game::NavigationController>();
    return _navigation.Get();
}

std::string OfficeCharactersController::FindCharacterError(const OfficeCharacter& character) {
    const auto name = "The office character '" + character.GetGameObject().Name() + "'";
    if (character._points.empty()) return name + " has no points: it does not wander.";
    auto* surface = Platform::NavMeshSurface::Find(character.GetGameObject());
    for (const auto& point : character._points) {
        if (!point) return name + " has a missing point: it does not wander.";
        // Without a surface the first point already counts as off the mesh. With one, a point 0.4
        // from the mesh passes and one 0.6 away does not.
        Platform::Vector3 hit;
        if (!surface || !surface->SamplePosition(point->Position(), PointOnMeshDistance, hit))
            return name + ": its point '" + point->GetGameObject().Name() + "' is off the navigation mesh: it does not wander.";
    }
    return {};
}

void OfficeCharactersController::OfficeOpened(HomeRenovationStage&) {
    for (const auto& ref : Characters()) {
        auto* character = ref.Get();
        if (!character) continue;
        if (const auto error = FindCharacterError(*character); !error.empty()) {
            Platform::Console::LogError(error);
            // Comes before MoveToCharacterPoint, which begins the wandering. The character still
            // gets its pin and is shown.
            character->EnableMovements(false);
        }
        character->CreatePin();
        character->SetPinVisible(true);
        character->MoveToCharacterPoint();
        character->SetVisible(true);
    }
}

void OfficeCharactersController::ShowCharactersPins(bool value) {
    for (const auto& character : Characters())
        if (character) character->SetPinVisible(value);
}

void OfficeCharactersController::SetCharactersVisibility(bool value) {
    GetGameObject().SetActive(value);
    for (const auto& character : Characters())
        if (character) character->SetVisible(value);
    // The restart needs the objects active in the hierarchy, so it follows the activation above.
    if (!value) return;
    for (const auto& character : Characters())
        if (character) character->MoveToCharacterPoint();
}

void OfficeCharactersController::OnDestroy() {
    // Reads the list directly, because Characters() could start a search during destruction.
    for (const auto& character : _characters)
        if (character) character->Release();
}

}  // namespace Game
