#include "app/views/LoadingScene.h"

#include "app/common/Figures.h"
#include "app/configs/GameTables.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "native/rules/Ids.h"

namespace tarnvale {
namespace {

constexpr int kTipsShown = 17;
constexpr std::string_view kSheet = "resources/UI/UI_loading";
constexpr std::string_view kBackground = "resources/UI/loading_night.png";
constexpr float kFigureScale = 0.8f;

/// One of the hero's attacks, and what goes with it.
struct Blow {
    std::string_view attack;
    std::string_view attackEffect;
    std::string_view hitEffect;
    std::string_view hitAnimation;
};

constexpr Blow kBlows[] = {
    {"atk2", "tx/2/hero-texiao_2", "hurt/1/hurt", "xiahoudun_attack_hurt"},
    {"atk4", "tx/4/hero-texiao_4", "hurt/atk4/hero_atk4_hurt", "hero_atk4_hurt"},
    {"atk5", "tx/5/hero-texiao_5", "hurt/atk5/hero_atk5_hurt", "hero_atk5_hurt"},
};

void addEffect(Node& figure, std::string_view effectName, std::string_view animation) {
    const auto effect = figure.addChild(createFigure(effectName));
    effect->setScale(kFigureScale);
    effect->setAnimation(animation, {.loop = true, .track = 1});
}

} // namespace

LoadingScene::LoadingScene(const LoadingParams& params) : ViewBase(RESOURCE_FILENAME) {
    setParams(params);
}

void LoadingScene::setParams(const LoadingParams& params) {
    params_ = params;
    after(params.time, [this] {
        step = true;
        if (isLoadRes)
            loadingOk();
    });
}

void LoadingScene::onCreate() {
    getResourceNode()->play(0, 50, Layout::Repeat::Loop);
    require<Label>("text")->setText(tables().loadingText.row(dice().between(1, kTipsShown)));
    drainBossLife();
    stageFight();
}

void LoadingScene::onEnter() {
    loadingRes();
}

// Its own pictures are not wanted again until the next loading screen, which reads them anew: the scene that it hands
// over to releases what it leaves. Its sprites hold them until the end of this frame.
void LoadingScene::onExit() {
    if (!handedOver_)
        return;
    Director::current().backstage().after(0s, [] {
        SpriteFrameCache::current().removeSheet(fmt::format("{}.plist", kSheet));
        for (const std::string& picture : {fmt::format("{}.png", kSheet), std::string(kBackground)})
            TextureCache::current().forget(picture);
    });
}

// The bar is part of the show: it runs on time alone.
void LoadingScene::drainBossLife() {
    lifeTimer_ = every(0.02s, [this, bar = require<ProgressBar>("hpbar/hp"), percent = 100.f]() mutable {
        bar->setPercent(percent);
        if ((percent -= 2) <= 0)
            lifeTimer_.cancel();
    });
}

void LoadingScene::stageFight() {
    const Blow& blow = dice().pick(kBlows);

    const auto boss = require("boss")->addChild(spineCreateFunc("GW044"));
    boss->setScale({-kFigureScale, kFigureScale});
    boss->setAnimation("hit", {.loop = true});
    addEffect(*boss, blow.hitEffect, blow.hitAnimation);

    const auto hero = require("hero")->addChild(createHero({HeroLook::Model::Armoured, 2}));
    hero->setScale(kFigureScale);
    hero->setAnimation(blow.attack, {.loop = true});
    addEffect(*hero, blow.attackEffect, blow.attack);
}

void LoadingScene::loadingRes() {
    isLoadRes = true;
    if (!params_.scene)
        return;

    auto preloader = std::make_unique<ResAsyncManager>([this](int percent) { callbackResource(percent); });
    if (const auto level = params_.param) {
        for (const std::string& sheet : tables().mapResList.row(std::min(*level, kLevelCount)))
            preloader->addResource("resources/UI/" + sheet, kResType::KRESTYPE_TPS, PixelFormat::RGBA8888);
        for (const std::string& texture : player().getLevelsMonsterResPath(levelIdOf(*level)))
            preloader->addResource(texture, kResType::KRESTYPE_PNG);
    }
    for (const auto& [sceneName, rows] : tables().sceneRes)
        if (params_.scene->path.ends_with(sceneName))
            for (const PreloadRow& row : rows)
                preloader->addResource(row.name, row.resType);

    if (preloader->start()) {
        isLoadRes = false;
        resManager_ = std::move(preloader);
    }
}

void LoadingScene::callbackResource(int percent) {
    isLoadRes = percent == 100;
    if (isLoadRes && step)
        loadingOk();
}

void LoadingScene::loadingOk() {
    sendEvent(Observer::loginLayer_barrageEnd);
    auto target = params_.scene ? makeScreen(*params_.scene) : nullptr;
    if (!target)
        return;
    handedOver_ = true;
    if (params_.param)
        target->setMapId(*params_.param);
    if (params_.selectDiff)
        target->setSelectDiff(*params_.selectDiff);
    target->resManager = std::move(resManager_);
    target->isOpenSpecial_ = params_.isOpenSpecial_;
    Director::current().replaceSceneWith(std::move(target));
}

} // namespace tarnvale
