// The console host's hot paths.
//
// BM_OpeningBroadcast: the opening broadcast over 2,000 widgets (10 pages of 20 containers of 9
// widgets; every other widget takes the opening). Target: under 1 ms.
//
// BM_GlidingFrame: one frame of the page scroller while it glides between pages. Target:
// allocating nothing; reports "allocations_per_frame".
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "devconsole/host/ConsoleDashboardScroll.h"
#include "devconsole/host/ConsoleView.h"
#include "devconsole/host/IConsoleHandlers.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"

using namespace Platform;
using namespace Vornis::DevConsole;

namespace {

/// A plain container on its own object.
template <class Base>
class Plain : public Base {
public:
    // The game object is made through the scene and not released by this class, which keeps only a
    // pointer to its transform.
    Plain() : _rect(&GameObject::Create("Widget").AddComponent<Platform::RectTransform>()) {}
    const std::vector<IConsoleWidget*>& Widgets() const override { return _widgets; }
    // Children are held by raw pointer. Whoever builds the tree must keep them alive for as long
    // as the tree is walked.
    void AddWidget(IConsoleWidget* widget) override { _widgets.push_back(widget); }
    Platform::RectTransform& RectTransform() const override { return *_rect; }
    bool Visible() const override { return true; }
    void SetVisible(bool) override {}
    bool Interactable() const override { return true; }
    void SetInteractable(bool) override {}

private:
    Platform::RectTransform* _rect;
    std::vector<IConsoleWidget*> _widgets;
};

class Container final : public Plain<IConsoleContainerWidget> {};

class Page final : public Plain<IConsolePage> {
public:
    const std::string& Title() const override { return _title; }

private:
    std::string _title = "Page";
};

// Differs from Container only in also implementing the opening handler, which makes the two kinds
// a like-for-like mix of widgets that take the broadcast and widgets that are merely passed over.
class Listening final : public Plain<IConsoleContainerWidget>, public IConsoleOpeningHandler {
public:
    void OnConsoleOpening() override { ++openings; }
    int openings = 0;
};

// Builds the whole widget tree outside the timing and then repeats the broadcast over it. A page
// contributes 20 containers and 20 * 9 = 180 inner widgets, so ten pages give the 2,000 of the
// "widgets" counter; the pages themselves are not counted. Listeners sit at w = 0, 2, 4, 6 and 8,
// five in each container, which makes 1,000 in all.
void BM_OpeningBroadcast(benchmark::State& state) {
    FrameLoop::Reset();
    auto& root = GameObject::Create("View");
    auto& view = root.AddComponent<ConsoleView>();
    auto& dashboardObject = root.CreateChild("Dashboard");
    auto& dashboard = dashboardObject.AddComponent<ConsoleDashboard>();
    auto& pages = dashboardObject.CreateChild("Pages");
    // The references between view, dashboard and pages root are wired by hand, and before the
    // first AddPage.
    dashboard._pagesRoot = &pages.AddComponent<Platform::RectTransform>();
    view._dashboard = &dashboard;
    std::vector<std::unique_ptr<IConsoleWidget>> owned;
    int widgets = 0;
    for (int p = 0; p < 10; ++p) {
        auto page = std::make_unique<Page>();
        for (int c = 0; c < 20; ++c) {
            auto container = std::make_unique<Container>();
            for (int w = 0; w < 9; ++w) {
                std::unique_ptr<IConsoleWidget> widget;
                if (w % 2 == 0)
                    widget = std::make_unique<Listening>();
                else
                    widget = std::make_unique<Container>();
                // The raw pointer is taken before the move, which would leave `widget` null. It
                // stays valid afterwards because the move hands over ownership and does not
                // relocate the widget.
                container->AddWidget(widget.get());
                owned.push_back(std::move(widget));
                ++widgets;
            }
            page->AddWidget(container.get());
            owned.push_back(std::move(container));
            ++widgets;
        }
        dashboard.AddPage(*page);
        owned.push_back(std::move(page));
    }
    for (auto _ : state) view.BroadcastOpening();
    state.counters["widgets"] = widgets;
    // The widgets may go only after the last broadcast, since containers and pages refer to them
    // by raw pointer.
    owned.clear();
    FrameLoop::Reset();
}
BENCHMARK(BM_OpeningBroadcast)->Unit(benchmark::kMicrosecond);

// Keeps the scroller in motion for the whole run: each iteration ticks one frame of 1/60 s, and
// when a glide has ended the next one is started with the timer paused.
void BM_GlidingFrame(benchmark::State& state) {
    FrameLoop::Reset();
    auto& root = GameObject::Create("Scroll");
    root.AddComponent<Platform::RectTransform>().SetSizeDelta({1080, 1660});
    auto& scrollRect = root.AddComponent<DraggableScrollRect>();
    auto& contentObject = root.CreateChild("Content");
    auto& content = contentObject.AddComponent<Platform::RectTransform>();
    // Anchors and pivot sit at the middle of the left edge, so the content's position is measured
    // from its left end. It is 5 * 1080 = 5400 wide, five pages of the viewport's width, and
    // exactly as high as the viewport.
    content.SetAnchors({0, 0.5f}, {0, 0.5f});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({1080 * 5, 1660});
    auto& grid = contentObject.AddComponent<GridLayoutGroup>();
    scrollRect.SetContent(&content);
    auto& scroll = root.AddComponent<UI::ConsoleDashboardScroll>();
    scroll._scrollRect = &scrollRect;
    scroll._grid = &grid;
    // Called by hand once the sizes, the scroll rect and the grid are all in place.
    scroll.UpdateCellSize();
    int reports = 0;
    // The subscriber only bumps an integer, so its own body adds nothing to the allocation count.
    auto subscription = scroll.ContentPositionChanged().Subscribe([&reports] { ++reports; });
    int page = 0;
    std::uint64_t allocations = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        if (!scroll.IsGliding()) {
            state.PauseTiming();
            // Targets run 1, 2, 3, 4, 0 and round again, so one glide in five travels back across
            // four pages while the others move by one.
            page = (page + 1) % 5;
            scroll.SnapToCell({page, 0}, true);
            state.ResumeTiming();
        }
        // The count is taken around Tick alone. Allocations made by SnapToCell when a glide starts
        // are therefore not charged to a frame.
        const auto before = BenchSupport::Allocations();
        scroll.Tick(1.0f / 60);
        allocations += BenchSupport::Allocations() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["reports"] = reports;
    FrameLoop::Reset();
}
BENCHMARK(BM_GlidingFrame)->Unit(benchmark::kNanosecond);

}  // namespace
