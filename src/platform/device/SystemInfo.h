#pragma once
// Facts about the device the engine reports: its unique identifier, memory and operating system.
#include <string>

namespace Platform {

/// Any thread.
class SystemInfo {
public:
    /// What a platform without a device identifier reports.
    static constexpr const char* UnsupportedIdentifier = "n/a";

    /// Names a device of its own in place of the machine's id, so that several games on one
    /// machine are several devices (and game-services players): tests and long runs set it.
    static constexpr const char* DeviceSettingVariable = "GAME_DEVICE_ID";

    /// The device's identifier for this application: the same in every data folder and across
    /// reinstalls. Set by the executable or a test; otherwise derived from the environment's
    /// GAME_DEVICE_ID when it is set and not empty, else from the machine's id (/etc/machine-id),
    /// neither sent as it is, and the package id, as 32 hexadecimal digits; "n/a" when the
    /// machine has no id.
    static std::string DeviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string identifier);

    /// The system's memory in MB (whole mebibytes, rounded down): the machine's total memory, 0
    /// when the system does not tell. A test may set it.
    static int SystemMemorySize();
    static void SetSystemMemorySize(int megabytes);
    /// The operating system's description: the kernel's name and release and the distribution's
    /// name ("Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm)"), what of it the system tells.
    /// A test may set it.
    static std::string OperatingSystem();
    static void SetOperatingSystem(std::string description);
    /// The device's model: the machine's hardware name ("x86_64"). A test may set it.
    static std::string DeviceModel();
    static void SetDeviceModel(std::string model);

    /// Back to the derived identifier and the system's own figures.
    static void Reset();
};

}  // namespace Platform
