#pragma once
// The scenes of the settings screen and the level start and premium box screens: their documents
// in content and the builders that put the components and layout on them. A document without
// one of a screen's elements is an error naming the element; that screen then closes as soon as
// it loads and the game goes on.
#include <functional>

namespace Platform {
class GameObject;
}

namespace Game {
class ILanguageSelector;
}

namespace Game::SettingsContent {

/// Puts the language selector on its row of the settings screen; the composition root's, since
/// the selector belongs to a higher layer. Null leaves the row without one.
using LanguageSelectorFactory = std::function<ILanguageSelector*(Platform::GameObject& row)>;

/// Registers the scenes' builders; once per process, before the first of them opens.
void Register(LanguageSelectorFactory languageSelector);

void BuildSettingsScreen(Platform::GameObject& root, const LanguageSelectorFactory& languageSelector);
void BuildStartScreen(Platform::GameObject& root);
void BuildOpenPremiumBoxScreen(Platform::GameObject& root);

}  // namespace Game::SettingsContent
