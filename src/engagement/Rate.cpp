#include "engagement/Rate.h"

nlohmann::json Rate::DumpStatics() {
    return {{"appStartedNumber", appStartedNumber}, {"alreadyRated", alreadyRated}};
}

void Rate::ResetStatics() {
    appStartedNumber = 0;
    alreadyRated = 0;
}
