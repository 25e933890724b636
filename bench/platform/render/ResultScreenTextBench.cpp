// One frame of the result screen at 1080 x 1920 as a player sees it, with all its texts (the
// caption, the stages' descriptions, amounts and button labels) in the shipped texts of English,
// Japanese or Arabic, their glyphs cached: the frame's time, the share its texts take
// ("text_ms": the frame with them less the frame without them) and what a frame allocates once the
// first has been drawn ("allocations_per_frame", which must be 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/CanvasElement.h"
#include "bench/support/RatioReport.h"
#include "platform/data/JsonValue.h"
#include "platform/device/Screen.h"
#include "platform/frame/ScreenFrame.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace Platform;

// Draws the same scene twice per iteration, once with the text canvas disabled and once with it
// enabled, and reports the difference of the two sums as the cost of the texts. ResultScreen
// builds a picture canvas and a separate text canvas and returns the latter's Canvas component,
// which ResultScreenFrame switches off and on. The benchmark argument picks the language column by
// index, so the arguments and limit names in main and the Columns array have to stay in step.
constexpr int Width = 1080, Height = 1920;

using BenchSupport::CanvasElement;

GameObject& ScreenCanvas(const char* name, int order) {
    auto& canvas = GameObject::Create(name);
    canvas.AddComponent<RectTransform>().SetSizeDelta({Width, Height});
    canvas.AddComponent<Canvas>().SetSortingOrder(order);
    return canvas;
}

/// The shipped text of a key in a language column ("text_en", "text_ja", …), English where it has none.
std::string Shipped(const JsonValue& messages, const std::string& key, const std::string& column) {
    // Linear scan in which the first record with the key wins.
    for (const auto& record : messages["game_messages"]) {
        if (record.value("code", std::string()) != key) continue;
        // A missing column and an empty text both come back as an empty string here, so both fall
        // through to English.
        const auto text = record.value(column, std::string());
        return text.empty() ? record.value("text_en", std::string()) : text;
    }
    // An unknown key is shown as itself, so the label still has something to draw.
    return key;
}

/// The result screen's stages at once over its background: the shade, the window, the photos,
/// the reward and button frames, and every text with its key, rectangle and size.
Canvas& ResultScreen(const std::string& column) {
    // Comes before any object is created, as this function runs anew for each language.
    FrameLoop::Reset();
    Screen::SetCurrentResolution({Width, Height, {60, 1}});
    auto frame = std::make_shared<Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) frame->SetPixel(x, y, x < 3 || y < 3 || x > 12 || y > 12 ? Color32{60, 40, 30, 255} : Color32{250, 240, 220, 255});
    auto sliced = Sprite::Create(frame, {0, 0, 16, 16}, {0.5f, 0.5f}, 100);
    // Matches the dark rim painted above: x < 3 gives columns 0 to 2 and x > 12 gives 13 to 15,
    // three pixels on each side, which leaves a 10 x 10 centre.
    sliced->SetBorder({3, 3, 3, 3});
    auto& pictures = ScreenCanvas("ResultScreen", 10);
    CanvasElement(pictures, {0, 0, Width, Height}).AddComponent<Image>().SetColor(Color{0.2f, 0.25f, 0.35f, 1});
    // Each rectangle is x, y, width, height. The two photos span 100 to 520 and 560 to 980, which
    // leaves 100 at either side of the 1080 width and 40 between them.
    for (const Rect area : std::vector<Rect>{{100, 1180, 420, 420}, {560, 1180, 420, 420}, {240, 520, 600, 140}, {290, 330, 500, 130},
                                             {340, 150, 400, 120}, {140, 860, 800, 60}}) {
        auto& image = CanvasElement(pictures, area).AddComponent<Image>();
        image.SetSprite(sliced);
        image.SetImageType(ImageType::Sliced);
    }
    const auto messages = Resources::LoadDocument("sdk/zentrik_housemover_1.0.0").value();
    struct Label {
        const char* key;
        Rect area;
        Color colour;
    };
    // Kept apart from the pictures so that disabling this one canvas removes the texts and nothing
    // else from the frame.
    auto& texts = ScreenCanvas("ResultScreenTexts", 11);
    // Texts of different stages overlap because all stages are present together:
    // progress_description_key covers y 940 to 1050 and liveops_submit_description_key 860 to 990.
    // The black labels lie within button frames from the list above, such as {260, 540, 560, 100}
    // inside {240, 520, 600, 140}, so move a frame and its label together.
    for (const auto& label : std::vector<Label>{{"result_screen_caption_key", {40, 1650, 1000, 160}, Color::white},
                                                {"result_screen_progress_key", {140, 1100, 800, 70}, Color::white},
                                                {"progress_description_key", {140, 940, 800, 110}, Color::white},
                                                {"new_level_key", {140, 760, 800, 90}, Color::yellow},
                                                {"progress_reward_description_key", {140, 680, 800, 70}, Color::white},
                                                {"result_screen_claim_key", {260, 540, 560, 100}, Color::black},
                                                {"result_screen_next_key", {310, 350, 460, 90}, Color::black},
                                                {"result_screen_continue_key", {360, 165, 360, 90}, Color::black},
                                                {"result_screen_gift_key", {140, 1560, 800, 80}, Color::white},
                                                {"result_screen_gift_description_key", {140, 1480, 800, 80}, Color::white},
                                                {"liveops_submit_title_key", {140, 1000, 800, 80}, Color::white},
                                                {"liveops_submit_description_key", {140, 860, 800, 130}, Color::white},
                                                {"liveops_place_1_key", {140, 620, 800, 100}, Color::yellow},
                                                {"liveops_place_1_description_key", {140, 560, 800, 60}, Color::white},
                                                {"liveops_cup_caption_key", {140, 470, 800, 80}, Color::white},
                                                {"result_screen_skip_key", {40, 40, 300, 80}, Color::white},
                                                {"result_screen_open_key", {740, 40, 300, 80}, Color::white}}) {
        auto& text = CanvasElement(texts, label.area).AddComponent<Text>();
        text.SetText(Shipped(messages, label.key, column));
        text.SetColor(label.colour);
    }
    // The amounts are literals, the same in each language, and keep the default colour of Text.
    for (const auto& [amount, area] : std::vector<std::pair<const char*, Rect>>{{"100", {420, 1100, 240, 70}}, {"x3", {800, 1100, 140, 70}},
                                                                               {"2 500", {140, 1100, 240, 70}}})
        CanvasElement(texts, area).AddComponent<Text>().SetText(amount);
    return *texts.GetComponent<Canvas>();
}

void ResultScreenFrame(benchmark::State& state) {
    // Indexed by the benchmark's argument without a range check, so a further Arg in main needs a
    // further column here.
    static const char* const Columns[] = {"text_en", "text_ja", "text_ar"};
    auto& texts = ResultScreen(Columns[state.range(0)]);
    RenderTexture target(Width, Height, 24);
    // The first frame lays the texts out and rasterises their glyphs.
    ScreenFrame::Draw(target);
    using Clock = std::chrono::steady_clock;
    // Both sums are in seconds and cover the same number of frames, which makes them directly
    // comparable.
    double withTexts = 0, withoutTexts = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // Switching the canvas stays outside both timed spans, so its own cost is in neither sum.
        texts.SetEnabled(false);
        auto start = Clock::now();
        ScreenFrame::Draw(target);
        withoutTexts += std::chrono::duration<double>(Clock::now() - start).count();
        texts.SetEnabled(true);
        // Counted around the frame with texts only; the frame without them adds nothing to the
        // counter.
        const auto before = BenchSupport::Allocations();
        start = Clock::now();
        ScreenFrame::Draw(target);
        // Taken before the allocation counter is read again, so that read is not timed.
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        allocations += BenchSupport::Allocations() - before;
        withTexts += seconds;
        // The reported time is the frame with texts alone. It takes effect through UseManualTime
        // in main.
        state.SetIterationTime(seconds);
        benchmark::DoNotOptimize(target.PixelData());
    }
    const auto n = static_cast<double>(state.iterations());
    // Mean difference per iteration in milliseconds: sums of 0.9 s and 0.6 s over 100 iterations
    // give 0.3 / 100 * 1e3 = 3 ms.
    state.counters["text_ms"] = (withTexts - withoutTexts) / n * 1e3;
    // Read after the loop, whose last draw had the texts enabled.
    state.counters["texts"] = static_cast<double>(ScreenFrame::DrawnTexts().size());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / n;
}

}  // namespace

int main(int argc, char** argv) {
    auto* run = benchmark::RegisterBenchmark("ResultScreenFrame", ResultScreenFrame);
    // ArgName puts "language:0" and so on into the run names, which the limits below spell out
    // again.
    run->ArgName("language")->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
    BenchSupport::Repeated(run);
    std::vector<BenchSupport::ValueLimit> limits;
    for (const char* language : {"ResultScreenFrame/language:0", "ResultScreenFrame/language:1", "ResultScreenFrame/language:2"}) {
        // Milliseconds, the unit in which text_ms is computed.
        limits.push_back({language, "text_ms", 2.0});
        limits.push_back({language, "allocations_per_frame", 0.0});
    }
    return BenchSupport::RunWithRatios(argc, argv, {}, limits);
}
