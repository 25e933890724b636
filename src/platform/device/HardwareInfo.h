#pragma once
// Facts about the machine the engine reports: the device, its processor and its graphics, and
// the engine's own version.
#include <string>

namespace Platform {

struct HardwareFacts {
    std::string DeviceName;
    /// "Desktop", "Handheld", "Console" or "Unknown", as the platform names the kind.
    std::string DeviceType;
    std::string DeviceModel;
    std::string ProcessorType;
    int ProcessorCount = 0;
    /// MHz, 0 when the system does not tell.
    int ProcessorFrequency = 0;
    std::string GraphicsDeviceVendor;
    std::string GraphicsDeviceVersion;
    /// MB.
    int GraphicsMemorySize = 0;
    bool GraphicsMultiThreaded = false;
    /// Tens of the shader model (45: 4.5).
    int GraphicsShaderLevel = 0;
};

/// Read from the machine on first use (uname, /proc/cpuinfo, the firmware's product name); the
/// graphics facts are those of the engine's own CPU painter. Tests set them. Any thread.
class HardwareInfo {
public:
    static constexpr const char* EngineVersion = "2026.1.0";

    static HardwareFacts Facts();
    static void SetFacts(HardwareFacts facts);
    /// Back to the machine's.
    static void Reset();
};

}  // namespace Platform
