// The SDK tests' fixture (native stand-in, SDK singletons reset), shared rather than copied.
#include "../SdkTestSupport.cpp"
