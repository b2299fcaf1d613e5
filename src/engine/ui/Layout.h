#pragma once

#include "engine/animation/Timeline.h"

namespace engine {

/// The tree of named nodes that a layout file describes (docs/formats.md), with its timeline. It is as large as the
/// screen unless the file gives it a size.
class Layout : public Node {
public:
    enum class Repeat { Once, Loop };

    /// Throws `Error`, naming the file, when it is missing or damaged.
    explicit Layout(std::string_view file);
    /// Starts decoding in the background the pictures that the layout's nodes will read, for a layout that is sure to
    /// be made soon. Throws as the constructor does.
    static void prefetch(std::string_view file);

    /// The picture files that building the layout of `file` reads: its pictures' files and its figures' sheets, each
    /// once. Throws `Error`, naming the file, when it is missing or damaged.
    static std::vector<std::string> picturesOf(std::string_view file);

    /// Plays the frames `from` to `to` of the timeline, in place of whatever was playing.
    void play(int from, int to, Repeat repeat = Repeat::Once);
    /// Shows one frame, and stays there.
    void showFrame(int frame);
    /// The frame of the timeline's last key.
    int lastFrame() const { return timeline_.lastFrame(); }

private:
    Timeline timeline_;
    Scheduled playing_;
};

} // namespace engine
