// Three alike sparkle effects that fly from a finished task to the task counter; up to three at once.
#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Math.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/Component.h"

// The three systems and which of them fly, all in the dump.
struct ParticlesControllerFields {
    tr::ParticleSystem* PS1 = nullptr;
    tr::ParticleSystem* PS2 = nullptr;
    tr::ParticleSystem* PS3 = nullptr;
    bool bPS1Active = false;
    bool bPS2Active = false;
    bool bPS3Active = false;
    TR_DUMP_FIELDS(ParticlesControllerFields, PS1, PS2, PS3, bPS1Active, bPS2Active, bPS3Active)
};

class ParticlesController : public tr::Component, public ParticlesControllerFields {
public:
    TR_COMPONENT(ParticlesController);

    void OnStart() override;
    // Starts a flight on the first idle system; with all three flying the flight is simply not shown.
    void ShootPS(tr::Vec3 startPos, tr::Vec3 endPos);
    tr::Routine MovePS1(tr::Vec3 start, tr::Vec3 end);
    tr::Routine MovePS2(tr::Vec3 start, tr::Vec3 end);
    tr::Routine MovePS3(tr::Vec3 start, tr::Vec3 end);

    void DumpFields(nlohmann::json& out) const override;

private:
    tr::Routine Fly(tr::ParticleSystem* ps, bool* flag, tr::Vec3 start, tr::Vec3 end);
    bool AnyBusy() const;
};
