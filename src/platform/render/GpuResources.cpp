#include "platform/render/GpuResources.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/ProcessState.h"

namespace Platform {

namespace {

struct Globals {
    std::unordered_map<std::string, int> ids;
    std::unordered_map<int, std::shared_ptr<const void>> textures;
    std::unordered_map<int, int> ints;
};

Globals& GlobalState() {
    static Globals globals;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] {
        // Ids stay: they are fixed for the process, as static ids resolved once are.
        globals.textures.clear();
        globals.ints.clear();
    });
    return globals;
}

struct TemporaryPool {
    std::vector<std::shared_ptr<RenderTexture>> free;
    std::vector<std::shared_ptr<RenderTexture>> outstanding;
};

TemporaryPool& Temporaries() {
    static TemporaryPool pool;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { pool = {}; });
    return pool;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, int antiAliasing) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    antiAliasing = std::max(antiAliasing, 1);
    auto& pool = Temporaries();
    auto match = std::find_if(pool.free.begin(), pool.free.end(), [&](const std::shared_ptr<RenderTexture>& texture) {
        return texture->Width() == width && texture->Height() == height && texture->Depth() == depth &&
               texture->AntiAliasing() == antiAliasing;
    });
    std::shared_ptr<RenderTexture> texture;
    if (match != pool.free.end()) {
        texture = *match;
        pool.free.erase(match);
    } else {
        texture = std::make_shared<RenderTexture>(width, height, depth, antiAliasing);
        texture->Create();
    }
    pool.outstanding.push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    auto& pool = Temporaries();
    auto found = std::find(pool.outstanding.begin(), pool.outstanding.end(), texture);
    if (!texture || found == pool.outstanding.end()) return;
    pool.outstanding.erase(found);
    pool.free.push_back(texture);
}

std::size_t RenderTexture::OutstandingTemporaries() { return Temporaries().outstanding.size(); }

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
    return ids.try_emplace(name, static_cast<int>(ids.size()) + 1).first->second;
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

}  // namespace Platform
