#pragma once
// Where a character's path comes from.
#include <optional>

#include "platform/navigation/NavMeshTypes.h"

namespace Platform {
class NavMeshAgent;
}

namespace Game {

class IPathGenerator {
public:
    virtual ~IPathGenerator() = default;
    /// A path from the agent to the point, or none when there is none.
    virtual std::optional<Platform::NavMeshPath> GeneratePath(Platform::NavMeshAgent& agent, Platform::Vector3 point) = 0;
};

/// A generator that keeps obstacles of its own and can drop them.
class IPathObstaclesCache {
public:
    virtual ~IPathObstaclesCache() = default;
    virtual void ResetObstacles() = 0;
};

/// Asks the engine agent itself, which it enables first.
class SimplePathGenerator final : public IPathGenerator {
public:
    std::optional<Platform::NavMeshPath> GeneratePath(Platform::NavMeshAgent& agent, Platform::Vector3 point) override;
};

}  // namespace Game
