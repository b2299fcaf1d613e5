/*
 * Ties three diary screens to their keys, so that other code can ask the registry for them without
 * including their headers.
 */
#include "app/layers/diary/DiaryScreens.h"

#include "app/common/Screens.h"
#include "app/layers/diary/Diary4Layer.h"
#include "app/layers/diary/Diary6Layer.h"
#include "app/layers/diary/DiaryLayer.h"

namespace tarnvale {

void registerDiaryScreens(ScreenRegistry& screens) {
    screens.add<DiaryLayer>(kDiaryLayer);
    screens.add<Diary4Layer>(kDiary4Layer);
    screens.add<Diary6Layer>(kDiary6Layer);
}

} // namespace tarnvale
