#pragma once
// The office's characters and the navigation controller they move with. The house stage calls it
// when the office opens, when the pins must show or hide and when the characters must.
#include <memory>
#include <string>
#include <vector>

#include "map/office/NavigationController.h"
#include "map/office/OfficeCharacter.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class HomeRenovationStage;

/// Scene component above the characters; main thread.
class OfficeCharactersController : public Platform::Component {
public:
    /// The characters below the controller, in scene order (found on first use).
    const std::vector<Platform::ObjectRef<OfficeCharacter>>& Characters();
    OfficeCharacter* FindCharacter(OfficeCharacter::PinType type);
    /// The controller's own, else the first below it; one is added when there is none.
    Game::NavigationController* NavigationController();

    /// For every character: its pin made and shown, sent to its start point, made visible. A
    /// character without points or with a point off the navigation mesh is logged by name and
    /// does not wander.
    void OfficeOpened(HomeRenovationStage& stage);
    void ShowCharactersPins(bool value);
    /// The controller's object and every character; shown again, each goes back to its start.
    void SetCharactersVisibility(bool value);
    /// The content fault of the character, naming it; empty when it may wander.
    static std::string FindCharacterError(const OfficeCharacter& character);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<OfficeCharactersController>(); }
    void OnDestroy() override;

private:
    std::vector<Platform::ObjectRef<OfficeCharacter>> _characters;
    bool _charactersFound = false;
    Platform::ObjectRef<Game::NavigationController> _navigation;
};

}  // namespace Game
