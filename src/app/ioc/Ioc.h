#pragma once
// Everything a module needs to register and resolve services.
#include "app/ioc/ServiceCollections.h"
#include "app/ioc/ServiceContainer.h"
#include "app/ioc/ServiceContainerExtensions.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"
