# The game's store pages, opened by the rate prompt; the only addresses the game may open.
set(TR_STORE_URL_ANDROID "https://play.google.com/store/apps/details?id=com.tidyrooms.game"
    CACHE STRING "Store page of the Android build")
set(TR_STORE_URL_IOS "https://apps.apple.com/app/tidy-rooms/id1234567890" CACHE STRING "Store page of the iOS build")
