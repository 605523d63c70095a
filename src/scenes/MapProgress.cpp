/*
 * Puts each room's best result on its marks and the sum in the total label, all read through
 * `rewards`. OnStart does this once, so the marks have to be added while the scene is built. Index
 * 0 of roomMarks is room 1.
 */
#include "scenes/MapProgress.h"

#include <cstdlib>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "state/Rewards.h"

void MapProgress::OnStart() {
    ShowProgress();
}

void MapProgress::ShowProgress() {
    for (size_t i = 0; i < roomMarks.size(); ++i) {
        tr::GameObject* marks = roomMarks[i];
        if (!marks) continue;
        const int room = static_cast<int>(i) + 1;
        const int best = rewards::BestStars(room);
        const bool finished = rewards::Finished(room);
        marks->SetActive(finished);
        // The marks are looked at by name among the children: hidden ones are not found by path.
        for (auto& child : marks->Children()) {
            const std::string& name = child->name;
            if (name == "Done") {
                // The tick is for a finished room without stars; stars need best above 0, so the
                // two are not shown together.
                child->SetActive(best == 0);
            } else if (name.rfind("Star", 0) == 0) {
                // Reads the number after "Star": "Star2" gives 2. With best = 2, stars 1 and 2 get
                // StarOn and star 3 gets StarOff.
                const int k = std::atoi(name.c_str() + 4);
                child->SetActive(best > 0);
                if (auto* im = child->GetComponent<tr::Image>()) im->sprite = k <= best ? StarOn : StarOff;
            }
        }
    }
    if (txtTotal)
        txtTotal->text = std::to_string(rewards::TotalStars()) + " / " +
                         std::to_string(rewards::kMaxStars * static_cast<int>(roomMarks.size()));
}

void MapProgress::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<MapProgressFields>(*this, out);
    nlohmann::json stars = nlohmann::json::array();
    for (size_t i = 0; i < roomMarks.size(); ++i)
        stars.push_back(rewards::BestStars(static_cast<int>(i) + 1));
    out["bestStars"] = stars;
}
