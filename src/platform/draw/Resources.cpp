/*
 * Finds picture files in the engine's assets folder, measures them and asks the renderer to get a
 * scene's pictures and labels ready early. LoadSprite goes through SvgSize, which opens each file
 * once and afterwards answers from a shared cache. PrepareScene keeps its picture list in that
 * same cache and reloads it when the assets folder changes. Reset empties both.
 */
#include "platform/draw/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/draw/PictureList.h"
#include "platform/draw/SvgSize.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"

namespace tr {

namespace {
// Read once and kept until the engine shuts down: SVG sizes by full path, and the picture list of one
// assets folder (tests switch folders).
struct Cache {
    std::map<std::string, std::pair<float, float>> sizes;
    std::string listFrom;
    PictureList list;
};
Cache& TheCache() {
    static Cache c;
    return c;
}
}  // namespace

void Resources::Reset() {
    TheCache() = Cache{};
}

std::string Resources::FullPath(const std::string& texture) {
    return Engine::Get().AssetsDir() + "/" + texture;
}

bool Resources::Exists(const std::string& texture) {
    return std::filesystem::exists(FullPath(texture));
}

bool Resources::SvgSize(const std::string& fullPath, float* w, float* h) {
    auto& cache = TheCache().sizes;
    // Only successes are remembered: a file that was missing or had no usable size is tried again
    // on the next call.
    if (auto it = cache.find(fullPath); it != cache.end()) {
        *w = it->second.first;
        *h = it->second.second;
        return true;
    }
    std::ifstream f(fullPath);
    if (!f) return false;
    // Just the first 4096 bytes are read, since the size stands in the root's start tag; that tag
    // has to end within them. A shorter file is trimmed to what was read.
    std::string head(4096, '\0');
    f.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(f.gcount()));
    if (!ParseSvgSize(head, w, h)) return false;
    cache[fullPath] = {*w, *h};
    return true;
}

void Resources::PrepareScene(const std::string& scene, const std::string& variant,
                             const PictureList::Scaled& scaled) {
    Engine& e = Engine::Get();
    if (!e.Backend() || e.Backend()->Headless()) return;  // headless draws only screenshots, when asked
    std::string& loadedFrom = TheCache().listFrom;
    PictureList& list = TheCache().list;
    // The folder is noted before loading, so a list that fails to load is warned about once and
    // not retried for every scene. The old list is emptied first because a failed Load keeps what
    // was there.
    if (loadedFrom != e.AssetsDir()) {
        loadedFrom = e.AssetsDir();
        list = PictureList();
        std::string error;
        if (!list.Load(FullPath(kPictureListFile), &error))
            Log::Warning("no pictures ahead of scenes: " + error);
    }
    // Screen pixels for each reference pixel: 150 pixels per unit against a reference of 100 would
    // give 1.5.
    const float scale = e.PixelsPerUnit() / Canvas::kReferencePixelsPerUnit;
    const std::vector<SpriteDraw> draws =
        list.Draws(PictureList::Key(scene, variant), e.ScreenWidth(), e.ScreenHeight(), scale, scaled);
    if (!draws.empty()) e.Backend()->Renderer().Prefetch(draws);
    const std::vector<TextDraw> texts = list.TextDraws(PictureList::Key(scene, variant), scale);
    if (!texts.empty()) e.Backend()->Renderer().PrefetchTexts(texts);
}

Sprite Resources::LoadSprite(const std::string& texture, float pixelsPerUnit) {
    Sprite s;
    s.texture = texture;
    float w = 0, h = 0;
    if (!SvgSize(FullPath(texture), &w, &h)) {
        Log::Error("missing picture: " + texture);
        return s;
    }
    // A picture 200 pixels wide at 100 pixels per unit becomes 2 units wide.
    s.width = w / pixelsPerUnit;
    s.height = h / pixelsPerUnit;
    return s;
}

}  // namespace tr
