#pragma once
// The SDK's screen tests read the shipped documents, with the kinds they name registered.
#include "sdk/SdkTestSupport.h"
#include "sdk/ui/SdkUiContent.h"

namespace SdkTests {

class SdkUiTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        ZentrikSdk::SdkUiContent::Register();
    }
};

}  // namespace SdkTests
