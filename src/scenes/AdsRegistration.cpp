// placeholder until the ads work lands: replaced as a whole by its owner.
#include "scenes/Scenes.h"

void RegisterAds() {}
