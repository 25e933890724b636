#pragma once
// The SDK's screen tests read the shipped documents: the UI kinds they name are registered.
#include "sdk/SdkTestSupport.h"
#include "platform/ui/UiSceneTypes.h"
#include "sdk/ui/SdkUiContent.h"

namespace SdkTests {

class SdkUiTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Platform::UiSceneTypes::Register();
        ZentrikSdk::SdkUiContent::Register();
    }
};

}  // namespace SdkTests
