/*
 * Collects the agents' positions into a fixed array each frame and hands the count and the array
 * to the shaders as global values, under property ids looked up once at construction.
 */
#include "economy/Grass.h"

#include <vector>

#include "platform/render/GpuResources.h"
#include "platform/scene/Transform.h"

namespace Game {

Grass::Grass()
    : _numberOfGrassAgentsId(Platform::Shader::PropertyToID("_NumberOfGrassAgents")), _positionsId(Platform::Shader::PropertyToID("_Positions")) {}

// Agents and positions are not copied; the copy's own Awake fetches the agents.
Grass::Grass(const Grass& other)
    : Component(other), _numberOfGrassAgentsId(other._numberOfGrassAgentsId), _positionsId(other._positionsId) {}

void Grass::Update() {
    int count = 0;
    if (_agents) {
        for (const GrassAgent* agent : *_agents) {
            if (count == ArraySize) break;
            // An agent without a transform has no place to bend the grass at.
            if (!agent || !agent->transform) continue;
            const Platform::Vector3 position = agent->transform->Position();
            _positions[static_cast<std::size_t>(count++)] = {position.x, position.y + 1.0f, position.z, 0.0f};
        }
    }
    Platform::Shader::SetGlobalInt(_numberOfGrassAgentsId, count);
    // The whole array is sent, so entries from count onwards may be left from earlier frames; only
    // the count marks the current ones.
    if (count > 0) Platform::Shader::SetGlobalVectorArray(_positionsId, std::vector<Platform::Vector4>(_positions.begin(), _positions.end()));
}

}  // namespace Game
