#include "platform/render/Mesh.h"

#include <string>

#include "platform/core/Errors.h"

namespace Platform {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    _bounds = {};
    if (_vertices.empty()) return;
    _bounds = Platform::Bounds(_vertices.front(), Vector3::zero);
    for (const auto& vertex : _vertices) _bounds.Encapsulate(vertex);
}

namespace {

void CheckChannel(int channel) {
    if (channel < 0 || channel >= Mesh::TextureChannels)
        throw ArgumentOutOfRangeException("channel", "Texture channel " + std::to_string(channel) + " is not in [0, 8).");
}

}  // namespace

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
    CheckChannel(channel);
    return _uv[static_cast<std::size_t>(channel)];
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uvs) {
    CheckChannel(channel);
    _uv[static_cast<std::size_t>(channel)] = std::move(uvs);
}

}  // namespace Platform
