#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/configs/GameTables.h"
#include "app/layers/modes/TreasureDrawPage.h"
#include "playtest/Screens.h"

namespace playtest {

using namespace tarnvale;

namespace {

/// The hall in a frame, with one of its draw pages on top.
template <class Page>
Command drawPage() {
    return [](Session&, Words&) {
        TitleBgLayer::open(usualHost(), makeScreen(kTreasureAllLayer))->addLayer(create<Page>());
    };
}

} // namespace

Commands modesScreens() {
    return {
        {"PlantsGardenLayer", inFrame(kPlantsGardenLayer)},
        {"TreasureAllLayer", inFrame(kTreasureAllLayer)},
        // As the diary opens it: alone in a scene of its own.
        {"TrialsLayer", [](Session&, Words&) { Director::current().replaceSceneWith(makeScreen(kTrialsLayer)); }},
        {"TreasureLayer", drawPage<TreasureLayer>()},
        {"TreasureAdvLayer", drawPage<TreasureAdvLayer>()},
        // With row numbers of the normal pool, or a sample of each kind of prize.
        {"TreasureResultLayer",
         [](Session&, Words& words) {
             std::vector<RaffleRow> rows;
             while (!words.empty())
                 rows.push_back(tables().raffleList.row(words.integer()));
             if (rows.empty())
                 for (const int number : {52, 35, 22, 9, 61, 14})
                     rows.push_back(tables().raffleList.row(number));
             addScreen(runningScene(), kTreasureResultLayer, rows);
         }},
    };
}

} // namespace playtest
