// An item let go where it does not belong: the error sound, a double pulse, a shake, and back it goes.
#include "audio/Haptics.h"
#include "audio/SoundManager.h"
#include "platform/anim/Glide.h"
#include "platform/anim/Shake.h"
#include "platform/draw/SpriteRenderer.h"
#include "room/Item.h"

void Item::WrongDrop() {
    if (auto* sm = SoundManager::Instance()) sm->Play_Error();
    haptics::WrongDrop();
    StartRoutine("MoveBack", MoveBack(true));
}

tr::Routine Item::MoveBack(bool shakeFirst) {
    if (bMovingBack) co_return;
    bMovingBack = true;
    co_await tr::WaitForEndOfFrame{};
    ReleaseGlow();
    if (shakeFirst) {
        bShaking = true;
        co_await tr::ShakeInPlace(gameObject);
        bShaking = false;
    }
    co_await tr::GlideTo(gameObject, StartPosition);
    if (auto* sr = gameObject->GetComponent<tr::SpriteRenderer>()) {
        sr->sortingOrder = sortingOrder;
        sr->sortingLayer = "Default";
    }
    bMovingBack = false;
}
