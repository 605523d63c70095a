/*
 * Two hooks drive the effect: advance steps the simulation, and collectDraw queues one draw entry
 * that later draws all the system's particles. Play and Stop only switch emission, so particles
 * already alive keep moving and fading after a stop. Positions are stored in world units and
 * become pixels only when drawn, so a particle does not follow the object once it has left it.
 */
#include "platform/anim/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "platform/draw/DrawList.h"
#include "platform/engine/Engine.h"

namespace tr {

void ParticleSystem::Play(bool withChildren) {
    m_emitting = true;
    if (!withChildren) return;
    for (auto& c : gameObject->Children())
        if (auto* ps = c->GetComponent<ParticleSystem>()) ps->Play(true);
}

void ParticleSystem::Stop(bool withChildren) {
    m_emitting = false;
    // Drops the unspent fraction, so it cannot bring forward the first particle of the next play.
    m_carry = 0;
    if (!withChildren) return;
    for (auto& c : gameObject->Children())
        if (auto* ps = c->GetComponent<ParticleSystem>()) ps->Stop(true);
}

void ParticleSystem::Simulate(float dt) {
    for (auto& p : m_particles) {
        p.age += dt;
        p.vy -= gravity * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    }
    // Comes before emission, so a particle born in this step starts at age 0 and first moves in
    // the next one.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.life; });
    if (!m_emitting) return;
    // The carry keeps the rate exact over uneven frames: at rate 60 and dt 0.025 it reaches 1.5,
    // emits one and keeps 0.5; the next step reaches 2 and emits two.
    m_carry += rate * dt;
    Vec3 o = gameObject->Position();
    std::uniform_real_distribution<float> ang(0, 2 * std::numbers::pi_v<float>);
    std::uniform_real_distribution<float> spd(speedMin, speedMax);
    while (m_carry >= 1) {
        m_carry -= 1;
        float a = ang(m_rng), s = spd(m_rng);
        m_particles.push_back({o.x, o.y, std::cos(a) * s, std::sin(a) * s, 0, lifetime});
    }
}

void ParticleSystem::DrawParticles(IRenderer& r, const View& view) const {
    float ppu = view.PixelsPerUnit();
    for (const auto& p : m_particles) {
        // A zero lifetime counts as fully aged, which avoids dividing by zero.
        float f = p.life > 0 ? p.age / p.life : 1;
        SpriteDraw d;
        d.texture = texture;
        Vec2 s = view.WorldToScreen({p.x, p.y, 0});
        d.centerX = s.x;
        d.centerY = s.y;
        float size = (sizeStart + (sizeEnd - sizeStart) * f) * ppu;
        d.width = d.height = size;
        d.tint = {
            colorStart.r + (colorEnd.r - colorStart.r) * f, colorStart.g + (colorEnd.g - colorStart.g) * f,
            colorStart.b + (colorEnd.b - colorStart.b) * f, colorStart.a + (colorEnd.a - colorStart.a) * f};
        r.DrawSprite(d);
    }
}

ComponentHooks ParticleSystem::Hooks() {
    ComponentHooks h;
    h.engine = true;
    h.advance = [](Component& c, float dt) { static_cast<ParticleSystem&>(c).Simulate(dt); };
    h.collectDraw = [](const Component& c, DrawList& list) {
        auto& ps = static_cast<const ParticleSystem&>(c);
        list.Add(ps.sortingLayer, ps.sortingOrder, ps, [](const Component& self, DrawContext& ctx) {
            static_cast<const ParticleSystem&>(self).DrawParticles(ctx.renderer, ctx.view);
        });
    };
    return h;
}

}  // namespace tr
