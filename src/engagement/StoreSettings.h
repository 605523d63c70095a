// The game's store pages: build settings (cmake -DTR_STORE_URL_ANDROID=... -DTR_STORE_URL_IOS=...).
#pragma once

namespace StoreSettings {
inline constexpr const char* rateUrlAndroid = TR_STORE_URL_ANDROID;
inline constexpr const char* rateUrlIOS = TR_STORE_URL_IOS;
}  // namespace StoreSettings
