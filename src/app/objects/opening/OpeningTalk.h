#pragma once

#include "app/common/ClipTextObj.h"
#include "app/objects/opening/NameEntry.h"

#include <map>

namespace tarnvale {

/// The opening's last act: the hero and 小乔 talk, a bubble at a time. Midway the player names the hero, which creates
/// the player's record; after the last bubble it leaves for the hub.
class OpeningTalk : public Layer, public ObserverLayer {
public:
    explicit OpeningTalk(Table<LoginTalkEntry> script = logintalk()) : script_(std::move(script)) {}

    void ListenEvent(Observer id, const std::any& payload) override;

protected:
    void onCreate() override;

private:
    /// A part, ready to be typed out.
    struct Speech {
        std::string monsterId;
        std::vector<std::string> lines;
    };

    struct Index {
        int entry;
        int part;
    };

    static constexpr float fontSize_ = 26;

    void strList();
    Index getIndex() const;
    bool isOver() const { return lineCount_ > talkList_.size(); }
    const LoginTalkPart& runningPart() const;

    void showPart();
    void talkHandle(const LoginTalkPart& part);
    void expressHandle(const LoginTalkPart& part);
    void stagePart(const LoginTalkPart& part);
    void flipX(int percent);
    void createSpine(const std::string& monsterId, int percent);
    void findEdit(const LoginTalkPart& part);
    void insertText(float raise);
    void startNextLine();
    void stop();

    void setSpeed();
    void skip();
    void acceptName(const std::string& name);

    Table<LoginTalkEntry> script_;
    Table<Speech> talkList_;      ///< The parts of all the entries, in order.
    std::vector<int> textSumNum_; ///< How many parts each entry has.
    int lineCount_ = 1;           ///< The running part; during a pause, the next.
    int smallLineCount_ = 0;      ///< The line that is being typed.

    Handle<Node> mainNode_;
    Handle<Sprite> bk_;
    Handle<Sprite> talkBk_;
    Handle<Sprite> expressIcon_;
    float talkIconOriY_ = 0;
    std::vector<Handle<ClipTextObj>> textList_;
    std::map<std::string, Handle<Node>> spineModle;
    std::optional<NameEntry> nameEntry_;

    std::optional<float> speedUpNum_;
    bool accelerate_ = false;
    bool skip_ = false;      ///< A tap has asked to do without the next pause.
    bool stopFlag_ = false;  ///< The pause between two parts is running.
    bool isEditPop_ = false; ///< The part that asks for the name is still being typed.
    std::string insertStr_;  ///< The hero's name, once it has been accepted.
};

} // namespace tarnvale
