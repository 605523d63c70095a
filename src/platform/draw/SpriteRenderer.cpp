/*
 * Supplies the hooks that queue, draw and dump a sprite component. Collecting adds the sprite to
 * the draw list by layer and order with Draw as its callback, and Draw turns the object's world
 * matrix into a screen-space picture.
 */
#include "platform/draw/SpriteRenderer.h"

#include <nlohmann/json.hpp>

#include "platform/draw/DrawList.h"
#include "platform/scene/GameObject.h"

namespace tr {

namespace {

// The sprite's alpha is faded by every enabled group above it (a sprite under a canvas group).
float GroupAlpha(const GameObject* g) {
    // The walk starts at the object itself, and nested groups multiply: 0.5 inside 0.5 gives 0.25.
    float a = 1;
    for (const GameObject* p = g; p; p = p->Parent())
        for (auto& c : p->Components())
            if (c->enabled && c->Type().hooks.groupAlpha) a *= c->Type().hooks.groupAlpha(*c);
    return a;
}

void Draw(const Component& c, DrawContext& ctx) {
    auto& sr = static_cast<const SpriteRenderer&>(c);
    GameObject* g = sr.gameObject;
    Affine m = g->WorldMatrix();
    float sx, sy, ang;
    MatrixParts(m, &sx, &sy, &ang);
    SpriteDraw d;
    d.texture = sr.sprite.texture;
    Vec2 s = ctx.view.WorldToScreen({m.tx, m.ty, 0});
    d.centerX = s.x;
    d.centerY = s.y;
    // Local size times world scale times pixels per unit: 2 units at scale 1.5 and 100 pixels per
    // unit give 300 pixels.
    d.width = sr.sprite.width * sx * ctx.ppu;
    d.height = sr.sprite.height * sy * ctx.ppu;
    d.angleDeg = ang;
    d.tint = sr.color;
    d.tint.a *= GroupAlpha(g);
    // A sprite faded to practically nothing costs no draw call.
    if (d.tint.a > 0.001f) ctx.renderer.DrawSprite(d);
}

}  // namespace

ComponentHooks SpriteRenderer::Hooks() {
    ComponentHooks h;
    h.engine = true;
    h.collectDraw = [](const Component& c, DrawList& list) {
        auto& sr = static_cast<const SpriteRenderer&>(c);
        // A sprite without a texture is never queued.
        if (sr.sprite.Valid()) list.Add(sr.sortingLayer, sr.sortingOrder, sr, &Draw);
    };
    h.dump = [](const Component& c, nlohmann::json& o) {
        auto& sr = static_cast<const SpriteRenderer&>(c);
        o["sprite"] = sr.sprite.texture;
        o["color"] = {sr.color.r, sr.color.g, sr.color.b, sr.color.a};
        o["sortingOrder"] = sr.sortingOrder;
        o["sortingLayer"] = sr.sortingLayer;
        o["rendererEnabled"] = sr.enabled;
    };
    return h;
}

}  // namespace tr
