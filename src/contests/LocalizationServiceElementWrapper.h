#pragma once
// The settings screen's language selector.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"
#include "screens/SettingsScreen.h"

namespace Game {

/// Shown only while the player may switch the language; it then names the current language.
/// The list to pick another from comes with the language choice's screen. Main thread.
class LocalizationServiceElementWrapper final : public Platform::Component, public ILanguageSelector {
public:
    /// The selector's view, hidden when switching is not available.
    Platform::ObjectRef<Platform::GameObject> _selector;
    Platform::ObjectRef<Platform::Text> _currentLanguage;

    void Initialize(const std::shared_ptr<LocalizationServiceHandler>& handler) override;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::LocalizationServiceElementWrapper, "Game.LocalizationServiceElementWrapper")
