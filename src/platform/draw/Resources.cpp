#include "platform/draw/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/draw/SvgSize.h"

namespace tr {

std::string Resources::FullPath(const std::string& texture) {
    return Engine::Get().AssetsDir() + "/" + texture;
}

bool Resources::Exists(const std::string& texture) {
    return std::filesystem::exists(FullPath(texture));
}

bool Resources::SvgSize(const std::string& fullPath, float* w, float* h) {
    static std::map<std::string, std::pair<float, float>> cache;
    if (auto it = cache.find(fullPath); it != cache.end()) {
        *w = it->second.first;
        *h = it->second.second;
        return true;
    }
    std::ifstream f(fullPath);
    if (!f) return false;
    std::string head(4096, '\0');
    f.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(f.gcount()));
    if (!ParseSvgSize(head, w, h)) return false;
    cache[fullPath] = {*w, *h};
    return true;
}

Sprite Resources::LoadSprite(const std::string& texture, float pixelsPerUnit) {
    Sprite s;
    s.texture = texture;
    float w = 0, h = 0;
    if (!SvgSize(FullPath(texture), &w, &h)) {
        Log::Error("missing picture: " + texture);
        return s;
    }
    s.width = w / pixelsPerUnit;
    s.height = h / pixelsPerUnit;
    return s;
}

}  // namespace tr
