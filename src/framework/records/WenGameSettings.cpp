/*
 * Finds or makes the one settings hub and fills it from JSON. GetInstance hands MakeHub and
 * ReadAsset to the content loader, so the factory decides the type of a loaded hub as well as of a
 * default one and must be set before the first hub is held. An authored document reaches the
 * base's members through AuthoredFields, while MergeRemoteConfig goes by the hub's own descriptor,
 * which omits them. The logger settings keep a development flag derived from the build
 * configuration, so changes to that go through SetBuildConfiguration.
 */
#include "framework/records/WenGameSettings.h"

#include <utility>

#include "framework/BootstrapLogger.h"
#include "framework/Resources.h"
#include "framework/records/ContentAssets.h"
#include "platform/core/ProcessState.h"
#include "platform/data/RecordSerializer.h"

namespace Wendax {

namespace {

using Hub = WenGameSettings<>;
using Vornis::BootstrapLoggingMode;

struct HubState {
    std::shared_ptr<Hub> held;
    std::function<std::shared_ptr<Hub>()> factory;
};

HubState& State() {
    static HubState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework,
                                                          [] { Hub::ResetForTests(); });
    return state;
}

// Without a factory the framework's own hub type is made.
std::shared_ptr<Hub> MakeHub() {
    auto& factory = State().factory;
    return factory ? factory() : Tovik::ScriptableAsset::CreateInstance<Hub>();
}

// The start-up logger's modes as the asset stores them.
struct LoggerModes {
    BootstrapLoggingMode editor = BootstrapLoggingMode::Summary;
    BootstrapLoggingMode dev = BootstrapLoggingMode::Summary;
    BootstrapLoggingMode release = BootstrapLoggingMode::Summary;

    static void Describe(Platform::Members<LoggerModes>& m) {
        m.Field("_editorLoggingMode", &LoggerModes::editor)
            .Field("_devLoggingMode", &LoggerModes::dev)
            .Field("_releaseLoggingMode", &LoggerModes::release);
    }
};

// The base's members in the authored asset; the hub's Describe leaves them out so that remote
// configuration cannot reach them.
struct AuthoredFields {
    BuildConfiguration buildConfiguration = BuildConfiguration::Release;
    DevelopmentBuildSettings developmentBuildSettings;
    LoggerModes loggerModes;

    static void Describe(Platform::Members<AuthoredFields>& m) {
        m.Field("BuildConfiguration", &AuthoredFields::buildConfiguration)
            .Field("DevelopmentBuildSettings", &AuthoredFields::developmentBuildSettings)
            .Field("BootstrapLoggerSettings", &AuthoredFields::loggerModes);
    }
};

}  // namespace

Hub* Hub::GetInstance(bool createIfNotExists) {
    auto& state = State();
    // A held pointer can be non-null while its asset is no longer alive; such a hub is looked up
    // afresh below.
    if (IsAlive(state.held.get())) return state.held.get();
    state.held = ContentAssets::LoadAsset<Hub>(
        ResourceName, MakeHub, [](Hub& hub, const Platform::JsonValue& document) { hub.ReadAsset(document); });
    // Once held, a default hub is returned by later calls, which then no longer look for the
    // resource.
    if (!state.held && createIfNotExists) state.held = MakeHub();
    return state.held.get();
}

// Affects only hubs made later; one already held keeps its type.
void Hub::SetFactory(Factory factory) { State().factory = std::move(factory); }

void Hub::InstallBootstrapLoggerSettingsProvider() {
    // The hub is fetched when the logger asks for its settings, not here, so installing the
    // provider creates no hub.
    Loggers::BootstrapLogger::SetSettingsProvider([] { return Instance()->BootstrapLoggerSettings(); });
}

void Hub::ResetForTests() {
    // The hub read from the content is kept in the asset registry too: forget it there as well,
    // or the next hub would be the same (possibly edited) object.
    auto& state = State();
    // Unregisters only when the registry's asset is the held hub, so another asset under that name
    // stays. It must run before the state is cleared, which drops the pointer compared here.
    if (state.held && Tovik::Resources::Load<Tovik::ScriptableAsset>(ResourceName) == state.held)
        Tovik::Resources::Unregister(ResourceName);
    state = {};
}

void Hub::SetBuildConfiguration(Wendax::BuildConfiguration configuration) {
    _buildConfiguration = configuration;
    // The logger settings hold their own copy of the flag, which would go stale without this;
    // staging sets it to true.
    SyncLoggerBuildKind();
}

void Hub::ResetDeveloperBuildSettings() {
    SetBuildConfiguration(Wendax::BuildConfiguration::Release);
    _developmentBuildSettings.ResetToDefault();
}

void Hub::Reset() { ResetDeveloperBuildSettings(); }

void Hub::MergeRemoteConfig(const Platform::JsonValue& overlay) {
    Platform::ReadContext ctx(Platform::DataFormat::Text);
    // The framework's hub declares no members, so there is nothing here for the overlay to set;
    // WenGameSettings<T> overrides this with the members of T.
    Platform::RecordDescriptor<Hub>::Get().Merge(overlay, *this, ctx);
}

void Hub::ReadAsset(const Platform::JsonValue& document) { ReadBaseAsset(document); }

void Hub::ReadBaseAsset(const Platform::JsonValue& document) {
    // Seeded with the current values, so that a key absent from the document keeps what the hub
    // had.
    AuthoredFields fields{_buildConfiguration, _developmentBuildSettings,
                          {_bootstrapLoggerSettings.EditorLoggingMode(), _bootstrapLoggerSettings.DevLoggingMode(),
                           _bootstrapLoggerSettings.ReleaseLoggingMode()}};
    Platform::RecordSerializer::Populate(document, fields);
    // The hub is written only after Populate has returned, so a document that throws leaves the
    // base's members as they were.
    _developmentBuildSettings = fields.developmentBuildSettings;
    _bootstrapLoggerSettings.SetEditorLoggingMode(fields.loggerModes.editor);
    _bootstrapLoggerSettings.SetDevLoggingMode(fields.loggerModes.dev);
    _bootstrapLoggerSettings.SetReleaseLoggingMode(fields.loggerModes.release);
    // Uses the setter rather than the field so that the logger's development flag is recomputed
    // from the value just read.
    SetBuildConfiguration(fields.buildConfiguration);
}

void Hub::SyncLoggerBuildKind() { _bootstrapLoggerSettings.SetDevelopmentBuild(IsDevelopmentBuild()); }

}  // namespace Wendax
