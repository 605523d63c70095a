/*
 * Places the marker on activeItem in the late update, after the item has moved in that frame.
 */
#include "room/Glow.h"

#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "room/Item.h"

void Glow::OnLateUpdate() {
    Item* it = activeItem.Get();
    auto* sr = gameObject->GetComponent<tr::SpriteRenderer>();
    // A destroyed item counts as none, even while still referenced.
    if (!it || it->gameObject->destroyed) {
        if (sr) sr->enabled = false;
        return;
    }
    tr::Vec3 p = it->gameObject->Position();
    gameObject->SetPosition({p.x, p.y, p.z});
    if (sr) sr->enabled = true;
}

void Glow::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<GlowFields>(*this, out);
}
