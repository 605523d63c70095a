// Pieces every menu screen shares: the camera object, the canvas with its pop-up manager, the
// block-all layer, and the pop-ups that look the same on the home screen and the map.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

class MenuManager;

// "Main Camera" with the main camera tag; the screen's controller goes on it.
tr::GameObject* BuildMainCameraObject();
// "Canvas" on the UI layer with its MenuManager, which closes every pop-up built on the screen as it starts.
tr::GameObject* BuildScreenCanvas(MenuManager** manager);
// "BlockAll": full screen, free until a pop-up animation or a scene change switches it on. Add it last.
tr::GameObject* BuildBlockAllLayer(tr::GameObject* canvas);
// "PopUpCrossPromotion": the studio's other games.
tr::GameObject* BuildCrossPromotionPopUp(tr::GameObject* popUps, tr::ClickHandler onClose);
// "PopUpMessage": title, text and an OK button that closes it, or runs onOk when one is given.
tr::GameObject* BuildMessagePopUp(tr::GameObject* popUps, MenuManager* manager, tr::ClickHandler onOk = {});
// A text label with the game's bold white style and a soft shadow under it, for screen titles.
void AddShadowedLabel(tr::GameObject* parent, const std::string& name, tr::Vec2 pos, tr::Vec2 size,
                      const std::string& textKey, float fontSize);
