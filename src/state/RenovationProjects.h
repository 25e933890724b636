#pragma once
// The asset "RenovationProjects": which level scenes belong to which renovation project.
#include <string>
#include <vector>

#include "framework/ScriptableSingleton.h"
#include "platform/core/Type.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordCodec.h"
#include "state/ProjectType.h"

namespace Game {

struct RenovationProject {
    ProjectType Type = ProjectType::None;
    std::vector<std::string> Scenes;

    static void Describe(Platform::Members<RenovationProject>& m);
};

/// Loaded once from the resources, or from the content document of the same name. Main thread.
class RenovationProjects : public Wendax::ScriptableSingleton<RenovationProjects> {
public:
    static constexpr const char* ResourceName = "RenovationProjects";

    /// The registered asset, else the content's (registered now); null when neither exists or
    /// the content does not fit (logged).
    static RenovationProjects* Instance();

    std::vector<RenovationProject> Projects;

    /// A uniformly drawn scene of the first project of that type that has scenes; empty when
    /// there is none.
    std::string GetRandomSceneForProject(ProjectType projectType) const;
    /// The type of the first project listing the scene, else None.
    ProjectType GetProjectTypeByLevelName(const std::string& sceneName) const;

    /// Fills the asset from its content document.
    void ReadAsset(const Platform::JsonValue& document);

    static void Describe(Platform::Members<RenovationProjects>& m);
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RenovationProjects, "Game.RenovationProjects")

PLATFORM_EXTERN_RECORD_CODEC(Game::RenovationProject);
PLATFORM_EXTERN_RECORD_CODEC(Game::RenovationProjects);
