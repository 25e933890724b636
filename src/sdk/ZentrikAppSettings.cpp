#include "sdk/ZentrikAppSettings.h"

#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/data/Members.h"
#include "platform/data/RecordSerializer.h"
#include "sdk/ZTUtils.h"

namespace ZentrikSdk {
namespace {

/// The content file's members; the secret is deliberately not one of them.
struct AppFile {
    std::string AppKey, ConfigEndpoint, DebugEndpoint, LauncherEndpoint, PromoEndpoint;
    static void Describe(Platform::Members<AppFile>& m) {
        m.Field("AppKey", &AppFile::AppKey)
            .Field("ConfigEndpoint", &AppFile::ConfigEndpoint)
            .Field("DebugEndpoint", &AppFile::DebugEndpoint)
            .Field("LauncherEndpoint", &AppFile::LauncherEndpoint)
            .Field("PromoEndpoint", &AppFile::PromoEndpoint);
    }
};

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

struct Holder {
    std::mutex mutex;
    std::unique_ptr<ZentrikAppSettings> current;
};

Holder& State() {
    static Holder holder;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        state.current.reset();
    });
    return holder;
}

}  // namespace

ZentrikAppSettings ZentrikAppSettings::Load() {
    ZentrikAppSettings settings;
    if (auto text = ZTUtils::LoadTextResource("zentrik-app")) {
        try {
            if (auto file = Platform::RecordSerializer::FromJson<AppFile>(*text)) {
                settings.AppKey = file->AppKey;
                settings.ConfigEndpoint = file->ConfigEndpoint;
                settings.DebugEndpoint = file->DebugEndpoint;
                settings.LauncherEndpoint = file->LauncherEndpoint;
                settings.PromoEndpoint = file->PromoEndpoint;
            }
        } catch (...) {
            Platform::Console::LogError("[ZentrikAppSettings] sdk/zentrik-app.json: " +
                                        Platform::ErrorMessage(std::current_exception()));
        }
    }
    if (auto key = Environment("ZENTRIK_APP_KEY"); !key.empty()) settings.AppKey = key;
    settings.AppSecret = Environment("ZENTRIK_APP_SECRET");
    return settings;
}

const ZentrikAppSettings& ZentrikAppSettings::Current() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.current) state.current = std::make_unique<ZentrikAppSettings>(Load());
    return *state.current;
}

void ZentrikAppSettings::Set(ZentrikAppSettings settings) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.current = std::make_unique<ZentrikAppSettings>(std::move(settings));
}

}  // namespace ZentrikSdk
