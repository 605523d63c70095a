// Where the game's assets are: the --assets folder if one is given, else next to the program (a build
// folder or an unpacked tree: <dir>/assets), else where an install puts them (<prefix>/share/tidyrooms/assets
// beside <prefix>/bin or <prefix>/games), else, for a program still in its build folder, the source tree it
// was built from (while developing). An installed program never looks in the build or source tree.
#pragma once

#include <string>
#include <vector>

namespace tr {

// The folders tried, in order, for a program in programDir; the source tree's assets come last, and only
// when programDir is buildDir (the folder the program was built in).
std::vector<std::string> AssetsDirCandidates(const std::string& programDir, const std::string& sourceAssets,
                                             const std::string& buildDir);
// The first candidate that holds the game's assets (a folder with ui/ and rooms/ in it); "" when none does.
std::string FindAssetsDir(const std::vector<std::string>& candidates);
// The folder of the running program ("" when the system cannot tell).
std::string ProgramDir();

}  // namespace tr
