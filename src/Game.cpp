#include "Game.h"

#include "app/common/SaveNotice.h"
#include "app/views/WelcomeScene.h"

namespace tarnvale {
namespace {

EngineSettings engineSettings(const Game::Options& options, const InstalledContent& content) {
    return {.title = "Tarnvale",
            .designSize = config::kDesignSize,
            .narrowest = config::kNarrowestWidth,
            .widest = config::kWidestWidth,
            .roots = {content.folder(), programFolder()},
            .searchPaths = {"src/", "res/"},
            .fontFile = "resources/fonts/label.ttf",
            .simulation = options.simulation};
}

} // namespace

Game::Game(const Options& options)
    : nativeSettings_{.saveFolder = options.saveFolder,
                      .platform = options.platform,
                      .version = options.version,
                      .phone = options.phone},
      simulated_(options.simulation.has_value()),
      content_(options.saveFolder, options.version),
      engine_(engineSettings(options, content_)) {
    start(options.updates);
}

void Game::start(const UpdateSettings& updates) {
    try {
        load(updates);
    } catch (const std::exception& failure) {
        if (!content_.discard(failure.what()))
            throw;
        load(updates);
    }
}

void Game::load(const UpdateSettings& updates) {
    app_.reset();
    native_.reset();
    engine_.forgetResources();
    content_.markLoaded();
    try {
        native_.emplace(nativeSettings_);
    } catch (const SaveError& failure) {
        log::warning("the save cannot be used: {}", failure.what());
        saveTrouble_ = failure.trouble();
        return;
    }
    // Only now is it certain that no other game is at work in this folder.
    content_.clearStaging();
    // A stepped game sets up its own state, and would only wait for pictures that it never shows.
    if (!simulated_)
        WelcomeScene::prefetch();
    battleTables_.emplace();
    DDbManager::getShareInstance().setLevelUnits(unitsOfLevel);
    app_.emplace(updates);
}

// The nodes go first, while everything that they use is still there.
Game::~Game() {
    Director::current().shutDown();
}

void Game::step(Seconds elapsed) {
    try {
        engine_.step(elapsed);
    } catch (const std::exception& failure) {
        // A downloaded layout that does not fit the program would end every run in the same place.
        content_.discard(failure.what());
        throw;
    }
    if (native_)
        native_->endFrame();
    if (app_ && app().reloading) {
        start(UpdateSettings{});
        return step(Seconds::zero());
    }
    tellSaveTrouble();
}

bool Game::hasEnded() const {
    return ended_ || (app_ && app().quitting);
}

// A change of scene takes the notice with it, so it is put up again until it is answered.
void Game::tellSaveTrouble() {
    if (!saveTrouble_ && native_)
        saveTrouble_ = native_->takeTrouble();
    if (!saveTrouble_ || saveNotice_)
        return;
    saveNotice_ =
        Director::current().scene().add<SaveNotice>(messageFor(*saveTrouble_), native_ ? "知道了" : "退出", [this] {
            saveTrouble_.reset();
            ended_ = !native_;
        });
}

} // namespace tarnvale
