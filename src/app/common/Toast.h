// A short text that appears over the screen and goes by itself.
#pragma once

#include "app/common/Ui.h"

namespace tarnvale {

/// How a toast moves and how long it is shown.
struct ToastPath {
    Vec2 rise{}; ///< How far it moves, over `riseTime`.
    Seconds riseTime{};
    Ease ease = Ease::Linear;
    Seconds life{};     ///< From its appearance until it goes; no shorter than `riseTime`.
    Seconds fadeTime{}; ///< It fades out over the end of its life, this long.
};

/// A toast: black words with a pale edge on a pale paper plate, so that it reads on anything behind it. Toasts shown
/// together stand apart: one that would meet another while both are up takes the next free line below. One that stands
/// where it is put and says again, on a later frame, what such a toast still up says takes its place, so that a tap
/// repeated shows its word once.
class Toast : public Node {
public:
    Toast(std::string_view text, const TextStyle& style, const ToastPath& path);

    Label& label() const { return *label_; }
    /// Before the toast is added.
    void setPath(const ToastPath& path);
    /// Places the toast by that point of its words (by default, by the middle of its plate).
    void anchorWords(Vec2 anchor);
    /// Puts a picture at the left of the words, its centre `centreToWords` from them. The toast is then placed by the
    /// left end of its words. Call it before the toast is added.
    void addIcon(std::string_view picture, float scale, float centreToWords);

    /// Where it will be on the screen `later` from now, before it has gone.
    Rect boundsOnScreenAfter(Seconds later) const;
    /// How long it is still shown.
    Seconds remaining() const { return path_.life - age_; }

protected:
    void onEnter() override;

private:
    void replaceRepeats();
    /// Moves down a line at a time until it stays clear of every other toast that is up, upwards when the bottom of
    /// the screen comes first, and stays where it was put when no line is free.
    void standApart();
    bool meetsAnother(const std::vector<const Toast*>& others) const;
    void fitPlate();

    ToastPath path_;
    Handle<Sprite> plate_;
    Handle<Label> label_;
    Seconds age_{};
};

/// The toasts on the running scene.
std::vector<const Toast*> toastsShown();

} // namespace tarnvale
