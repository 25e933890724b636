#pragma once
// The console's component kinds that its templates name (content/Vornis.DevConsole/).

namespace Vornis::DevConsole::UI::DevConsoleSceneTypes {

/// Registers every kind with its fields; the composition root calls it with the others.
void Register();

}  // namespace Vornis::DevConsole::UI::DevConsoleSceneTypes
