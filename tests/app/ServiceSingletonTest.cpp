/*
 * Checks how the two static accessors find a service through the attached host. Each test that
 * resolves something builds a host, attaches it, asks before the service is registered and asks
 * again afterwards. The attached host is state shared by the whole program, so the order of
 * attaching, asking and registering is part of what is tested.
 */
#include "app/ServiceSingleton.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"

#include <gtest/gtest.h>

#include "HostTestSupport.h"

using namespace Vornis;
using namespace HostTests;

namespace {
struct IClockService {
    virtual ~IClockService() = default;
};
struct ClockService : IClockService {};
// A second abstraction, so the nullable test does not depend on the service that the other test
// registers and resolves.
struct IAbsent {
    virtual ~IAbsent() = default;
};
struct Absent : IAbsent {};
}  // namespace

// Gives the type the fixed name that the missing-service message is compared with below.
PLATFORM_TYPE_NAME(IClockService, "Tests.IClockService")

class ServiceSingletonTest : public HostTest {};

TEST_F(ServiceSingletonTest, RequiresAnAttachedHost) {
    EXPECT_THROW(ServiceSingleton<IClockService>::Instance(), Platform::InvalidOperationException);
    EXPECT_THROW(ServiceNullableSingleton<IClockService>::Instance(), Platform::InvalidOperationException);
}

// The failed request comes first on purpose: the later success shows that a failure is not
// remembered. Two further calls must then give the same address.
TEST_F(ServiceSingletonTest, ResolvesOnceAndNamesAMissingService) {
    auto host = AppHost::CreateDefault()->Build();
    AppHost::AttachAppHost(host);
    try {
        ServiceSingleton<IClockService>::Instance();
        FAIL() << "expected an error";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "There is no service of type 'Tests.IClockService'.");
    }
    Ioc::ServiceFluentDescriptorExtensions::CreateService<ClockService>(host->ServiceContainer())
        .ExclusivelyBindTo<IClockService>()
        .AsSingleton();
    auto& first = ServiceSingleton<IClockService>::Instance();
    EXPECT_EQ(&first, &ServiceSingleton<IClockService>::Instance());
    EXPECT_NE(dynamic_cast<ClockService*>(&first), nullptr);
}

// A null answer must not be kept either: the same call gives nullptr before the registration and
// the service after it.
TEST_F(ServiceSingletonTest, NullableAsksAgainUntilTheServiceIsThere) {
    auto host = AppHost::CreateDefault()->Build();
    AppHost::AttachAppHost(host);
    EXPECT_EQ(ServiceNullableSingleton<IAbsent>::Instance(), nullptr);
    Ioc::ServiceFluentDescriptorExtensions::CreateService<Absent>(host->ServiceContainer())
        .ExclusivelyBindTo<IAbsent>()
        .AsSingleton();
    EXPECT_NE(ServiceNullableSingleton<IAbsent>::Instance(), nullptr);
}
