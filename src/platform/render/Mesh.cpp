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

std::vector<Vector2> Mesh::Uv() const {
    std::vector<Vector2> uv;
    uv.reserve(_uv[0].values.size());
    for (const auto& v : _uv[0].values) uv.emplace_back(v.x, v.y);
    return uv;
}

const std::vector<Vector3>& Mesh::GetUVs(int channel) const {
    CheckChannel(channel);
    return _uv[static_cast<std::size_t>(channel)].values;
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
    std::vector<Vector3> values;
    values.reserve(uvs.size());
    for (const auto& uv : uvs) values.emplace_back(uv.x, uv.y, 0.0f);
    SetUVs(channel, std::move(values));
    _uv[static_cast<std::size_t>(channel)].dimension = uvs.empty() ? 0 : 2;
}

void Mesh::SetUVs(int channel, std::vector<Vector3> uvs) {
    CheckChannel(channel);
    auto& slot = _uv[static_cast<std::size_t>(channel)];
    slot.dimension = uvs.empty() ? 0 : 3;
    slot.values = std::move(uvs);
}

int Mesh::UVDimension(int channel) const {
    CheckChannel(channel);
    return _uv[static_cast<std::size_t>(channel)].dimension;
}

}  // namespace Platform
