// The machine's facts and the advertising identifier request.
#include "platform/device/HardwareInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/device/AdvertisingIdentifier.h"
#include "platform/device/Device.h"

namespace {

TEST(HardwareInfo, ReadsTheMachineAndTestsSetTheirOwn) {
    // Facts set earlier in the process would hide the machine's own, so they are dropped first.
    Platform::Device::Reset();
    // Held as a copy, so the values survive the replacement below and can be compared after the
    // reset.
    const auto machine = Platform::HardwareInfo::Facts();
    EXPECT_GT(machine.ProcessorCount, 0);
    EXPECT_FALSE(machine.DeviceName.empty()) << "the host name";
    EXPECT_FALSE(machine.ProcessorType.empty());
    EXPECT_EQ(machine.DeviceType, "Desktop");

    Platform::HardwareFacts set;
    set.GraphicsShaderLevel = 45;
    Platform::HardwareInfo::SetFacts(set);
    EXPECT_EQ(Platform::HardwareInfo::Facts().GraphicsShaderLevel, 45);
    Platform::Device::Reset();
    EXPECT_EQ(Platform::HardwareInfo::Facts().ProcessorCount, machine.ProcessorCount);
}

TEST(AdvertisingIdentifier, NotSupportedUnlessAResponderAnswersLater) {
    Platform::Device::Reset();
    int calls = 0;
    // Without a responder the request is refused by returning false, and its callback must not
    // run; the later check for zero calls covers this one as well.
    EXPECT_FALSE(Platform::AdvertisingIdentifier::Request([&](const std::string&, bool, const std::string&) { ++calls; }));
    Platform::AdvertisingIdentifier::Callback pending;
    // The responder accepts by returning true but only stores the callback, which leaves the test
    // to decide when the answer arrives.
    Platform::AdvertisingIdentifier::SetResponder([&](Platform::AdvertisingIdentifier::Callback callback) {
        pending = std::move(callback);
        return true;
    });
    std::string answer = "unset";
    EXPECT_TRUE(Platform::AdvertisingIdentifier::Request([&](const std::string& id, bool, const std::string&) {
        ++calls;
        answer = id;
    }));
    EXPECT_EQ(calls, 0) << "asynchronous";
    pending("ID-1", true, "");
    EXPECT_EQ(answer, "ID-1");
    // The reset also removes the responder, so requests are refused again.
    Platform::Device::Reset();
    EXPECT_FALSE(Platform::AdvertisingIdentifier::Request([](const std::string&, bool, const std::string&) {}));
}

}  // namespace
