/*
 * Drops lines milder than the threshold and routes the others to the console call that fits their
 * level.
 */
#include "framework/EngineConsoleLogger.h"

#include "platform/core/Console.h"

namespace Wendax::Loggers {

void EngineConsoleLogger::Log(LogLevel level, const std::string& message) {
    // Levels are compared as numbers, a larger one being milder, so a line exactly at the
    // threshold still passes.
    if (static_cast<std::int32_t>(level) > static_cast<std::int32_t>(_threshold)) return;
    switch (level) {
        case LogLevel::Exception: Platform::Console::LogError("[EXCEPTION] " + message); return;
        case LogLevel::Error: Platform::Console::LogError(message); return;
        case LogLevel::Warning: Platform::Console::LogWarning(message); return;
        case LogLevel::Information: Platform::Console::Log(message); return;
        // Levels without a case of their own share the plain log call and stay distinguishable by
        // their bracketed name.
        default: {
            // Appended piecewise: g++ 12 warns falsely (-Wrestrict) on "[" + std::string.
            std::string text(1, '[');
            text += ToString(level);
            text += "] ";
            text += message;
            Platform::Console::Log(text);
            return;
        }
    }
}

}  // namespace Wendax::Loggers
