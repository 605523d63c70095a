/*
 * Builds one room each time the scene starts and holds it paused until play may begin. OnCreate
 * fits the backgrounds to the screen; OnStart then resets the shared counters, strips the scene
 * down to the selected room's groups and calls CreateTools and CreateItems in that order, because
 * items are matched against the tool slots filled first. CreateItems goes through the room's data
 * table, hangs an item on an anchor for each entry and, where the data asks for it, a still copy
 * in its end state on the hint overlay. The pause flag, selected room and per-tool counts are
 * static, so they outlive a scene and must be set again at every start.
 */
#include "room/RoomScene.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/draw/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/RectTransform.h"
#include "room/CleaningTool.h"
#include "room/Glow.h"
#include "room/Item.h"
#include "room/ItemsData.h"
#include "room/RoomFacts.h"
#include "room/Tutorial.h"
#include "state/GameData.h"
#include "state/Rewards.h"
#include "ui/MenuManager.h"

using tr::Engine;
using tr::GameObject;

namespace {

// An anchor below the room's group, found once per picture: each anchor is then a look-up among the
// group's children instead of a search of the whole scene.
GameObject* FindAnchor(GameObject* group, const std::string& anchor) {
    // A missing group gives null just as a missing anchor does, so callers need only one check.
    return group ? group->Find(anchor) : nullptr;
}

}  // namespace

RoomScene::RoomScene() {
    OnMessage("TaskCompleted", [this](const tr::MessageArg& a) {
        // A message that carries no position is ignored rather than counted as a completed task.
        if (auto* v = std::get_if<tr::Vec3>(&a)) TaskCompleted(*v);
    });
    OnMessage("OutOfTime", [this](const tr::MessageArg&) { OutOfTime(); });
    OnMessage("FinishWatchingVideo", [this](const tr::MessageArg&) { FinishWatchingVideo(); });
    OnMessage("FinishWatchingVideoError", [this](const tr::MessageArg&) { FinishWatchingVideoError(); });
    OnMessage("btnPauseClick", [this](const tr::MessageArg&) { btnPauseClick(); });
    OnMessage("btnCloseMoreAppsClick", [this](const tr::MessageArg&) { btnCloseMoreAppsClick(); });
}

float RoomScene::BackgroundScale() {
    float w = static_cast<float>(Engine::Get().ScreenWidth()),
          h = static_cast<float>(Engine::Get().ScreenHeight());
    // Wider screens show a little more of the room, narrower ones a little less.
    return 1 + 0.07f * (w / std::max(h, 1.0f) - 16.0f / 9.0f);
}

// The scale handed over has to be the one OnCreate applies, or the pictures would be prepared at a
// size other than the one shown.
void RoomScene::PrepareRoom(int n) {
    // The room's own pictures (its folder) are under the scaled background; the HUD is not.
    tr::Resources::PrepareScene("Room", std::to_string(n), {"rooms/", BackgroundScale()});
}

void RoomScene::OnCreate() {
    bTaskAnim = false;
    // A switch changed while a room is open counts from the next room on.
    bRelaxed = rewards::RelaxedMode();
    const float s = BackgroundScale();
    // The parent is scaled, not the picture alone, so the room groups beside the picture grow with
    // it and stay lined up.
    if (LevelBg && LevelBg->gameObject->Parent()) LevelBg->gameObject->Parent()->localScale = {s, s, s};
    if (HintBg) HintBg->gameObject->localScale = {s, s, s};
}

void RoomScene::OnStart() {
    GameData::bWatchVideoReady = false;
    GameData::bWatchVideoStart = false;
    Engine::Get().SetMultiTouch(false);
    for (tr::Image* icon : {BtnSoundIcon, BtnSoundIconPause})
        if (icon) icon->sprite = SoundManager::soundOn != 0 ? SoundOn : SoundOff;
    bMoreOptionsMenu = false;
    GameData::Init();
    Tutorial* tut = gameObject->GetComponent<Tutorial>();
    // TestTutorial brings the tutorial back even when it was already shown. Either branch must set
    // bTutorial before CreateItems runs, since that reads it to choose start anchors.
    if (GameData::TutorialShown != 0 && !GameData::TestTutorial) {
        if (tut) tut->DestroyTut();
        Tutorial::bTutorial = false;
    } else {
        if (tut) tut->enabled = true;
        Tutorial::bTutorial = true;
    }
    // Switched on while the room is built; FadeOutHint2 hides it again at the end of CreateItems.
    if (HintBg) HintBg->gameObject->SetActive(true);
    // CreateItems only adds to these counts and to TotalTasks, so both must start from zero or the
    // last room's numbers would carry over.
    ToolActionsLeft = {0, 0, 0};
    GameData::CurrentLevel = selectedRoom;
    GameData::TotalTasks = 0;
    GameData::CompletedTasks = 0;
    // The room stays paused until WaitStart lifts it.
    bPause = true;
    StartRoutine("WaitStart", WaitStart());
    GameData::SetNewLevel();
    // Taken after SetNewLevel, so it holds the time as that call leaves it.
    startTime = GameData::TimeLeft;
    bExtraTimeGiven = false;
    if (txtCompletedTasks) txtCompletedTasks->text = "0";
    // A count outside the list of pictures leaves the current picture in place instead of indexing
    // past the end.
    if (imgHintsLeft && GameData::HintsLeft >= 0 && GameData::HintsLeft < static_cast<int>(hintsLeft.size()))
        imgHintsLeft->sprite = hintsLeft[static_cast<size_t>(GameData::HintsLeft)];

    std::string bg = "rooms/room" + std::to_string(selectedRoom) + "/background.svg";
    GameObject* hintBgPicture = HintBg ? HintBg->gameObject->Find("BG") : nullptr;
    if (hintBgPicture)
        if (auto* im = hintBgPicture->GetComponent<tr::Image>()) {
            im->sprite = bg;
            im->enabled = true;
        }
    if (LevelBg) LevelBg->sprite = bg;

    std::string keep = "Room" + std::to_string(selectedRoom);
    // Keeps the selected room's group and the picture "BG" and destroys the other children. The
    // whole name is compared, so room 1 does not keep "Room12".
    auto cleanUp = [&](GameObject* container) {
        if (!container) return;
        // Runs backwards so that a child leaving the list cannot shift the ones still to be
        // visited.
        for (int i = container->ChildCount() - 1; i >= 0; --i) {
            GameObject* c = container->Child(i);
            if (c->name == keep || c->name == "BG")
                c->SetActive(true);
            else
                Engine::Get().Destroy(c);
        }
    };
    if (HintBg) cleanUp(HintBg->gameObject);
    if (LevelBg) cleanUp(LevelBg->gameObject->Parent());

    float y = 0;
    // Both pictures get the same shift, so the hint overlay keeps matching the room beneath it.
    if (roomfacts::BackgroundShift(selectedRoom, &y)) {
        if (LevelBg)
            if (auto* rt = LevelBg->gameObject->GetComponent<tr::RectTransform>())
                rt->SetAnchoredPosition({0, y});
        if (hintBgPicture)
            if (auto* rt = hintBgPicture->GetComponent<tr::RectTransform>()) rt->SetAnchoredPosition({0, y});
    }
    // Empties the anchors of what the scene already holds there. This must come before
    // CreateItems, which hangs the new items on such anchors.
    for (GameObject* a : Engine::Get().FindAllWithTag("ANCHOR"))
        for (auto& c : a->Children()) Engine::Get().Destroy(c.get());

    CreateTools();
    CreateItems();
}

void RoomScene::CreateTools() {
    tools = CleaningTool::ReturnRoomTools(selectedRoom);
    static const char* kTemplates[] = {"Prefabs/Tools/Duster", "Prefabs/Tools/Brush", "Prefabs/Tools/Sponge"};
    static const char* kParents[] = {"Tool01Mask", "Tool02Mask", "Tool03Mask"};
    for (int k = 0; k < 3; ++k) {
        GameObject* tool = Engine::Get().Instantiate(kTemplates[k]);
        GameObject* parent = Engine::Get().Find(kParents[k]);
        if (!tool || !parent) continue;
        tool->SetParent(parent, true);
        tool->localScale = {1, 1, 1};
        if (auto* ct = tool->GetComponent<CleaningTool>()) {
            // Tool numbers count from 1 while the slots count from 0; the layer names given to
            // items in CreateItems use the same numbering from 1.
            ct->ToolNo = k + 1;
            ct->ActiveToolParent = ActiveTool;
        }
    }
}

void RoomScene::CreateItems() {
    Engine& e = Engine::Get();
    const Tutorial* tut = gameObject->GetComponent<Tutorial>();
    HintSprites.clear();
    if (GameObject* border = e.Find("TopLeftBorder")) {
        tr::Vec3 p = border->Position();
        Item::TopBorder = p.y;
        Item::LeftBorder = p.x;
    }
    ItemsData::Init(selectedRoom);
    const std::string room = std::to_string(selectedRoom);
    GameObject* itemAnchors = e.Find("ImageBG/Room" + room);
    GameObject* hintAnchors = e.Find("HelpImageBG/Room" + room);
    for (const auto& [key, data] : *ItemsData::ActiveRoom) {
        ++GameData::TotalTasks;
        std::string name = ItemsData::ItemName(key);
        tr::Log::Info(name);
        GameObject* item = e.Instantiate("Items/Room" + room + "/" + name);
        if (!item) continue;  // a missing template is a defect of the data, named in the log
        std::vector<std::string> starts = roomfacts::SplitListKeepingEmpty(data.START_POS_ANCHORS);
        // The upper bound has to be exclusive: three anchors give an index of 0, 1 or 2, and a
        // single one is always chosen.
        std::string startName =
            starts[static_cast<size_t>(e.RandomRange(0, static_cast<int>(starts.size())))];
        // While the tutorial runs, what its hand shows lies where the hand points.
        if (tut && Tutorial::bTutorial)
            for (const std::string& s : starts)
                if (tut->ShowsItemAt(s)) startName = s;
        GameObject* anchor = FindAnchor(itemAnchors, startName);
        if (!anchor) {
            tr::Log::Error("missing anchor: ImageBG/Room" + room + "/" + startName);
            e.Destroy(item);
            continue;
        }
        item->SetParent(anchor, true);
        anchor->localScale = {1, 1, 1};
        // Position and scale are relative to the anchor, so they are set after the parenting.
        item->localPosition = {0, 0, 0};
        item->localScale = {data.SCALE.x, data.SCALE.y, 1};
        // Added to the template's own rotation, not put in its place: a template at 10 with
        // START_ROT 30 ends at 40.
        item->localRotation += static_cast<float>(data.START_ROT);
        // With the marker value, an item that starts at 30 also ends at 30. The item and its hint
        // copy share this result.
        float endRot =
            data.END_ROT == ItemData::kSameAsStartRot ? static_cast<float>(data.START_ROT) : data.END_ROT;
        Item* it = item->GetComponent<Item>();
        if (it) {
            it->itemActionType = data.ACTION;
            it->startRotation = static_cast<float>(data.START_ROT);
            it->endRotation = endRot;
            it->endScaleFactor = data.END_SCALE_FACTOR;
        }
        item->name = name;
        if (it) {
            it->itemHolder = data.ITEM_HOLDER;
            it->destroyWithItemHolder = data.DESTROY_WITH_I_H;
            it->DepnedentItemsList = data.ITEMS_LIST;
            // Read only once the item sits on its anchor, otherwise it would record where the
            // template was created.
            it->StartPosition = item->Position();
            it->glow = glow;
        }
        if (it && roomfacts::HasEndAnchor(data.ACTION)) {
            it->EndPosition = FindAnchor(itemAnchors, data.END_POS_ANCHOR);
            if (!it->EndPosition)
                tr::Log::Error("missing anchor: ImageBG/Room" + room + "/" + data.END_POS_ANCHOR);
            if (!data.END_POS_ANCHOR2.empty()) {
                it->alternativeEndPositions.clear();
                // Alternatives are optional: a name without an anchor is skipped and not logged.
                for (const auto& a : roomfacts::SplitList(data.END_POS_ANCHOR2))
                    if (GameObject* alt = FindAnchor(itemAnchors, a))
                        it->alternativeEndPositions.push_back(alt);
            }
            it->alternativePrefabsName = data.PREFAB2;
        }
        if (data.ACTION == ItemActionType::clean) {
            for (int k = 1; k <= 3; ++k) {
                // An item whose tool sits in the second slot goes on layer "Tool2Interact" and
                // raises ToolActionsLeft[1] by one.
                if (tools[static_cast<size_t>(k - 1)] != data.TOOL) continue;
                item->layer = "Tool" + std::to_string(k) + "Interact";
                ++ToolActionsLeft[static_cast<size_t>(k - 1)];
            }
            anchor->localPosition.z += 0.1f;
        }
        if (!roomfacts::HasHintCopy(data)) continue;
        std::string part = ItemsData::EndStateName(name);
        GameObject* copy = e.Instantiate("Items/Room" + room + "/" + part);
        if (!copy) continue;
        copy->name = "HLP_" + part;
        // A rotating item is finished where it began, so its hint must use the start anchor picked
        // above; the others are shown at their end anchor.
        std::string mirrorName = data.ACTION == ItemActionType::rotate
                                     ? startName
                                     : (it && it->EndPosition ? it->EndPosition->name : data.END_POS_ANCHOR);
        GameObject* mirror = FindAnchor(hintAnchors, mirrorName);
        if (!mirror) {
            tr::Log::Error("missing anchor: HelpImageBG/Room" + room + "/" + mirrorName);
            e.Destroy(copy);
            continue;
        }
        copy->SetParent(mirror, true);
        mirror->localScale = {1, 1, 1};
        copy->localPosition = {0, 0, 0};
        // The copy shows the final size: a SCALE.x of 0.8 with an END_SCALE_FACTOR of 0.5 gives
        // 0.4.
        copy->localScale = {data.SCALE.x * data.END_SCALE_FACTOR, data.SCALE.y * data.END_SCALE_FACTOR, 1};
        copy->localRotation += endRot;
        if (auto* sr = copy->GetComponent<tr::SpriteRenderer>()) {
            sr->sortingLayer = "HINT";
            HintSprites.push_back(sr);
        }
        // A template that carries a part of itself as its first child hints with that part as well.
        if (copy->ChildCount() > 0 && copy->Child(0)->name == name) {
            tr::Log::Info("SP SL");
            if (auto* csr = copy->Child(0)->GetComponent<tr::SpriteRenderer>()) {
                csr->sortingLayer = "HINT";
                HintSprites.push_back(csr);
            }
        }
        // The copy is only a picture, so its collider and item behaviour are switched off to keep
        // it out of play.
        if (auto* col = copy->GetComponent<tr::Collider2D>()) col->enabled = false;
        if (auto* ci = copy->GetComponent<Item>()) ci->enabled = false;
    }
    // Has to follow the loop, since it clears just the sprites collected in HintSprites so far.
    FadeOutHint2();
    if (txtAllTasks) txtAllTasks->text = std::to_string(GameData::TotalTasks);
    if (txtCompletedTasks) txtCompletedTasks->text = "0";
}

tr::Routine RoomScene::WaitStart() {
    co_await tr::WaitForSeconds{2};
    // A pop-up opened before play began keeps the room paused; closing it lets play go on.
    if (!MenuManager::activeMenu.empty()) co_return;
    bPause = false;
}

// Hides the hint at once, without a fade. The sprites are made transparent one by one, apart from
// the canvas group's own alpha.
void RoomScene::FadeOutHint2() {
    for (auto* sr : HintSprites) sr->color = {1, 1, 1, 0};
    if (HintBg) {
        HintBg->alpha = 0;
        HintBg->gameObject->SetActive(false);
    }
}

void RoomScene::DumpFields(nlohmann::json& out) const {
    tr::DumpFieldsOf<RoomSceneFields>(*this, out);
    out["HintSprites"] = HintSprites.size();
    out["txtAllTasks"] = txtAllTasks ? txtAllTasks->text : "";
    out["txtCompletedTasks"] = txtCompletedTasks ? txtCompletedTasks->text : "";
}

// The static references in the class are bound to this object's members, so a reset must assign to
// it for them to see the new values.
RoomScene::Statics RoomScene::statics;
