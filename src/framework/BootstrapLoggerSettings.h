#pragma once
// Which start-up logging mode applies to which kind of build.
#include "framework/BootstrapLoggingMode.h"

namespace Wendax::Loggers {

using Vornis::BootstrapLoggingMode;

/// A section of the game settings. The editor mode is kept for the editor only; a built
/// application uses the development or the release mode, as `IsDevelopmentBuild` says (set by
/// whoever knows the build kind; false, i.e. release, by default).
class BootstrapLoggerSettings {
public:
    BootstrapLoggingMode EditorLoggingMode() const { return _editorLoggingMode; }
    void SetEditorLoggingMode(BootstrapLoggingMode mode) { _editorLoggingMode = mode; }
    BootstrapLoggingMode DevLoggingMode() const { return _devLoggingMode; }
    void SetDevLoggingMode(BootstrapLoggingMode mode) { _devLoggingMode = mode; }
    BootstrapLoggingMode ReleaseLoggingMode() const { return _releaseLoggingMode; }
    void SetReleaseLoggingMode(BootstrapLoggingMode mode) { _releaseLoggingMode = mode; }

    bool IsDevelopmentBuild() const { return _isDevelopmentBuild; }
    void SetDevelopmentBuild(bool value) { _isDevelopmentBuild = value; }

    /// The mode of this build.
    BootstrapLoggingMode LoggingMode() const { return _isDevelopmentBuild ? _devLoggingMode : _releaseLoggingMode; }

private:
    BootstrapLoggingMode _editorLoggingMode = BootstrapLoggingMode::Summary;
    BootstrapLoggingMode _devLoggingMode = BootstrapLoggingMode::Summary;
    BootstrapLoggingMode _releaseLoggingMode = BootstrapLoggingMode::Summary;
    bool _isDevelopmentBuild = false;
};

}  // namespace Wendax::Loggers
