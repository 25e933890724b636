/*
 * Answers both questions from Platform::Application at each call, keeping no copy of its own.
 */
#include "framework/records/IVersionReporter.h"

#include "platform/core/Application.h"

namespace Wendax {

std::string EngineVersionReporter::Title() const { return Platform::Application::EngineName(); }
std::string EngineVersionReporter::Version() const { return Platform::Application::EngineVersion(); }

}  // namespace Wendax
