/*
 * Keeps the shader registry, property ids and global shader values in one process-wide store, and
 * looks up what a compute shader has bound. Callers turn a name into an id with PropertyToID, then
 * set and read globals by that id. Reading a missing entry adds nothing and yields null, zero or
 * an empty array. The platform reset empties everything except the ids.
 */
#include "platform/render/GpuResources.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/ProcessState.h"

namespace Platform {

namespace {

struct Globals {
    std::unordered_map<std::string, int> ids;
    std::unordered_map<std::string, std::shared_ptr<const Shader>> shaders;
    std::unordered_map<int, std::shared_ptr<const void>> textures;
    std::unordered_map<int, int> ints;
    std::unordered_map<int, std::vector<Vector4>> vectorArrays;
};

Globals& GlobalState() {
    static Globals globals;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] {
        // Ids stay: they are fixed for the process, as static ids resolved once are.
        globals.textures.clear();
        globals.ints.clear();
        globals.vectorArrays.clear();
        // Shaders must be registered again after this before Find returns them; existing holders
        // keep theirs.
        globals.shaders.clear();
    });
    return globals;
}

}  // namespace

std::shared_ptr<RenderTexture> ComputeShader::GetTexture(int kernel, const std::string& name) const {
    auto found = _textures.find({kernel, name});
    return found == _textures.end() ? nullptr : found->second;
}

int ComputeShader::GetInt(const std::string& name) const {
    auto found = _ints.find(name);
    return found == _ints.end() ? 0 : found->second;
}

int Shader::PropertyToID(const std::string& name) {
    auto& ids = GlobalState().ids;
    // The size is read before insertion, so ids run 1, 2, 3 and 0 is never given out; a known name
    // keeps its first id.
    return ids.try_emplace(name, static_cast<int>(ids.size()) + 1).first->second;
}

void Shader::Register(const std::string& path, Program program, std::vector<std::string> properties) {
    // Replacing a path leaves the old shader alive for whoever still holds it.
    GlobalState().shaders[path] = std::make_shared<const Shader>(path, std::move(program), std::move(properties));
}

bool Shader::HasProperty(std::string_view name) const {
    return std::find(_properties.begin(), _properties.end(), name) != _properties.end();
}

std::shared_ptr<const Shader> Shader::Find(const std::string& path) {
    auto& shaders = GlobalState().shaders;
    auto found = shaders.find(path);
    return found == shaders.end() ? nullptr : found->second;
}

void Shader::SetGlobalTexture(int id, std::shared_ptr<const void> texture) { GlobalState().textures[id] = std::move(texture); }

std::shared_ptr<const void> Shader::GetGlobalTexture(int id) {
    auto& textures = GlobalState().textures;
    auto found = textures.find(id);
    return found == textures.end() ? nullptr : found->second;
}

void Shader::SetGlobalInt(int id, int value) { GlobalState().ints[id] = value; }

int Shader::GetGlobalInt(int id) {
    auto& ints = GlobalState().ints;
    auto found = ints.find(id);
    return found == ints.end() ? 0 : found->second;
}

void Shader::SetGlobalVectorArray(int id, std::vector<Vector4> values) { GlobalState().vectorArrays[id] = std::move(values); }

const std::vector<Vector4>& Shader::GetGlobalVectorArray(int id) {
    // Static so that a reference can be returned for an id never set. A reference to a stored
    // array lasts only until the reset, and a later set changes its contents.
    static const std::vector<Vector4> none;
    auto& arrays = GlobalState().vectorArrays;
    auto found = arrays.find(id);
    return found == arrays.end() ? none : found->second;
}

}  // namespace Platform
