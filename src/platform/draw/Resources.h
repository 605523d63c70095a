// Pictures by file: an SVG's own size decides its sprite size at a given pixels-per-unit.
#pragma once

#include <string>

#include "platform/draw/PictureList.h"
#include "platform/draw/Sprite.h"

namespace tr {

class Resources {
public:
    // texture: path under assets/. Size in local units = the SVG's width/height divided by pixelsPerUnit.
    // A missing or unreadable file logs an error naming it and returns a 1x1 sprite of that texture.
    static Sprite LoadSprite(const std::string& texture, float pixelsPerUnit);
    // Reads the root width/height attributes of an SVG; false when the file cannot be read.
    static bool SvgSize(const std::string& fullPath, float* w, float* h);
    static bool Exists(const std::string& texture);
    static std::string FullPath(const std::string& texture);
    // The scene (and variant: the room number) comes next: its pictures may be got ready now, off the
    // main thread, from the picture list in the assets folder. Harmless when repeated or unknown.
    static void PrepareScene(const std::string& scene, const std::string& variant = "",
                             const PictureList::Scaled& scaled = {});
    static constexpr const char* kPictureListFile = "pictures.json";
    // Forgets the sizes read and the picture list (the engine's Shutdown).
    static void Reset();
};

}  // namespace tr
