#pragma once
// Settings records, a hub type and the settings fixture shared by the records tests.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/records/WenGameSettings.h"
#include "platform/data/Members.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace RecordsTests {

struct Limits {
    std::int32_t low = 1;
    std::int32_t high = 10;
    std::vector<std::int32_t> steps{1, 2, 3};

    static void Describe(Platform::Members<Limits>& m) {
        m.Field("low", &Limits::low).Field("high", &Limits::high).Field("steps", &Limits::steps);
    }
    friend bool operator==(const Limits&, const Limits&) = default;
};

/// A settings section with one member of each kind the merge treats differently.
struct Section {
    float speed = 1.0f;
    std::string title = "authored";
    bool enabled = true;
    Limits limits;
    std::vector<std::int32_t> list{1, 2, 3, 4, 5};
    std::map<std::string, std::int32_t> table{{"a", 1}, {"b", 2}};
    std::optional<Limits> absent;
    std::vector<std::int32_t> appended{1, 2};
    std::vector<Limits> joined{Limits{}, Limits{}};
    std::int32_t best = 5;
    /// Not declared: neither stored nor merged.
    std::int32_t excluded = 7;

    static void Describe(Platform::Members<Section>& m) {
        m.Field("speed", &Section::speed)
            .Field("title", &Section::title)
            .Field("enabled", &Section::enabled)
            .Field("limits", &Section::limits)
            .Field("list", &Section::list)
            .Field("table", &Section::table)
            .Field("absent", &Section::absent)
            .Field("appended", &Section::appended)
            .Merge(Platform::MergePolicy::Append)
            .Field("joined", &Section::joined)
            .Merge(Platform::MergePolicy::Join)
            .Field("best", &Section::best)
            .CustomMerge([](const std::int32_t& local, const std::int32_t& remote) { return std::max(local, remote); });
    }
};

/// The game's hub as the framework sees it: the base plus sections.
class TestHub : public Wendax::WenGameSettings<TestHub> {
public:
    Section section;
    std::int32_t showRateAppAfterLevel = 3;

    static void Describe(Platform::Members<TestHub>& m) {
        m.Field("Section", &TestHub::section).Field("showRateAppAfterLevel", &TestHub::showRateAppAfterLevel);
    }
};

/// Frame loop and a data folder of the test's own. The content folder is empty unless a test asks
/// for the shipped one; documents come from Platform::Resources::RegisterText.
class SettingsTest : public TestSupport::FrameLoopTest {
protected:
    static void UseShippedContent() { TestSupport::TempDataFolder::UseShippedContent(); }

private:
    TestSupport::TempDataFolder _data{TestSupport::TestContent::None};
};

}  // namespace RecordsTests
