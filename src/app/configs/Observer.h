#pragma once

namespace tarnvale {

/// The events that screens send each other through `ObserverLayer`. Each sender says what it sends with them.
enum class Observer {
    // The version check and the content update.
    downLoad_isNeedDownLoad,
    downLoad_success,
    downLoad_start,
    downLoad_percent,
    downLoad_reset,
    downLoad_noNetWork,

    // A typewriter line is complete.
    clipText_finish,

    // The battle's dialogue and its battlefield.
    startStory,
    endStory,
    convertStory,
    delStory,
    storyAccelerate,
    story_changeIphonFinish,
    story_icon,
    mapObstacleCreateAndRect,
    mapAttackObstacle,
    combat_shakeScreen,
    levels_Obstacle_drop,

    // The opening story.
    loginLayer_actOneFinish,
    loginLayer_barrageEnd,
    loginLayer_cartoonEnd,
    loginLayer_actFourFinish,
    loginLayer_actFiveFinish,

    // The generals screen.
    greatSoldier_search,
    greatSoldier_purchase,
    greatSoldier_cancelWork,
    greatSoldier_isOpen_1,
    greatSoldier_isOpen_2,
    greatSoldier_createSprite_Begin,
    greatSoldier_createSprite_Move,
    greatSoldier_createSprite_End,
    greatSoldier_createSprite_Cancel,
    greatSoldier_shortCoins,
    greatSoldier_updateResTitle,
    greatSoldier_btnEvent,
    greatSoldier_okBuy,

    // The trials.
    trails_fall,
    trails_killOneAnimal,
    trails_loseOneAnimal,
    trails_amulet,
    trails_blood,
    trails_bubble,
    trails_GameOver,
    trails_nowBuy,
    trails_close,
    trails_exchangeEnd,
};

} // namespace tarnvale
