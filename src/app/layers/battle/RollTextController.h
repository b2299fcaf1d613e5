#pragma once

#include "app/common/ClipTextObj.h"
#include "app/configs/Story.h"

namespace tarnvale {

/// What fast-forward asks of the dialogue: how fast the text is uncovered, in units a second, and how long each line
/// then stays.
struct StorySpeed {
    float speed = 0;
    float wait = 0;
};

/// The text of a battle's dialogue: it types each line out piece by piece, waits, and asks its page for the next
/// line, or for the end. The page tells it where the bubble or the phone stands.
class RollTextController : public Node, public ObserverLayer {
public:
    static constexpr float kFontSize = 26;
    static constexpr float kPhoneWidth = 286;
    static constexpr float kUsualSpeed = 400;

    RollTextController(StoryCue cue, Table<StoryLine> lines);

    /// Ends the line being shown, or starts the first.
    void End();
    void ListenEvent(Observer id, const std::any& payload) override;

    /// The line being shown, from 1; 0 before the first.
    int currentLine() const { return current_; }

private:
    const StoryLine& line() const { return lines_.row(current_); }

    void Start();
    void setSpeed(const StorySpeed& speed);
    void InsertText(Vec2 bubble);
    void EndIcon(Vec2 bubble);
    void waitThenNext(float limitTime);
    void nextLine();

    StoryCue cue_;
    Table<StoryLine> lines_;
    std::vector<std::vector<std::string>> pieces_; ///< Of each line, cut to the width of its bubble or phone.
    int current_ = 0;
    int piece_ = 1;
    std::vector<Handle<ClipTextObj>> shown_;
    Handle<Sprite> icon_;
    float speed_ = kUsualSpeed;
    std::optional<float> wait_; ///< Once fast-forward is pressed, in place of every line's own.
};

} // namespace tarnvale
