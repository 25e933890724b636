// The language choice of the message table, which reads the player's override preference.
#include "platform/storage/PlayerPrefs.h"
#include "sdk/RemoteConfig.h"
#include "sdk/ZTBridgeManager.h"

namespace ZentrikSdk {

void RemoteConfig::InitLocalizations() {
    int preferred = Platform::PlayerPrefs::GetInt(OverrideLanguageKey, -1);
    ZentrikLanguage language;
    if (preferred >= 0) {
        language = static_cast<ZentrikLanguage>(preferred);
    } else {
        language = DeviceLanguage::SystemLanguage();
        // The engine has no number for Hindi: only the native SDK can tell.
        if (language == ZentrikLanguage::Unknown && ZTBridgeManager::Instance().GetSystemLanguage() == "hi")
            language = ZentrikLanguage::Hindi;
    }
    setupLocalization(language);
}

void RemoteConfig::SaveOverrideLanguage(ZentrikLanguage language) {
    Platform::PlayerPrefs::SetInt(OverrideLanguageKey, static_cast<int>(language));
}

}  // namespace ZentrikSdk
