// What a run is asked to do (the command line's options) and what the game tells the engine about itself
// before the first scene. The game's boot reads these; the driver that fills them stays out of its reach.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"

namespace tr {

struct DriverOptions {
    bool headless = true;
    std::string scriptPath;  // "-" = standard input
    std::string scriptText;  // used when scriptPath is empty
    std::string dumpPath;
    std::string outDir = ".";
    std::string prefsPath;  // "" = the default file
    uint32_t seed = 1;
    bool seedGiven = false;
    std::string startScene;
    int room = 0;
    int width = 1920, height = 1080;
    std::string clock;  // YYYY-MM-DDTHH:MM:SS
    std::string logPath;
    std::vector<std::pair<std::string, int32_t>> prefInts;
    std::vector<std::pair<std::string, std::string>> prefStrings;
    std::string adsMode = "fill";
    bool fps = false;  // the frame-rate label in a corner
    std::string assetsDir;
    std::string recordPath;                          // the window's input written as a driver script
    bool adsCloseByButton = false;                   // ad cards wait for their close button, as in the window
    RendererChoice renderer = RendererChoice::Auto;  // the window's (headless ignores it)
    // "background" or "sync"; "" = on a writer thread in a window, on the spot headless.
    std::string prefsWrites;
    std::string pictureCache;            // "" default, "off" or a folder (BackendOptions)
    bool drawEveryFrame = false;         // headless: every frame is drawn, as in a window (BackendOptions)
    bool help = false, version = false;  // print the usage or the version and exit
};

struct GameHooks {
    std::function<void()> registerGame;  // scenes, templates, statics
    // Starts the game: the first scene, or the long-lived objects and then options.startScene.
    std::function<void(const DriverOptions&)> boot;
    // The scenes --start-scene may name and the rooms --room may (checked before the run starts).
    std::vector<std::string> sceneNames;
    int roomCount = 0;
    // Reads the game's data from the assets folder before the run starts and gives the number of rooms;
    // false with one line in *error (the file, the record and the field at fault) stops the start.
    std::function<bool(const std::string& assetsDir, int* roomCount, std::string* error)> loadData;
    // The number of rooms without reading the data: a start that shows its first frame sooner (the web
    // page) boots with it and calls loadData after that frame. Empty: loadData comes first.
    std::function<int(const std::string& assetsDir)> countRooms;
};

}  // namespace tr
