/*
 * Turns wins into stars and finished marks, and keeps them with the play switches in the
 * preference store. Nothing is cached here: each getter reads the store again, and each setter
 * that changes a value saves at once.
 */
#include "state/Rewards.h"

#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "room/RoomFacts.h"

using tr::PreferenceStore;

namespace rewards {

namespace {

void SaveNow() {
    std::string err;
    // A failed save is only logged; callers are not told.
    if (!PreferenceStore::Instance().Save(&err)) tr::Log::Warning("Couldn't save preferences: " + err);
}

void SetSwitch(const char* key, bool on) {
    PreferenceStore::Instance().SetInt(key, on ? 1 : 0);
    SaveNow();
}

}  // namespace

int RoomCount() {
    return roomfacts::RoomCount();
}

int StarsFor(int32_t timeLeft, int32_t startTime, bool extraTimeGiven) {
    // A start time of zero must stop here, or 0 * 2 >= 0 would earn three stars.
    if (extraTimeGiven || startTime <= 0) return 1;
    // In whole numbers: timeLeft / startTime >= 1/2, >= 1/4.
    const int64_t left = timeLeft;
    // The 64-bit copy keeps the products from overflowing. With a start of 285, 143 left gives 286
    // and three stars, 142 gives two, and 71 gives 284 and one.
    if (left * 2 >= startTime) return 3;
    if (left * 4 >= startTime) return 2;
    return 1;
}

std::string StarsKey(int room) {
    return "RoomStars" + std::to_string(room);
}

std::string DoneKey(int room) {
    return "RoomDone" + std::to_string(room);
}

int BestStars(int room) {
    const int32_t v = PreferenceStore::Instance().GetInt(StarsKey(room), 0);
    return v >= 0 && v <= kMaxStars ? v : 0;
}

bool Finished(int room) {
    // RecordStars does not write the done mark, so both keys have to be asked.
    return BestStars(room) > 0 || PreferenceStore::Instance().GetInt(DoneKey(room), 0) == 1;
}

int TotalStars() {
    int total = 0;
    for (int room = 1; room <= RoomCount(); ++room) total += BestStars(room);
    return total;
}

int RecordStars(int room, int stars) {
    // Pass at most kMaxStars: a larger value would be stored but read back as none.
    if (stars <= BestStars(room)) return BestStars(room);
    PreferenceStore::Instance().SetInt(StarsKey(room), stars);
    SaveNow();
    return stars;
}

void RecordFinished(int room) {
    if (PreferenceStore::Instance().GetInt(DoneKey(room), 0) == 1) return;
    PreferenceStore::Instance().SetInt(DoneKey(room), 1);
    SaveNow();
}

bool RelaxedMode() {
    return PreferenceStore::Instance().GetInt("RelaxedMode", 0) == 1;
}

void SetRelaxedMode(bool on) {
    SetSwitch("RelaxedMode", on);
}

bool VibrationOn() {
    return PreferenceStore::Instance().GetInt("VibrationOn", 1) != 0;
}

void SetVibrationOn(bool on) {
    SetSwitch("VibrationOn", on);
}

}  // namespace rewards
