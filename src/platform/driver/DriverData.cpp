// The driver's checks before a run: which assets folder it uses and the game's data read from it.
#include "platform/driver/AssetsDir.h"
#include "platform/driver/HeadlessDriver.h"

namespace tr {

std::string Driver::AssetsFolder(std::string* error) const {
    if (!m_opt.assetsDir.empty()) return m_opt.assetsDir;
    const auto tried = AssetsDirCandidates(ProgramDir(), TR_ASSETS_DIR, TR_BUILD_DIR);
    std::string found = FindAssetsDir(tried);
    if (found.empty()) {
        std::string list;
        for (const auto& t : tried) list += (list.empty() ? "" : ", ") + t;
        *error = "cannot find the game's assets (looked in " + list + "); give --assets DIR";
    }
    return found;
}

bool Driver::LoadData(const std::string& assetsDir, std::string* error) {
    if (m_dataFrom == assetsDir || !m_hooks.loadData) return true;
    if (!m_hooks.loadData(assetsDir, &m_hooks.roomCount, error)) return false;
    m_dataFrom = assetsDir;
    return true;
}

bool Driver::CheckBeforeStart(std::string* error) {
    // Bad game data stops the run before anything starts, as a bad option does; a missing assets folder is
    // the option check's to name.
    if (m_opt.assetsDir.empty() || !FindAssetsDir({m_opt.assetsDir}).empty()) {
        std::string notFound;
        const std::string assets = AssetsFolder(&notFound);
        if (!assets.empty() && !LoadData(assets, error)) return false;
    }
    return CheckOptionPaths(m_opt, m_hooks, error);
}

}  // namespace tr
