#include "Game.h"

#include "config.h"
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
    Director::current().replaceSceneWith(create<SealScene>());
}

// The nodes go first, while everything that they use is still there.
Game::~Game() {
    Director::current().shutDown();
}

void Game::step(Seconds elapsed) {
    engine_.step(elapsed);
}

} // namespace tarnvale
