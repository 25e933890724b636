#pragma once
// A screen-space effect that feeds shaders a white-noise texture, renewed six times a second, and
// a font texture.
#include <memory>

#include "platform/core/Type.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"

namespace Game {

/// Set up once when it starts; the seed follows game time every frame. The command list and the
/// texture are never detached nor freed here: they go with the camera and the scene. Main thread.
class MatrixEffect : public Platform::Component {
public:
    static int GlobalFontTexture();
    static int GlobalWhiteNoise();
    static int SessionRandSeed();

    Platform::ObjectRef<Platform::Camera> _camera;
    std::shared_ptr<Platform::Texture2D> _fontTexture;
    std::shared_ptr<Platform::ComputeShader> _whiteNoiseGenerator;

    const std::shared_ptr<Platform::CommandBuffer>& CommandBuffer() const { return _commandBuffer; }
    const std::shared_ptr<Platform::RenderTexture>& WhiteNoise() const { return _whiteNoise; }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Platform::CommandBuffer> _commandBuffer;
    std::shared_ptr<Platform::RenderTexture> _whiteNoise;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::MatrixEffect, "Game.MatrixEffect")
