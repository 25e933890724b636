#pragma once
// Renderer state recorded headless: render textures, compute kernels with their bound textures
// and integers, shaders (global properties, and the CPU programs registered under a shader's
// name that draw a mesh into a target), and command lists, attached to camera events or executed
// at once (Graphics::ExecuteCommandBuffer). Nothing runs on a device. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"
#include "platform/render/Texture.h"

namespace Platform {

class Material;
class Mesh;

/// The colour buffer of a render target: four 8-bit channels, or red only (R8: green and blue
/// read 0, alpha 1).
enum class RenderTextureFormat { ARGB32 = 0, R8 = 16 };

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

/// A texture the renderer draws or writes into. Headless its colour buffer is kept as pixels
/// (rows from the bottom up) so read-backs are deterministic: opaque black until something
/// renders into it.
class RenderTexture : public Texture {
public:
    /// `depth`: bits of the depth buffer (0, 16, 24 or 32); `antiAliasing`: samples per pixel.
    RenderTexture(int width, int height, int depth, int antiAliasing = 1);
    RenderTexture(int width, int height, int depth, RenderTextureFormat format);
    RenderTextureFormat Format() const { return _format; }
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
    /// Fills the colour buffer with the colour (an R8 target keeps its red only).
    void Clear(Color color);
    /// The colour buffer as an 8-bit PNG file, the top row first (an R8 target as grey).
    std::vector<std::uint8_t> EncodeToPNG() const;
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
    RenderTextureFormat _format = RenderTextureFormat::ARGB32;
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

/// One mesh drawn by a shader program into a target: the object-to-clip matrix takes the mesh's
/// points to the target's drawing space, x and y from −1 to 1 across it (y up).
struct ShaderDraw {
    RenderTexture& target;
    const Mesh& mesh;
    Matrix4x4 objectToClip;
    const Material& material;
    /// The pass asked for (−1: all).
    int pass = -1;
};

/// A shader program materials are made from (by its name), and the global shader properties, by
/// name or by their property id. A shader may carry a program: the CPU routine that draws with it
/// in command lists.
class Shader {
public:
    using Program = std::function<void(const ShaderDraw&)>;

    explicit Shader(std::string name, Program program = {}, std::vector<std::string> properties = {})
        : _name(std::move(name)), _program(std::move(program)), _properties(std::move(properties)) {}
    const std::string& Name() const { return _name; }
    /// The property names the shader reads; a material copies matching properties by them.
    const std::vector<std::string>& Properties() const { return _properties; }
    bool HasProperty(std::string_view name) const;
    /// Empty for a shader without one: what it draws is not known headless.
    const Program& DrawProgram() const { return _program; }

    /// Registers (or replaces) the shader of that resource path with its program and the names
    /// of the properties it reads.
    static void Register(const std::string& path, Program program, std::vector<std::string> properties = {});
    /// The shader registered under the resource path; null for none.
    static std::shared_ptr<const Shader> Find(const std::string& path);

    /// The same id for the same name for the life of the process.
    static int PropertyToID(const std::string& name);
    static void SetGlobalTexture(int id, std::shared_ptr<const void> texture);
    static std::shared_ptr<const void> GetGlobalTexture(int id);
    static void SetGlobalInt(int id, int value);
    static int GetGlobalInt(int id);
    /// A global array of four-component vectors; empty when never set.
    static void SetGlobalVectorArray(int id, std::vector<Vector4> values);
    static const std::vector<Vector4>& GetGlobalVectorArray(int id);

private:
    std::string _name;
    Program _program;
    std::vector<std::string> _properties;
};

/// A recorded list of rendering commands: compute dispatches, and the drawing commands that
/// Graphics::ExecuteCommandBuffer runs in order.
class CommandBuffer {
public:
    struct Dispatch {
        std::shared_ptr<ComputeShader> shader;
        int kernel;
        int x, y, z;
    };
    struct SetTarget {
        std::shared_ptr<RenderTexture> target;
    };
    struct ClearTarget {
        bool clearDepth, clearColor;
        Color color;
    };
    struct SetMatrices {
        Matrix4x4 view, projection;
    };
    struct DrawMeshCommand {
        std::shared_ptr<const Mesh> mesh;
        Matrix4x4 matrix;
        std::shared_ptr<const Material> material;
        int submesh, pass;
    };
    using RenderCommand = std::variant<SetTarget, ClearTarget, SetMatrices, DrawMeshCommand>;

    std::string name;
    void DispatchCompute(std::shared_ptr<ComputeShader> shader, int kernel, int x, int y, int z) {
        _commands.push_back({std::move(shader), kernel, x, y, z});
    }
    const std::vector<Dispatch>& Commands() const { return _commands; }

    /// Later drawing goes into `target`.
    void SetRenderTarget(std::shared_ptr<RenderTexture> target) { _render.push_back(SetTarget{std::move(target)}); }
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color color) { _render.push_back(ClearTarget{clearDepth, clearColor, color}); }
    /// Identity for both until set.
    void SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection) { _render.push_back(SetMatrices{view, projection}); }
    /// The mesh at `matrix` (object to world) through the material's shader program.
    void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<const Material> material, int submesh = 0,
                  int pass = -1) {
        _render.push_back(DrawMeshCommand{std::move(mesh), matrix, std::move(material), submesh, pass});
    }
    const std::vector<RenderCommand>& RenderCommands() const { return _render; }
    /// Forgets every command.
    void Clear() {
        _commands.clear();
        _render.clear();
    }

private:
    std::vector<Dispatch> _commands;
    std::vector<RenderCommand> _render;
};

enum class CameraEvent { BeforeEverything = 0, AfterEverything = 1 };

}  // namespace Platform
