#include "platform/render/Graphics.h"

#include "platform/core/ProcessState.h"
#include "platform/render/GpuResources.h"

namespace Platform {

namespace {

class HeadlessRenderer final : public IRenderer {
public:
    void RenderCamera(const CameraView& view, RenderTexture* target) override {
        if (target) target->contents = view.clearColor;
    }
    void Blit(const RenderTexture& source, RenderTexture& destination, const Material*, int) override {
        destination.contents = source.contents;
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
