/*
 * Finds or loads the project asset and answers lookups between project types and scene names. Both
 * lookups walk the project list in its stored order, so an earlier project wins over a later one.
 * Loading goes through the record codec, which fills the lists the lookups read.
 */
#include "state/RenovationProjects.h"

#include <algorithm>

#include "framework/Random.h"
#include "framework/records/ContentAssets.h"
#include "platform/data/Members.h"

namespace Game {

RenovationProjects* RenovationProjects::Instance() {
    if (auto* projects = ScriptableSingleton::Instance()) return projects;
    auto loaded = Wendax::ContentAssets::LoadAsset<RenovationProjects>(
        ResourceName, [] { return CreateInstance<RenovationProjects>(); },
        [](RenovationProjects& asset, const Platform::JsonValue& document) { asset.ReadAsset(document); });
    // The load result serves only as a success test; the pointer handed out is the registered one,
    // the same that later calls get from the first line.
    return loaded ? ScriptableSingleton::Instance() : nullptr;
}

std::string RenovationProjects::GetRandomSceneForProject(ProjectType projectType) const {
    for (const auto& project : Projects) {
        // Skipping a project without scenes lets a later one of the same type answer, and keeps
        // the draw below from getting an empty range.
        if (project.Type != projectType || project.Scenes.empty()) continue;
        // The upper bound has to be exclusive because the index is used unchecked: three scenes
        // allow 0, 1 and 2.
        auto index = Tovik::Random::Range(0, static_cast<int>(project.Scenes.size()));
        return project.Scenes[static_cast<std::size_t>(index)];
    }
    return {};
}

ProjectType RenovationProjects::GetProjectTypeByLevelName(const std::string& sceneName) const {
    for (const auto& project : Projects)
        if (std::find(project.Scenes.begin(), project.Scenes.end(), sceneName) != project.Scenes.end()) return project.Type;
    return ProjectType::None;
}

void RenovationProjects::ReadAsset(const Platform::JsonValue& document) {
    Platform::ReadContext ctx(Platform::DataFormat::Text);
    Platform::RecordCodec<RenovationProjects>::ReadInPlace(document, *this, ctx);
}

void RenovationProject::Describe(Platform::Members<RenovationProject>& m) {
    m.Field("Type", &RenovationProject::Type).Field("Scenes", &RenovationProject::Scenes);
}

void RenovationProjects::Describe(Platform::Members<RenovationProjects>& m) { m.Field("Projects", &RenovationProjects::Projects); }

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RenovationProject);
PLATFORM_RECORD_CODEC(Game::RenovationProjects);
