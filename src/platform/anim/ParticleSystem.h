// A particle effect: emits while playing, particles live out their lifetime after a stop.
// Child objects' systems play and stop with it.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/camera/View.h"
#include "platform/scene/Component.h"

namespace tr {

class ParticleSystem final : public Component {
public:
    TR_COMPONENT(ParticleSystem);
    static ComponentHooks Hooks();
    float rate = 60;  // particles per second while emitting
    float lifetime = 0.5f;
    float speedMin = 0.2f, speedMax = 1.2f;    // world units per second
    float sizeStart = 0.25f, sizeEnd = 0.05f;  // world units
    Color colorStart{1, 0.95f, 0.5f, 1}, colorEnd{1, 0.7f, 0.2f, 0};
    float gravity = 0;
    std::string texture = "@circle";
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool IsEmitting() const { return m_emitting; }
    int AliveCount() const { return static_cast<int>(m_particles.size()); }
    void Simulate(float dt);
    void DrawParticles(IRenderer& r, const View& view) const;
    void DumpFields(nlohmann::json& out) const override {
        out["emitting"] = m_emitting;
        out["alive"] = AliveCount();
    }

private:
    struct Particle {
        float x, y, vx, vy, age, life;
    };
    std::vector<Particle> m_particles;
    bool m_emitting = false;
    float m_carry = 0;
    std::mt19937 m_rng{7};
};

}  // namespace tr
