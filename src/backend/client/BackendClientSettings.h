#pragma once
// The backend client's settings supplied with the build rather than written in code: the server
// key from the content file "backend/BackendClient.json", which the environment variable
// BACKEND_SERVER_KEY overrides at start. The local server takes its key from the same setting.
#include <string>

namespace Galvora {

struct BackendClientSettings {
    static constexpr const char* ResourceName = "backend/BackendClient";
    static constexpr const char* ServerKeyVariable = "BACKEND_SERVER_KEY";

    /// The key the client library presents when it signs in; never written to a log. Empty when
    /// neither the file nor the environment gives one.
    std::string ServerKey;
    /// The publisher's servers by build ("ProductionEndpoint", "StagingEndpoint",
    /// "DevelopmentEndpoint"); empty when the file gives none.
    std::string ProductionEndpoint;
    std::string StagingEndpoint;
    std::string DevelopmentEndpoint;

    /// Reads the content file, then the environment. A file that does not parse is logged (never
    /// its text) and gives no key.
    static BackendClientSettings Load();
    /// Loaded on first use unless set. Main thread.
    static const BackendClientSettings& Current();
    static void Set(BackendClientSettings settings);
};

}  // namespace Galvora
