// The map's progress marks: three small stars (or the finished tick) under each room button and the
// house's star total at the top.
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MapProgress.h"
#include "scenes/Scenes.h"
#include "ui/BannerInset.h"

namespace ui = tr::ui;

namespace {
const tr::Color kInk{0.45f, 0.28f, 0.15f, 1};
}  // namespace

MapProgress* BuildMapProgress(tr::GameObject* camera, tr::GameObject* canvas) {
    auto* progress = camera->AddComponent<MapProgress>();
    progress->StarOn = "ui/star.svg";
    progress->StarOff = "ui/starDark.svg";
    tr::Image* pill =
        ui::MakeImage(canvas, "StarTotal", {0, -150}, {300, 110}, "ui/starTotal.svg", {0.5f, 1});
    pill->raycastTarget = false;
    pill->gameObject->AddComponent<BannerInset>();
    ui::MakeImage(pill->gameObject, "Star", {-95, 2}, {96, 96}, progress->StarOn)->raycastTarget = false;
    progress->txtTotal = ui::MakeText(pill->gameObject, "txtTotal", {35, 0}, {180, 80}, "", 50);
    progress->txtTotal->bold = true;
    progress->txtTotal->color = kInk;
    return progress;
}

void AddRoomProgress(MapProgress* progress, tr::GameObject* roomButton) {
    // Laid out for a 240 px button and scaled with it, so a map with smaller buttons keeps the look.
    auto* rt = roomButton->GetComponent<tr::RectTransform>();
    const float k = rt ? rt->Size().x / 240 : 1;
    tr::GameObject* marks = ui::MakeRect(roomButton, "Progress", {0, -150 * k}, {240 * k, 80 * k});
    const float xs[] = {-68, 0, 68};
    const float ys[] = {0, 8, 0};
    for (int i = 0; i < 3; ++i)
        ui::MakeImage(marks, "Star" + std::to_string(i + 1), {xs[i] * k, ys[i] * k}, {72 * k, 72 * k},
                      progress->StarOff)
            ->raycastTarget = false;
    ui::MakeImage(marks, "Done", {0, 4 * k}, {80 * k, 80 * k}, "ui/tick.svg")->raycastTarget = false;
    progress->roomMarks.push_back(marks);
}
