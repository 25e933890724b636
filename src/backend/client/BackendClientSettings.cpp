/*
 * Fills one process-wide settings object from a JSON resource and the environment. Load() parses
 * the text into a SettingsFile, copies the four fields across, then applies the environment.
 * Current() loads when the holder is empty, and Set() fills the holder directly, so after a Set()
 * before the first Current() no file is read.
 */
#include "backend/client/BackendClientSettings.h"

#include <cstdlib>
#include <memory>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/data/Members.h"
#include "platform/data/RecordSerializer.h"
#include "platform/storage/Resources.h"

namespace Galvora {
namespace {

// A new setting needs a member here, an entry in Describe and a copy in Load().
struct SettingsFile {
    std::string ServerKey;
    std::string ProductionEndpoint;
    std::string StagingEndpoint;
    std::string DevelopmentEndpoint;
    static void Describe(Platform::Members<SettingsFile>& m) {
        m.Field("ServerKey", &SettingsFile::ServerKey)
            .Field("ProductionEndpoint", &SettingsFile::ProductionEndpoint)
            .Field("StagingEndpoint", &SettingsFile::StagingEndpoint)
            .Field("DevelopmentEndpoint", &SettingsFile::DevelopmentEndpoint);
    }
};

std::unique_ptr<BackendClientSettings>& Held() {
    static std::unique_ptr<BackendClientSettings> settings;
    // Emptying the holder makes the next Current() load again, and also drops a value given
    // through Set().
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Backend, [] { settings.reset(); });
    return settings;
}

}  // namespace

BackendClientSettings BackendClientSettings::Load() {
    BackendClientSettings settings;
    if (auto text = Platform::Resources::LoadText(ResourceName)) {
        try {
            if (auto file = Platform::RecordSerializer::FromJson<SettingsFile>(*text)) {
                settings.ServerKey = file->ServerKey;
                settings.ProductionEndpoint = file->ProductionEndpoint;
                settings.StagingEndpoint = file->StagingEndpoint;
                settings.DevelopmentEndpoint = file->DevelopmentEndpoint;
            }
        } catch (...) {
            // Not the parser's message: it may quote the text, which is the key.
            Platform::Console::LogError("[BackendClientSettings] " + std::string(ResourceName) +
                                        ".json is not a settings document; the backend client has no server key.");
        }
    }
    // Runs last so the variable wins even when the file is absent or malformed. An unset or empty
    // variable keeps the file's key; the endpoints come from the file alone.
    if (const char* key = std::getenv(ServerKeyVariable); key && *key) settings.ServerKey = key;
    return settings;
}

const BackendClientSettings& BackendClientSettings::Current() {
    auto& held = Held();
    if (!held) held = std::make_unique<BackendClientSettings>(Load());
    return *held;
}

// Replacing the object destroys the earlier one, so a reference obtained from Current() must not
// be used after this.
void BackendClientSettings::Set(BackendClientSettings settings) {
    Held() = std::make_unique<BackendClientSettings>(std::move(settings));
}

}  // namespace Galvora
