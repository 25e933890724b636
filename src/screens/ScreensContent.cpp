#include "screens/ScreensContent.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/UIProgressViews.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Console.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/NoInternetConnectionPopup.h"
#include "screens/ResultScreen.h"
#include "screens/ResultScreenProgressStage.h"
#include "screens/ResultScreenRewardStage.h"
#include "screens/ResultScreenSubmitJob.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "ui/kit/Confetti.h"
#include "ui/kit/ShiningRaysController.h"
#include "ui/kit/UIBluredBackgroundImage.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::ScreensContent {

namespace {

using Platform::GameObject;
using Platform::Vector2;
using Wendax::ScreenDocument::Rect;

/// The display the layout is authored for.
constexpr Vector2 ReferenceResolution{1080, 1920};

void Stretch(GameObject& object) {
    auto& rect = Rect(object);
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
}

void Place(GameObject& object, Vector2 position, Vector2 size) {
    auto& rect = Rect(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

/// A screen's root: a canvas sized for the display, its group and the screen's object.
void ScreenRoot(GameObject& root) {
    Wendax::ScreenDocument::AddRectTransforms(root);
    root.AddComponent<Platform::Canvas>();
    auto& scaler = root.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    root.AddComponent<Platform::CanvasGroup>();
}

Wendax::Localization::LocalizedTextModule& LocalizedText(GameObject& object, const std::string& key) {
    object.AddComponent<Wendax::Localization::UIText>();
    auto& text = object.AddComponent<Wendax::Localization::LocalizedTextModule>();
    text.SetKey(key);
    return text;
}

Wendax::UI::WenButton& Button(GameObject& object) {
    object.AddComponent<Platform::Image>();
    return object.AddComponent<Wendax::UI::WenButton>();
}

Wendax::UI::Confetti& MakeConfetti(GameObject& object) {
    auto& particles = object.AddComponent<Platform::ParticleSystem>();
    particles.Loop = false;
    particles.PlayOnAwake = false;
    auto& confetti = object.AddComponent<Wendax::UI::Confetti>();
    confetti._rootParticle = &particles;
    return confetti;
}

/// A stage's elements by path; the first missing one is named and the stage is left out.
class StageParts {
public:
    StageParts(GameObject& stage, std::vector<const char*> required) {
        for (const char* path : required) {
            auto* found = stage.Find(path);
            if (!found) {
                Platform::Console::LogError(std::string("ResultScreen: the stage '") + stage.Name() + "' has no element '" + path +
                                            "'; the stage is left out.");
                _complete = false;
                return;
            }
            _parts[path] = found;
        }
    }
    bool Complete() const { return _complete; }
    GameObject& operator[](const char* path) const { return *_parts.at(path); }

private:
    std::map<std::string, GameObject*> _parts;
    bool _complete = true;
};

/// Icon container with rays, icon and silhouette, description caption and description, next
/// button: the reward's part of the progress and reward stages.
void RewardView(const StageParts& parts, ResultScreenRewardView& view, float top) {
    auto& icon = parts["IconContainer"];
    Place(icon, {0, top}, {360, 360});
    view._iconContainer = &Rect(icon);
    auto& rays = parts["IconContainer/Rays"];
    Stretch(rays);
    Stretch(parts["IconContainer/Rays/RaysImage"]);
    parts["IconContainer/Rays/RaysImage"].AddComponent<Platform::Image>().SetRaycastTarget(false);
    auto& controller = rays.AddComponent<Wendax::UI::ShiningRaysController>();
    controller._raysImage = &parts["IconContainer/Rays/RaysImage"];
    controller._raysOnTop = false;
    view._raysController = &controller;
    view._rays = &Rect(rays);
    for (const char* path : {"IconContainer/Icon", "IconContainer/IconSilhouette"}) Stretch(parts[path]);
    view._icon = &parts["IconContainer/Icon"].AddComponent<Platform::Image>();
    auto& silhouette = parts["IconContainer/IconSilhouette"].AddComponent<Platform::Image>();
    silhouette.SetImageType(Platform::ImageType::Filled);
    silhouette.SetColor({0, 0, 0, 0.8f});
    view._iconSilhouette = &silhouette;
    Place(parts["DescriptionCaption"], {0, top - 300}, {900, 100});
    view._descriptionCaption = &LocalizedText(parts["DescriptionCaption"], "");
    Place(parts["Description"], {0, top - 420}, {900, 160});
    view._description = &LocalizedText(parts["Description"], "");
    view._descriptionPosition = {0, top - 330};
    Place(parts["NextButton"], {0, -640}, {520, 170});
    view._nextButton = &Button(parts["NextButton"]);
    view._nextButtonPosition = {0, -520};
    LocalizedText(parts["NextButton"].CreateChild("Label"), "result_screen_next_key");
}

/// A stage on its object: stretched over the screen, its own canvas group.
template <class Stage>
Stage& StageOn(GameObject& object) {
    Stretch(object);
    auto& stage = object.AddComponent<Stage>();
    stage._canvasGroup = &object.AddComponent<Platform::CanvasGroup>();
    return stage;
}

ResultScreenStageBase* BuildProgressStage(GameObject& object) {
    const StageParts parts(object, {"Caption", "ProgressDescription", "Progress", "Progress/Bar", "Progress/Bar/Level",
                                    "Progress/Bar/Fill", "IconContainer", "IconContainer/Rays", "IconContainer/Rays/RaysImage",
                                    "IconContainer/Icon", "IconContainer/IconSilhouette", "DescriptionCaption", "Description",
                                    "CaptionMarker", "ProgressDescriptionMarker", "ProgressMarker", "Xp", "NextButton", "Confetti"});
    if (!parts.Complete()) return nullptr;
    auto& stage = StageOn<ResultScreenProgressStage>(object);
    Place(parts["Caption"], {0, 700}, {900, 140});
    stage._caption = &LocalizedText(parts["Caption"], "result_screen_progress_key");
    Place(parts["ProgressDescription"], {0, -180}, {900, 120});
    stage._progressDescription = &LocalizedText(parts["ProgressDescription"], "progress_description_key");
    Place(parts["Progress"], {0, 470}, {260, 260});
    stage._progress = &Rect(parts["Progress"]);
    Stretch(parts["Progress/Bar"]);
    auto& bar = parts["Progress/Bar"].AddComponent<UIProgressControl>();
    bar._level = &parts["Progress/Bar/Level"].AddComponent<Platform::Text>();
    Stretch(parts["Progress/Bar/Fill"]);
    auto& fill = parts["Progress/Bar/Fill"].AddComponent<Platform::Image>();
    fill.SetImageType(Platform::ImageType::Filled);
    bar._progressFill = &fill;
    stage._progressElement = &bar;
    RewardView(parts, stage._view, 150);
    // The short layout: caption, bar and description closer together, the bar larger.
    Place(parts["CaptionMarker"], {0, 520}, {10, 10});
    Place(parts["ProgressDescriptionMarker"], {0, -300}, {10, 10});
    Place(parts["ProgressMarker"], {0, 180}, {10, 10});
    parts["ProgressMarker"].GetTransform().SetLocalScale(Platform::Vector3::one * 1.4f);
    stage._captionTransform = &Rect(parts["CaptionMarker"]);
    stage._progressDescriptionTransform = &Rect(parts["ProgressDescriptionMarker"]);
    stage._progressTransform = &Rect(parts["ProgressMarker"]);
    Place(parts["Xp"], {0, -60}, {600, 120});
    stage._xp = &parts["Xp"].AddComponent<Platform::Text>();
    stage._confetti = &MakeConfetti(parts["Confetti"]);
    return &stage;
}

ResultScreenStageBase* BuildRewardStage(GameObject& object) {
    const StageParts parts(object, {"Caption", "IconContainer", "IconContainer/Rays", "IconContainer/Rays/RaysImage",
                                    "IconContainer/Icon", "IconContainer/IconSilhouette", "DescriptionCaption", "Description",
                                    "NextButton", "Confetti"});
    if (!parts.Complete()) return nullptr;
    auto& stage = StageOn<ResultScreenRewardStage>(object);
    Place(parts["Caption"], {0, 700}, {900, 140});
    stage._caption = &Rect(parts["Caption"]);
    LocalizedText(parts["Caption"], "result_screen_reward_key");
    RewardView(parts, stage._view, 300);
    stage._confetti = &MakeConfetti(parts["Confetti"]);
    return &stage;
}

ResultScreenStageBase* BuildSubmitJobStage(GameObject& object) {
    const StageParts parts(object, {"Caption", "Description", "SubmitButton", "SubmitButton/Icon", "SubmitButton/Loading"});
    if (!parts.Complete()) return nullptr;
    auto& stage = StageOn<ResultScreenSubmitJob>(object);
    Place(parts["Caption"], {0, 700}, {900, 140});
    LocalizedText(parts["Caption"], "liveops_submit_title_key");
    stage._caption = &Rect(parts["Caption"]);
    Place(parts["Description"], {0, -360}, {900, 200});
    LocalizedText(parts["Description"], "liveops_submit_description_key");
    stage._description = &Rect(parts["Description"]);
    Place(parts["SubmitButton"], {0, -640}, {520, 170});
    stage._submitButton = &Button(parts["SubmitButton"]);
    parts["SubmitButton/Icon"].AddComponent<Platform::Image>().SetRaycastTarget(false);
    stage._icon = &Rect(parts["SubmitButton/Icon"]);
    parts["SubmitButton/Loading"].AddComponent<Platform::Image>().SetRaycastTarget(false);
    stage._loading = &Rect(parts["SubmitButton/Loading"]);
    return &stage;
}

using StageBuilder = std::function<ResultScreenStageBase*(GameObject&)>;

const std::map<std::string, StageBuilder>& StageBuilders() {
    static const std::map<std::string, StageBuilder> builders = {
        {"Progress", BuildProgressStage}, {"Reward", BuildRewardStage}, {"SubmitJob", BuildSubmitJobStage}};
    return builders;
}

}  // namespace

void Register() {
    Wendax::ScreenDocument::RegisterScene(ResultScreen::SceneName, ResultScreenDocument, BuildResultScreen);
    Wendax::ScreenDocument::RegisterScene(NoInternetConnectionPopup::SceneName, NoInternetConnectionPopupDocument,
                                          BuildNoInternetConnectionPopup);
}

void BuildResultScreen(GameObject& root) {
    ScreenRoot(root);
    auto& screen = root.AddComponent<ResultScreen>();
    if (auto* background = Wendax::ScreenDocument::Part(root, "Background", "ResultScreen")) {
        Stretch(*background);
        auto& image = background->AddComponent<Platform::Image>();
        image.SetColor({0.05f, 0.07f, 0.12f, 0.85f});
        screen._background = &image;
    }
    if (auto* blurred = Wendax::ScreenDocument::Part(root, "BluredBackground", "ResultScreen")) {
        Stretch(*blurred);
        auto& output = blurred->AddComponent<Platform::RawImage>();
        output.SetRaycastTarget(false);
        output.SetEnabled(false);
        auto& snapshot = blurred->AddComponent<Wendax::UI::UIBluredBackgroundImage>();
        Wendax::UI::UIBluredBackgroundImage::Settings settings;
        settings.blurShader = std::make_shared<Platform::Shader>("Hidden/FastBlur");
        settings.uiShader = std::make_shared<Platform::Shader>("UI/Default");
        settings.outputImage = &output;
        snapshot.Configure(settings);
        screen._bluredBackground = &snapshot;
    }
    auto* stages = Wendax::ScreenDocument::Part(root, "Stages", "ResultScreen");
    if (!stages) return;
    Stretch(*stages);
    for (auto* object : stages->Children()) {
        const auto builder = StageBuilders().find(object->Name());
        ResultScreenStageBase* stage = nullptr;
        if (builder == StageBuilders().end())
            Platform::Console::LogError("ResultScreen: there is no stage of the kind '" + object->Name() + "'.");
        else
            stage = builder->second(*object);
        if (stage)
            screen._stages.emplace_back(stage);
        else
            object->SetActive(false);
    }
}

void BuildNoInternetConnectionPopup(GameObject& root) {
    ScreenRoot(root);
    auto& popup = root.AddComponent<NoInternetConnectionPopup>();
    if (auto* shade = Wendax::ScreenDocument::Part(root, "Shade", "NoInternetConnectionPopup")) {
        Stretch(*shade);
        shade->AddComponent<Platform::Image>().SetColor({0, 0, 0, 0.6f});
    }
    if (auto* window = Wendax::ScreenDocument::Part(root, "Window", "NoInternetConnectionPopup")) {
        Place(*window, {0, 0}, {900, 700});
        window->AddComponent<Platform::Image>();
    }
    if (auto* title = Wendax::ScreenDocument::Part(root, "Window/Title", "NoInternetConnectionPopup")) {
        Place(*title, {0, 250}, {800, 120});
        LocalizedText(*title, "no_internet_connection_key");
    }
    if (auto* text = Wendax::ScreenDocument::Part(root, "Window/AdditionalText", "NoInternetConnectionPopup")) {
        Place(*text, {0, 40}, {800, 200});
        popup._additionalText = &text->AddComponent<Platform::Text>();
    }
    if (auto* ok = Wendax::ScreenDocument::Part(root, "Window/OkButton", "NoInternetConnectionPopup")) {
        Place(*ok, {0, -240}, {420, 150});
        popup._okButton = &Button(*ok);
    }
}

}  // namespace Game::ScreensContent
