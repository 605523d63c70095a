// How a video of the second network ended.
#pragma once

namespace tr {

enum class ShowResult { Failed, Skipped, Finished };

inline const char* ShowResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            return "Finished";
    }
    return "Failed";
}

}  // namespace tr
