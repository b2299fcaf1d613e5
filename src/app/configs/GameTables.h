#pragma once

#include "app/configs/Guide.h"
#include "app/configs/Preload.h"
#include "app/configs/Raffle.h"
#include "engine/system/Service.h"
#include "native/rules/Table.h"

namespace tarnvale {

/// The tables under "tables/app/" that several features read. A table that only one feature reads is that feature's.
struct AppContent {
    Guide guide;

    // Loading.
    Table<std::string> loadingText;
    std::map<std::string, std::vector<PreloadRow>> sceneRes; ///< By the scene's class name.

    // The battlefields, by level number.
    Table<int> MapSort;
    Table<std::vector<std::string>> mapResList; ///< The names of the sheets.

    /// The skeletons, under `spineRootPath`, of the ids for which the native layer names none.
    std::map<std::string, std::string, std::less<>> convertIDToSpine;

    // The treasure draws.
    Table<RaffleRow> raffleList;
    Table<RaffleRow> raffleAdvList;

    /// Reads every table through `Files`. Throws `engine::Error`, naming the file.
    static AppContent read();
};

/// The running game's `AppContent`.
class GameTables : public engine::Service<GameTables>, public AppContent {
public:
    GameTables() : AppContent(read()) {}
};

inline const AppContent& tables() {
    return GameTables::current();
}

} // namespace tarnvale
