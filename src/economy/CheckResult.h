#pragma once
// Counters of a content validation run.
#include <cstdint>

namespace Game {

struct CheckResult {
    std::int32_t checkCount = 0;
    std::int32_t errors = 0;
    std::int32_t warnings = 0;
    std::int32_t modifications = 0;

    CheckResult() = default;
    /// The fifth number (possible optimisations) is not kept.
    CheckResult(std::int32_t checks, std::int32_t errorCount, std::int32_t warningCount, std::int32_t modificationCount,
                std::int32_t /*possibleOptimisations*/)
        : checkCount(checks), errors(errorCount), warnings(warningCount), modifications(modificationCount) {}

    bool NothingToReport() const { return errors == 0 && warnings == 0; }
    friend CheckResult operator+(const CheckResult& a, const CheckResult& b) {
        return {a.checkCount + b.checkCount, a.errors + b.errors, a.warnings + b.warnings, a.modifications + b.modifications, 0};
    }
};

}  // namespace Game
