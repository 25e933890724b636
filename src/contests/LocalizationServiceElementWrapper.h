#pragma once
// The settings screen's language selector.
#include <memory>

#include "contests/LanguageSelectionController.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "screens/SettingsScreen.h"

namespace Game {

/// Shown only while the player may switch the language; only then is its element started.
/// Main thread.
class LocalizationServiceElementWrapper final : public Platform::Component, public ILanguageSelector {
public:
    /// The selector's view, hidden when switching is not available (its own object without one).
    Platform::ObjectRef<Platform::GameObject> _selector;
    Platform::ObjectRef<LocalizationServiceElement> _element;

    void Initialize(const std::shared_ptr<LocalizationServiceHandler>& handler) override;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::LocalizationServiceElementWrapper, "Game.LocalizationServiceElementWrapper")
