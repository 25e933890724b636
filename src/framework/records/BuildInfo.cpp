/*
 * Keeps one build information record for the whole process, loaded on first use and again once the
 * held one was destroyed or dropped. The getters go through the data accessor, which refills the
 * shared holder when needed, so callers never handle a missing record.
 */
#include "framework/records/BuildInfo.h"

#include <memory>

#include "framework/records/ContentAssets.h"
#include "platform/core/ProcessState.h"
#include "platform/data/SerializationContext.h"

namespace Wendax {

namespace {

// Returns the shared pointer by reference, so that loading and resetting change the one stored
// copy.
std::shared_ptr<BuildInfoData>& Held() {
    static std::shared_ptr<BuildInfoData> data;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework,
                                                          [] { BuildInfo::ResetForTests(); });
    return data;
}

std::shared_ptr<BuildInfoData> Load() {
    auto loaded = ContentAssets::LoadAsset<BuildInfoData>(
        BuildInfoData::ResourceName, [] { return Tovik::ScriptableAsset::CreateInstance<BuildInfoData>(); },
        [](BuildInfoData& data, const Platform::JsonValue& document) {
            Platform::ReadContext ctx(Platform::DataFormat::Text);
            Platform::RecordCodec<BuildInfoData>::ReadInPlace(document, data, ctx);
            // Has to follow the field read: the version cached here takes its fourth part from the
            // revision just loaded.
            data.OnLoaded();
        });
    return loaded ? loaded : Tovik::ScriptableAsset::CreateInstance<BuildInfoData>();
}

}  // namespace

BuildInfoData& BuildInfo::Data() {
    auto& held = Held();
    if (!Tovik::ScriptableAsset::IsAlive(held.get())) held = Load();
    return *held;
}

std::optional<Wendax::Version> BuildInfo::Version() { return Data().Version(); }

std::string BuildInfo::FormatedVersion() {
    auto version = Version();
    return "v" + (version ? version->ToString() : std::string());
}

const std::string& BuildInfo::CommitId() { return Data().CommitId(); }

BuildInfoEditor BuildInfo::Edit() {
    // Called for its effect: it fills the holder, as the editor's constructor throws on a null
    // record.
    Data();
    return BuildInfoEditor(Held());
}

void BuildInfo::ResetForTests() { Held().reset(); }

}  // namespace Wendax
