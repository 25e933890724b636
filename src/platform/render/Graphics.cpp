#include "platform/render/Graphics.h"

#include "platform/core/ProcessState.h"
#include "platform/render/GpuResources.h"

namespace Platform {

namespace {

class HeadlessRenderer final : public IRenderer {
public:
    void RenderCamera(const CameraView& view, RenderTexture* target) override {
        if (target) target->Fill(Color32(view.clearColor));
    }
    void Blit(const RenderTexture& source, RenderTexture& destination, const Material*, int) override {
        const int width = destination.Width(), height = destination.Height();
        if (width <= 0 || height <= 0) return;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                destination.SetPixel(x, y, source.GetPixel(x * source.Width() / width, y * source.Height() / height));
    }
};

std::shared_ptr<IRenderer>& Installed() {
    static std::shared_ptr<IRenderer> renderer = std::make_shared<HeadlessRenderer>();
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { renderer = std::make_shared<HeadlessRenderer>(); });
    return renderer;
}

}  // namespace

void Graphics::SetRenderer(std::shared_ptr<IRenderer> renderer) {
    Installed() = renderer ? std::move(renderer) : std::make_shared<HeadlessRenderer>();
}

IRenderer& Graphics::Renderer() { return *Installed(); }

}  // namespace Platform
