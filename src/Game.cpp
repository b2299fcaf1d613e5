#include "Game.h"

#include "SaveNotice.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"

namespace tarnvale {
namespace {

using namespace engine;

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

/// A seal on a sheet of paper, which counts how often it has been pressed.
class SealScene : public Layer {
public:
    SealScene() : Layer(Color::hex(0xf5eddb)) {
        DDbManager::getShareInstance().updateDB();
        const auto seal = add<Button>();
        seal->setName("seal");
        seal->setContentSize({220, 220});
        seal->setPosition(contentSize().centre());
        seal->setFill(Color::hex(0xd23a30));
        seal->title().setFontSize(96);
        seal->title().setText("三国");
        seal->onClick([this, seal] {
            log::info("the seal has been pressed {} times", ++presses_);
            seal->title().setText(std::to_string(presses_));
            seal->run(act::rotateBy(0.5s, 360, Ease::BackOut));
        });
    }

private:
    int presses_ = 0;
};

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
    Director::current().replaceSceneWith(create<SealScene>());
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
