// The menu screens' engagement and settings pop-ups, built under the canvas's "PopUps".
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

class DailyRewards;

// "DailyReward": the six-day calendar with its coin counter and the collect button.
tr::GameObject* BuildDailyRewardPopUp(tr::GameObject* popUps, DailyRewards* rewards);
// "PopUpSettings" (the home screen and the map): the sound and the music switch; onClose closes it.
tr::GameObject* BuildSettingsPopUp(tr::GameObject* popUps, tr::ClickHandler onClose);
