// The menu screens' engagement and settings pop-ups, built under the canvas's "PopUps".
#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

class DailyRewards;

// "DailyReward": the six-day calendar with its coin counter and the collect button.
tr::GameObject* BuildDailyRewardPopUp(tr::GameObject* popUps, DailyRewards* rewards);
// "PopUpSettings" (the home screen and the map): the sound and the music switch, then the rows of
// relaxed play, vibration and the language (two rows); onClose closes it.
tr::GameObject* BuildSettingsPopUp(tr::GameObject* popUps, tr::ClickHandler onClose);
// Row `row` (0 the first, up to 4; 2 and 3 hold the language) of the settings pop-up: an object `name`
// across the panel with the setting's name (the string table's labelKey) on its left; the control goes at
// its right (x about 310).
tr::GameObject* AddSettingsRow(tr::GameObject* popUp, int row, const std::string& name,
                               const std::string& labelKey);
