#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ObserverLayer.h"
#include "app/layers/battle/RollTextController.h"

#include <map>

namespace tarnvale {

/// The talk that opens or closes a task of a story battle, over the battlefield: the speakers stand at the foot of the
/// screen with a bubble over whoever speaks, or the phone fills the screen, or somebody pulls a face. It cannot be
/// skipped, only hurried; when the last line has been shown it tells its observers `endStory` and goes.
class StoryLayer : public LayerObj, public ObserverLayer {
public:
    static constexpr float kFastSpeed = 2000;

    /// The lines of `GameConfig_Story`.
    explicit StoryLayer(const StoryCue& cue = {.taskId = "RW0003"});
    StoryLayer(StoryCue cue, Table<StoryLine> lines);

    void ListenEvent(Observer id, const std::any& payload) override;
    /// Calls `shown` once, as soon as the hero's own talking figure has come on: at once if it already has.
    void whenTheHeroShows(std::function<void()> shown);

protected:
    void onCreate() override;

private:
    void initNode();
    void freshAll(int lineNumber);
    void seeIphone(bool phone);
    void createSpine(const StoryLine& line);
    void changeDir(float percent);
    void DeleteMe();

    StoryCue cue_;
    Table<StoryLine> lines_;
    Handle<Node> mainNode_;
    Handle<Node> iphoneNode_;
    Handle<Sprite> talkIcon_;
    Vec2 talkIconOri_;
    Handle<Node> spineLayer_;
    std::map<std::string, Handle<Node>> spines_; ///< By `npcId`, for the rest of the dialogue.
    Handle<RollTextController> roller_;
    std::function<void()> heroShown_;
    bool heroOnStage_ = false;
};

} // namespace tarnvale
