// What a won room earns and what the player has earned so far: stars by the time left, each room's
// best kept in the store ("RoomStars1", ...), the finished mark of a room won without the clock
// ("RoomDone1", ...), and the two play switches of the settings ("RelaxedMode", "VibrationOn").
#pragma once

#include <cstdint>
#include <string>

namespace rewards {

inline constexpr int kMaxStars = 3;

// How many rooms the house has.
int RoomCount();

// 3 with at least half of the starting time left, 2 with at least a quarter, else 1; a win that needed
// extra time from a video earns 1 whatever the clock shows.
int StarsFor(int32_t timeLeft, int32_t startTime, bool extraTimeGiven);

std::string StarsKey(int room);
std::string DoneKey(int room);

// The best stars the room has earned (0..3); a store without the key, or with a value out of range
// from elsewhere, reads as none.
int BestStars(int room);
// Won at least once, with stars or without the clock.
bool Finished(int room);
// Every room's best stars added up, out of kMaxStars a room.
int TotalStars();

// A timed win: the stored best is only ever raised, and saved at once. Returns the best now stored.
int RecordStars(int room, int stars);
// A win without the clock: the room is marked finished, saved at once.
void RecordFinished(int room);

// The settings' switches. Relaxed play has no clock; it is off until switched on. Vibration is on
// until switched off.
bool RelaxedMode();
void SetRelaxedMode(bool on);
bool VibrationOn();
void SetVibrationOn(bool on);

}  // namespace rewards
