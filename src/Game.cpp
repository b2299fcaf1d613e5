#include "Game.h"

#include "app/common/SaveNotice.h"

namespace tarnvale {
namespace {

EngineSettings engineSettings(const Game::Options& options) {
    return {.title = "Tarnvale",
            .designSize = config::kDesignSize,
            .narrowest = config::kNarrowestWidth,
            .widest = config::kWidestWidth,
            .roots = {options.saveFolder / "content", programFolder()},
            .searchPaths = {"src/", "res/"},
            .fontFile = "resources/fonts/label.ttf",
            .simulation = options.simulation};
}

} // namespace

Game::Game(const Options& options) : engine_(engineSettings(options)) {
    try {
        native_.emplace(NativeSettings{.saveFolder = options.saveFolder,
                                       .platform = options.platform,
                                       .version = options.version,
                                       .phone = options.phone});
    } catch (const SaveError& failure) {
        log::warning("the save cannot be used: {}", failure.what());
        saveTrouble_ = failure.trouble();
        return;
    }
    app_.emplace();
}

// The nodes go first, while everything that they use is still there.
Game::~Game() {
    Director::current().shutDown();
}

void Game::step(Seconds elapsed) {
    engine_.step(elapsed);
    if (native_)
        native_->endFrame();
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
