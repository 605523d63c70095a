// The home screen's engagement and settings pop-ups, built under the canvas's "PopUps".
#pragma once

#include "platform/GameObject.h"

class DailyRewards;

// "DailyReward": the six-day calendar with its coin counter and the collect button.
tr::GameObject* BuildDailyRewardPopUp(tr::GameObject* popUps, DailyRewards* rewards);
