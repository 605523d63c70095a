// The three cleaning-tool templates.
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UiBuilder.h"
#include "room/CleaningTool.h"
#include "scenes/Scenes.h"

namespace {

// The tool's rectangle and its picture share this size, so the grab area matches the drawn square.
constexpr float kToolSize = 150;

struct ToolLook {
    const char* templatePath;
    // Also picks the picture: "Duster" loads tools/Duster.svg.
    const char* name;
    ToolType type;
    // Serves as both the animator state's name and the trigger that starts it.
    const char* trigger;
    tr::AnimProp prop;
    float amplitude;  // degrees or reference pixels
};

// Back and forth twice in about a second, ending where it started.
tr::AnimClip ScrubClip(tr::AnimProp prop, float a) {
    tr::AnimClip clip;
    clip.length = 1.0f;
    // With an amplitude of 25 the value runs 0, 25, -25, 25, -25, 0. The first and last legs take
    // half the time of the others because they cover half the distance.
    clip.tracks.push_back(
        {"", prop, {{0, 0}, {0.125f, a}, {0.375f, -a}, {0.625f, a}, {0.875f, -a}, {1.0f, 0}}});
    return clip;
}

tr::GameObject* BuildTool(const ToolLook& look) {
    tr::GameObject* tool = tr::ui::MakeRect(nullptr, look.name, {0, 0}, {kToolSize, kToolSize});
    tool->AddComponent<CleaningTool>()->toolType = look.type;
    tr::Image* art = tr::ui::MakeImage(tool, "Art", {0, 0}, {kToolSize, kToolSize},
                                       std::string("tools/") + look.name + ".svg");
    art->raycastTarget = true;  // the picture is what the player grabs
    art->preserveAspect = true;
    // The animator sits on the picture, not on the tool, so scrubbing leaves the tool's own
    // position alone.
    auto* anim = art->gameObject->AddComponent<tr::Animator>();
    anim->AddState("Idle", tr::AnimClip{});
    anim->AddState(look.trigger, ScrubClip(look.prop, look.amplitude), "Idle");
    anim->AddTransition({"", look.trigger, look.trigger, "", true});
    anim->SetDefaultState("Idle");
    return tool;
}

const ToolLook kTools[] = {
    {"Prefabs/Tools/Duster", "Duster", ToolType::duster, "tDusterClean", tr::AnimProp::Rotation, 25},
    {"Prefabs/Tools/Brush", "Brush", ToolType::brush, "tLeftRightClean", tr::AnimProp::PosX, 30},
    {"Prefabs/Tools/Sponge", "Sponge", ToolType::sponge, "tUpDownClean", tr::AnimProp::PosY, 30},
};

}  // namespace

void RegisterRoomPlay() {
    // Capturing by reference is sound because kTools has static storage; a local table would leave
    // the stored builders with dangling references.
    for (const ToolLook& look : kTools)
        tr::Engine::Get().RegisterTemplate(look.templatePath, [&look] { return BuildTool(look); });
}
