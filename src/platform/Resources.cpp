/*
 * Resolves picture names against the engine's asset folder and sizes sprites from the SVG's
 * opening tag, without rendering it. LoadSprite divides that size by pixelsPerUnit: a width of 200
 * at 100 per unit gives 2.
 */
#include "platform/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace tr {

std::string Resources::FullPath(const std::string& texture) { return Engine::Get().AssetsDir() + "/" + texture; }

bool Resources::Exists(const std::string& texture) { return std::filesystem::exists(FullPath(texture)); }

bool Resources::SvgSize(const std::string& fullPath, float* w, float* h) {
    // Only successes are kept: a failed file is read again on the next call, while a known one
    // keeps its first size.
    static std::map<std::string, std::pair<float, float>> cache;
    if (auto it = cache.find(fullPath); it != cache.end()) {
        *w = it->second.first;
        *h = it->second.second;
        return true;
    }
    std::ifstream f(fullPath);
    if (!f) return false;
    // The whole opening tag's width and height must lie within these first 4096 bytes.
    std::string head(4096, '\0');
    f.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(f.gcount()));
    auto svgPos = head.find("<svg");
    if (svgPos == std::string::npos) return false;
    auto end = head.find('>', svgPos);
    std::string tag = head.substr(svgPos, end == std::string::npos ? std::string::npos : end - svgPos);
    std::smatch mw, mh;
    // The leading whitespace keeps "stroke-width" from matching as "width".
    static const std::regex rw(R"(\swidth\s*=\s*"([0-9.]+))"), rh(R"(\sheight\s*=\s*"([0-9.]+))");
    if (!std::regex_search(tag, mw, rw) || !std::regex_search(tag, mh, rh)) return false;
    *w = std::stof(mw[1].str());
    *h = std::stof(mh[1].str());
    cache[fullPath] = {*w, *h};
    return true;
}

Sprite Resources::LoadSprite(const std::string& texture, float pixelsPerUnit) {
    Sprite s;
    s.texture = texture;
    float w = 0, h = 0;
    if (!SvgSize(FullPath(texture), &w, &h)) {
        Log::Error("missing picture: " + texture);
        // The sprite still carries its texture name, but no size was computed.
        return s;
    }
    s.width = w / pixelsPerUnit;
    s.height = h / pixelsPerUnit;
    return s;
}

}  // namespace tr
