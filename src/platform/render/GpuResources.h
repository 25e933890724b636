#pragma once
// Renderer state recorded headless: render textures, compute kernels with their bound textures
// and integers, global shader properties, and command lists attached to camera events. Nothing
// runs on a device; the values are what a renderer would read. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/render/Texture.h"

namespace Platform {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

/// A texture the renderer draws or writes into. Headless its colour buffer is kept as pixels
/// (rows from the bottom up) so read-backs are deterministic: opaque black until something
/// renders into it.
class RenderTexture : public Texture {
public:
    /// `depth`: bits of the depth buffer (0, 16, 24 or 32); `antiAliasing`: samples per pixel.
    RenderTexture(int width, int height, int depth, int antiAliasing = 1);
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Bits of the depth buffer (0: none).
    int Depth() const { return _depth; }
    /// Samples per pixel (1: none).
    int AntiAliasing() const { return _antiAliasing; }
    std::string name;
    bool enableRandomWrite = false;
    bool useMipMap = false;
    bool autoGenerateMips = true;
    /// Samples per pixel: 1 (none), 2, 4 or 8; other values are taken as the next lower of those.
    void SetAntiAliasing(int samples);
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    /// Allocates it on the device; true once created.
    bool Create() { return _created = true; }
    bool IsCreated() const { return _created; }

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    void Fill(Color32 color);
    /// The colour buffer, rows from the bottom up (allocated, opaque black, when nothing was drawn).
    Color32* PixelData();

    /// A texture of that size, depth and sampling from the pool of temporaries: one released
    /// earlier with the same description when there is one (its pixels and settings as left),
    /// else a new one, created. Hand it back with ReleaseTemporary. Sizes below 1 are taken as 1.
    /// Main thread.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0, int antiAliasing = 1);
    /// Returns a temporary to the pool; a texture that is not an outstanding temporary (null, one
    /// already released or never taken) is ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    /// Temporaries taken and not yet released.
    static std::size_t OutstandingTemporaries();
    /// The target pixel read-backs (Texture2D::ReadPixels) read; null: the screen.
    static const std::shared_ptr<RenderTexture>& Active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

private:
    int _width, _height, _depth;
    int _antiAliasing = 1;
    bool _created = false;
    std::vector<Color32> _pixels;
};

/// A compute program's kernels, bound textures and integer parameters.
class ComputeShader {
public:
    explicit ComputeShader(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    void SetTexture(int kernel, const std::string& name, std::shared_ptr<RenderTexture> texture) { _textures[{kernel, name}] = std::move(texture); }
    std::shared_ptr<RenderTexture> GetTexture(int kernel, const std::string& name) const;
    void SetInt(const std::string& name, int value) { _ints[name] = value; }
    /// 0 for an integer never set.
    int GetInt(const std::string& name) const;

private:
    std::string _name;
    std::map<std::pair<int, std::string>, std::shared_ptr<RenderTexture>> _textures;
    std::map<std::string, int> _ints;
};

/// A shader program materials are made from (by its name), and the global shader properties, by
/// name or by their property id.
class Shader {
public:
    explicit Shader(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

    /// The same id for the same name for the life of the process.
    static int PropertyToID(const std::string& name);
    static void SetGlobalTexture(int id, std::shared_ptr<const void> texture);
    static std::shared_ptr<const void> GetGlobalTexture(int id);
    static void SetGlobalInt(int id, int value);
    static int GetGlobalInt(int id);

private:
    std::string _name;
};

/// A recorded list of rendering commands (here: compute dispatches).
class CommandBuffer {
public:
    struct Dispatch {
        std::shared_ptr<ComputeShader> shader;
        int kernel;
        int x, y, z;
    };
    std::string name;
    void DispatchCompute(std::shared_ptr<ComputeShader> shader, int kernel, int x, int y, int z) {
        _commands.push_back({std::move(shader), kernel, x, y, z});
    }
    const std::vector<Dispatch>& Commands() const { return _commands; }

private:
    std::vector<Dispatch> _commands;
};

enum class CameraEvent { BeforeEverything = 0, AfterEverything = 1 };

}  // namespace Platform
