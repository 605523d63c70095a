#include "platform/driver/AssetsDir.h"

#include <SDL.h>

#include <filesystem>

namespace tr {

namespace fs = std::filesystem;

std::vector<std::string> AssetsDirCandidates(const std::string& programDir, const std::string& sourceAssets,
                                             const std::string& buildDir) {
    std::vector<std::string> out;
    if (programDir.empty()) return out;
    const fs::path dir(programDir);
    out.push_back((dir / "assets").string());
    out.push_back((dir.parent_path() / "share" / "tidyrooms" / "assets").string());
    // Only a program still in the folder it was built in may use the source tree: an installed one never.
    std::error_code ec;
    if (!sourceAssets.empty() && !buildDir.empty() && fs::equivalent(dir, buildDir, ec))
        out.push_back(sourceAssets);
    return out;
}

std::string FindAssetsDir(const std::vector<std::string>& candidates) {
    std::error_code ec;
    // The error code overload makes a folder that cannot be examined count as absent instead of
    // throwing.
    for (const std::string& c : candidates)
        if (fs::is_directory(fs::path(c) / "ui", ec) && fs::is_directory(fs::path(c) / "rooms", ec)) return c;
    return "";
}

std::string ProgramDir() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string dir(base);
    // SDL hands the string over to the caller, so it is copied first and then freed.
    SDL_free(base);
    // SDL ends the folder with a separator; the candidates add their own.
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace tr
