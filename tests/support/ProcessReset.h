#pragma once
// Every test starts from the process's starting state, whatever ran before it in the program.
#include <gtest/gtest.h>

namespace TestSupport {

/// Resets the whole process (Platform::ProcessState) before each test's fixture is built and
/// after it is gone. The test programs' main installs it, so plain TESTs get it too.
class ProcessResetListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;
    /// False once a reset after a test failed (it is reported then; main fails the run).
    static bool Succeeded();
};

/// Base fixture: the process is also reset in TearDown, while the fixture's members are alive,
/// since process-wide state (an attached host's services, scene objects, waits) may still point
/// at them. Derived fixtures call it last in their TearDown.
class ProcessTest : public ::testing::Test {
protected:
    void TearDown() override;
};

}  // namespace TestSupport
