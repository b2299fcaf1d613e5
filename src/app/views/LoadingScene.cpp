#include "app/views/LoadingScene.h"

#include "app/common/Figures.h"
#include "app/configs/GameTables.h"
#include "app/configs/ParticleFiles.h"
#include "app/layers/battle/ChallengeLayer.h"
#include "app/layers/battle/CombatUiLayer.h"
#include "app/layers/battle/MapScene.h"
#include "app/views/GameMainScene.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "native/battle/BattleNode.h"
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

void addPicturesOf(std::string_view layout, std::vector<std::string>& pictures) {
    std::ranges::copy(Layout::picturesOf(layout), std::back_inserter(pictures));
}

void addWeatherOf(std::span<const std::string_view> weather, std::vector<std::string>& pictures) {
    for (const std::string_view file : weather)
        std::ranges::copy(ParticleEffect::picturesOf(file), std::back_inserter(pictures));
}

/// What the scene that follows reads as it is built, beyond what the tables preload: the pictures that it shows as
/// they are, and the figures of its battle, whose sheets it copies onto shared pages.
struct Ahead {
    std::vector<std::string> pictures;
    std::vector<std::string> figures;
};

Ahead readingAhead(std::string_view scene, std::optional<int> level) {
    Ahead ahead;
    if (scene == kGameMainScene.path) {
        addPicturesOf(GameMainScene::RESOURCE_FILENAME, ahead.pictures);
        addWeatherOf(KPARTICLE_WNUM, ahead.pictures);
        return ahead;
    }
    if (scene != kCombatScene.path && scene != kChallengeScene.path)
        return ahead;
    if (scene == kCombatScene.path) {
        addPicturesOf(mapLayoutOf(level.value_or(1)), ahead.pictures);
        addWeatherOf(kBattleWeather, ahead.pictures);
    }
    addPicturesOf(CombatUiLayer::RESOURCE_FILENAME, ahead.pictures);
    if (scene == kChallengeScene.path) {
        std::ranges::copy(ChallengeLayer::picturesAhead(), std::back_inserter(ahead.pictures));
        ahead.figures = ChallengeLayer::figuresAhead();
    } else {
        ahead.figures = BattleNode::effectsAhead();
    }
    ahead.figures.push_back(BattleController::heroModelNow());
    for (const std::string_view picture : BattleNode::picturesShown())
        if (auto file = SpriteFrameCache::current().fileOf(picture))
            ahead.pictures.push_back(*std::move(file));
    return ahead;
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
        readAhead();
    }
}

// They are decoded on threads of their own while the fight plays, and the scene then finds them ready. What it does
// not take is let go with the rest when it is released. Whatever cannot be read is left for the scene to report.
void LoadingScene::readAhead() {
    try {
        Ahead ahead = readingAhead(params_.scene->path, params_.param);
        for (const std::string& picture : ahead.pictures)
            TextureCache::current().prefetch(picture);
        for (const std::string& figure : ahead.figures)
            TextureCache::current().prefetch(figure + ".png", TextureCache::Use::Copying);
        // Their sheets are among what the tables preload.
        if (params_.scene->path == kCombatScene.path && params_.param)
            std::ranges::copy(player().getLevelsMonsterResPath(levelIdOf(*params_.param)),
                              std::back_inserter(ahead.figures));
        for (std::string& picture : ahead.pictures)
            picturesAhead_.emplace_back(std::move(picture), std::nullopt);
        // The camp's background is kept as an opaque picture.
        if (params_.scene->path == kGameMainScene.path) {
            TextureCache::current().prefetch(kHubBackground);
            picturesAhead_.emplace_back(kHubBackground, PixelFormat::RGB565);
        }
        figuresAhead_ = std::move(ahead.figures);
    } catch (const Error&) {
    }
}

// Once the preloaded pictures are in, a battle's figures are read one a frame, gathered on shared pages as the battle
// would gather them, and the pictures read ahead are made textures. All of them then go to the graphics card a few a
// frame, so that the scene's first drawing does not have to send them.
void LoadingScene::finishAhead() {
    if (!resManager_)
        return;
    if (!figuresAhead_.empty())
        resManager_->gatherSheets();
    readingAhead_ = everyFrame([this](Seconds) {
        if (!resManager_)
            return readingAhead_.cancel();
        if (!figuresAhead_.empty()) {
            resManager_->keep(Skeleton::readAhead(figuresAhead_.back()));
            figuresAhead_.pop_back();
        } else if (!picturesAhead_.empty()) {
            const auto& [picture, format] = picturesAhead_.back();
            TextureCache& textures = TextureCache::current();
            if (auto texture = textures.load(picture, format.value_or(textures.defaultFormat()))) {
                textures.sendAhead(texture);
                resManager_->keep(std::move(texture));
            }
            picturesAhead_.pop_back();
        } else {
            resManager_->sendAhead();
            readingAhead_.cancel();
        }
    });
}

void LoadingScene::callbackResource(int percent) {
    isLoadRes = percent == 100;
    if (isLoadRes)
        finishAhead();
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
