#include "app/common/Screens.h"
#include "app/layers/battle/PauseLayer.h"
#include "native/battle/BattleNode.h"
#include "native/rules/Ids.h"
#include "playtest/Screens.h"
#include "playtest/Target.h"

namespace playtest {
namespace {

using namespace engine;
using namespace tarnvale;

constexpr int kOverTheHud = 1001;
constexpr int kInTheHud = 1000;

/// The level of a task's id, "RW" and then three digits.
int levelOfTask(const std::string& taskId) {
    if (taskId.size() != 8 || !taskId.starts_with("RW"))
        throw Error("\"{}\" is no task's id, like RW002001", taskId);
    return std::stoi(taskId.substr(2, 3));
}

/// A battle of the level, or of the duel's first stage, standing still on automatic play as the backdrop of an
/// overlay.
BattleNode& stillBattle(Session& session, std::optional<LevelsMap> level) {
    Words preview(level ? std::vector{std::to_string(level->number()), std::to_string(level->getHardLevel())}
                        : std::vector<std::string>{"1"});
    battleViewers().at(level ? "BattlePreview" : "DuelPreview")(session, preview);
    session.frame();
    auto* battle = dynamic_cast<BattleNode*>(findTarget(level ? "DCombatManagerNode" : "DChallengeManagerNode"));
    if (!battle)
        throw Error("the battle did not start");
    battle->pauseCombat();
    session.backdropReady();
    return *battle;
}

/// Stands in for the battle's controller, which is not in this driver: it resumes the battle beneath.
class PreviewControl : public Node, public CombatControl {
public:
    PreviewControl(BattleNode& battle, std::optional<LevelsMap> level) : battle_(&battle), level_(level) {}

    void resumeCombat() override {
        if (battle_)
            battle_->resumeCombat();
    }
    std::optional<LevelsMap> storyLevel() const override { return level_; }

private:
    Handle<BattleNode> battle_;
    std::optional<LevelsMap> level_;
};

// open StoryLayer [TASK [begin|finish]]
void openStory(Session& session, Words& words) {
    const std::string taskId = words.empty() ? "RW004002" : words.text();
    const std::string phase = words.empty() ? "finish" : words.text();
    if (phase != "begin" && phase != "finish")
        throw Error("a dialogue is held at the begin or the finish of its task");
    stillBattle(session, LevelsMap(levelOfTask(taskId), 1));
    addScreen(runningScene(), kStoryLayer,
              {.taskId = taskId, .phase = phase == "begin" ? StoryPhase::begin : StoryPhase::finish})
        ->setZ(kOverTheHud);
}

// open PauseLayer [LEVEL [DIFFICULTY]], or open PauseLayer duel
void openPause(Session& session, Words& words) {
    const bool duel = !words.empty() && !words.nextIsNumber() && words.text() == "duel";
    std::optional<LevelsMap> level;
    if (!duel) {
        const int number = words.empty() ? 12 : words.integer();
        level.emplace(number, words.empty() ? 1 : words.integer());
    }
    BattleNode& battle = stillBattle(session, level);
    const auto control = runningScene().add<PreviewControl>(battle, level);
    const auto pause = addScreen(runningScene(), kPauseLayer, duel ? std::optional(1) : std::nullopt);
    pause->setZ(kInTheHud);
    pause.as<PauseLayer>()->setCallback(control);
}

} // namespace

Commands battleOverlays() {
    return {{"StoryLayer", openStory}, {"PauseLayer", openPause}};
}

} // namespace playtest
