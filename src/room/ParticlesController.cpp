/*
 * Flies sparkle effects from one point to another, up to three side by side. ShootPS takes the
 * first system whose flag is clear, and that system's routine hands it and its flag to Fly, which
 * holds the flag for the whole flight. Once a flight has ended and a pause has passed, Fly works
 * out RoomScene::bTaskAnim anew, so it is left true while another flight or a cleaning still runs.
 */
#include "room/ParticlesController.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "room/CleaningTool.h"
#include "room/Item.h"
#include "room/RoomScene.h"

using tr::Vec3;

void ParticlesController::OnStart() {
    tr::ParticleSystem* all[] = {PS1, PS2, PS3};
    for (auto* ps : all)
        if (ps) ps->sortingLayer = "TOOL";
    // The three systems are built alike, so PS1's children name the children of all three.
    int children = PS1 ? PS1->gameObject->ChildCount() : 0;
    for (int i = 0; i < children; ++i)
        for (auto* ps : all) {
            // The count comes from PS1, so a system with fewer children is skipped here.
            if (!ps || i >= ps->gameObject->ChildCount()) continue;
            if (auto* child = ps->gameObject->Child(i)->GetComponent<tr::ParticleSystem>())
                child->sortingLayer = "TOOL";
        }
    for (auto* ps : all)
        if (ps) ps->Stop(true);
}

void ParticlesController::ShootPS(Vec3 startPos, Vec3 endPos) {
    // Flights run in one plane in front of the room, whatever depth the item had.
    Vec3 start{startPos.x, startPos.y, -1};
    Vec3 end{endPos.x, endPos.y, -1};
    if (!bPS1Active)
        StartRoutine("MovePS1", MovePS1(start, end));
    else if (!bPS2Active)
        StartRoutine("MovePS2", MovePS2(start, end));
    else if (!bPS3Active)
        StartRoutine("MovePS3", MovePS3(start, end));
}

tr::Routine ParticlesController::MovePS1(Vec3 start, Vec3 end) {
    return Fly(PS1, &bPS1Active, start, end);
}
tr::Routine ParticlesController::MovePS2(Vec3 start, Vec3 end) {
    return Fly(PS2, &bPS2Active, start, end);
}
tr::Routine ParticlesController::MovePS3(Vec3 start, Vec3 end) {
    return Fly(PS3, &bPS3Active, start, end);
}

bool ParticlesController::AnyBusy() const {
    return bPS1Active || bPS2Active || bPS3Active || CleaningTool::bCleaning || Item::bCleaning;
}

tr::Routine ParticlesController::Fly(tr::ParticleSystem* ps, bool* flag, Vec3 start, Vec3 end) {
    *flag = true;
    if (ps) ps->gameObject->SetPosition(start);
    co_await tr::WaitForEndOfFrame{};
    if (ps) ps->Play(true);
    float t = 0;
    while (t < 1) {
        if (ps) ps->gameObject->SetPosition(Vec3::LerpUnclamped(start, end, t));
        // Twice the frame time: a flight takes about half a second at any frame rate.
        t += 2 * tr::Engine::Get().Time().deltaTime;
        co_await tr::WaitForEndOfFrame{};
    }
    if (ps) {
        // The loop ends without placing t = 1: with steps of 0.25 the last point set is 0.75, so
        // the end is set here.
        ps->gameObject->SetPosition(end);
        ps->Stop(true);
    }
    *flag = false;
    // The flag is already clear, so a new flight can take this system during the pause; AnyBusy
    // then counts that flight.
    co_await tr::WaitForSeconds{CleaningTool::bCleaning ? 0.7f : 0.3f};
    RoomScene::bTaskAnim = AnyBusy();
}

void ParticlesController::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<ParticlesControllerFields>(*this, out);
}
