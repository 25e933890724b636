#include "services/localization/Font.h"

#include <map>

#include "platform/core/ProcessState.h"

namespace Wendax::Localization {

namespace {

std::map<std::string, std::shared_ptr<Font>>& Fonts() {
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Services, [] { Fonts().clear(); });
    return fonts;
}

}  // namespace

std::shared_ptr<Font> Font::Named(const std::string& name) {
    auto& font = Fonts()[name];
    if (!font) font = std::make_shared<Font>(name);
    return font;
}

const std::shared_ptr<Font>& Font::Default() {
    auto& font = Fonts()["Default"];
    if (!font) font = std::make_shared<Font>("Default");
    return font;
}

}  // namespace Wendax::Localization
