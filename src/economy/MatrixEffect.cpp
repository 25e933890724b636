/*
 * Keeps a noise texture refreshed on the GPU for shaders to sample. Start creates the texture,
 * publishes it with the font texture and a random seed as shader globals, and hooks a compute
 * dispatch to the camera; Update then only changes the generator's own seed.
 */
#include "economy/MatrixEffect.h"

#include <cmath>

#include "framework/Random.h"
#include "platform/runtime/FrameLoop.h"

namespace Game {

int MatrixEffect::GlobalFontTexture() {
    static const int id = Platform::Shader::PropertyToID("global_font_texture");
    return id;
}

int MatrixEffect::GlobalWhiteNoise() {
    static const int id = Platform::Shader::PropertyToID("global_white_noise");
    return id;
}

int MatrixEffect::SessionRandSeed() {
    static const int id = Platform::Shader::PropertyToID("_session_rand_seed");
    return id;
}

void MatrixEffect::Start() {
    _whiteNoise = std::make_shared<Platform::RenderTexture>(512, 512, 0);
    _whiteNoise->name = "white_noise";
    // Set before Create, because a compute shader can write only to a texture created with random
    // write.
    _whiteNoise->enableRandomWrite = true;
    _whiteNoise->useMipMap = false;
    _whiteNoise->filterMode = Platform::FilterMode::Point;
    _whiteNoise->wrapMode = Platform::TextureWrapMode::Repeat;
    _whiteNoise->Create();
    if (_whiteNoiseGenerator) _whiteNoiseGenerator->SetTexture(0, "_white_noise", _whiteNoise);
    Platform::Shader::SetGlobalTexture(GlobalFontTexture(), _fontTexture);
    Platform::Shader::SetGlobalTexture(GlobalWhiteNoise(), _whiteNoise);
    Platform::Shader::SetGlobalInt(SessionRandSeed(), Tovik::Random::Range(0, 2147483647));
    _commandBuffer = std::make_shared<Platform::CommandBuffer>();
    _commandBuffer->name = "ScreenSpaceMatrixPass";
    // Recorded once; the camera executes the list whenever it renders, so Update need not dispatch
    // anything.
    _commandBuffer->DispatchCompute(_whiteNoiseGenerator, 0, 64, 64, 1);
    if (auto* camera = _camera.Get()) camera->AddCommandBuffer(Platform::CameraEvent::AfterEverything, _commandBuffer);
}

void MatrixEffect::Update() {
    if (!_whiteNoiseGenerator) return;
    const double time = Platform::FrameLoop::Instance().Time();
    // Rounding up holds one seed for a sixth of a second: times 0.51 and 0.6 give 3.06 and 3.6,
    // both 4.
    _whiteNoiseGenerator->SetInt("_session_rand_seed", static_cast<int>(std::ceil(time * 6.0)));
}

}  // namespace Game
