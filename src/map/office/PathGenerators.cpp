/*
 * Enables the agent, then asks it for the path; a failed calculation gives nullopt rather than an
 * empty path.
 */
#include "map/office/PathGenerators.h"

#include "platform/navigation/NavMeshAgent.h"

namespace Game {

std::optional<Platform::NavMeshPath> SimplePathGenerator::GeneratePath(Platform::NavMeshAgent& agent, Platform::Vector3 point) {
    agent.SetEnabled(true);
    Platform::NavMeshPath path;
    if (!agent.CalculatePath(point, path)) return std::nullopt;
    return path;
}

}  // namespace Game
