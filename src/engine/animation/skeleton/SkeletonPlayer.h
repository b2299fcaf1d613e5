#pragma once

#include "engine/animation/skeleton/SkeletonData.h"

#include <array>
#include <functional>

namespace engine {

/// How an animation is played.
struct Playback {
    bool loop = false;
    std::size_t track = 0; ///< A higher track overrides the lower ones in whatever it has keys for.
    Seconds fade{};        ///< How long the bones take to come over from the pose they were in.
    double speed = 1;
    std::function<void()> onComplete; ///< After every pass; not when the animation is cut short.
};

/// Plays a skeleton's animations and tells which pictures to draw where. A name that the skeleton does not have is
/// logged as an error and changes nothing.
class SkeletonPlayer {
public:
    static constexpr std::size_t kTracks = 4;

    /// One picture to draw: the untrimmed frame fills `rect`, which `transform` takes to the skeleton's space.
    struct Piece {
        std::size_t frame = 0; ///< Among the data's `frames`.
        Rect rect;
        Transform transform;
        Color color;
        bool additive = false;
    };

    explicit SkeletonPlayer(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    /// Replaces what the track plays and has queued. An animation that does not loop stays in its last pose.
    void setAnimation(std::string_view name, Playback playback = {});
    /// Plays after the track's other animations; a loop gives way at the end of its pass.
    void addAnimation(std::string_view name, Playback playback = {});
    void clearTrack(std::size_t track);
    /// Jumps to a time in the track's animation, passing over the events before it.
    void seek(Seconds time, std::size_t track = 0);
    void setSkin(std::string_view name);
    /// 0 freezes the figure.
    void setTimeScale(double scale) { timeScale_ = scale; }

    /// Listeners are called at the end of `update`. They may change what is played, but not destroy the player.
    void onEvent(std::function<void(const std::string& event)> listener) { onEvent_ = std::move(listener); }
    void onComplete(std::function<void(const std::string& animation)> listener) { onComplete_ = std::move(listener); }

    void update(Seconds elapsed);

    bool hasAnimation(std::string_view name) const { return data_->findAnimation(name) != nullptr; }
    Seconds duration(std::string_view animation) const;
    std::optional<Seconds> eventTime(std::string_view animation, std::string_view event) const;
    /// Empty when the track has none.
    std::string_view animation(std::size_t track = 0) const;
    /// Whether the track has nothing left to play.
    bool finished(std::size_t track = 0) const;

    /// From back to front; valid until the player next changes.
    std::span<const Piece> pieces() const;
    /// The upright rectangle around all that is drawn.
    Rect bounds() const;
    /// From the bone's space to the skeleton's; its `origin` is where the bone is.
    Transform boneTransform(std::string_view name) const;

private:
    struct Entry {
        const SkeletonAnimation* animation = nullptr;
        Playback playback;
    };
    struct Track {
        Entry current;
        std::vector<Entry> queue;
        Seconds time{};
        std::size_t nextEvent = 0;
        bool finished = true;
        Seconds faded{};
        std::vector<std::optional<BonePose>> fadeFrom; ///< By bone; nothing for those the change leaves alone.
    };
    /// What a listener is yet to hear: an event, or else that `animation` has completed.
    struct Notice {
        const SkeletonAnimation* animation = nullptr;
        const SkeletonAnimation::Event* event = nullptr;
        std::function<void()> onComplete;
    };

    const SkeletonAnimation* require(std::string_view animation) const;
    void start(Track& track, Entry entry);
    void advance(Track& track, Seconds elapsed);
    void notify();
    void pose() const;
    void collectPieces() const;

    std::shared_ptr<const SkeletonData> data_;
    const SkeletonData::Skin* skin_;
    std::array<Track, kTracks> tracks_;
    double timeScale_ = 1;
    std::vector<Notice> notices_;
    std::function<void(const std::string&)> onEvent_;
    std::function<void(const std::string&)> onComplete_;

    // The pose is worked out only when it is asked for, so a figure that nobody draws costs next to nothing.
    mutable bool posed_ = false;
    mutable std::vector<BonePose> bones_;
    mutable std::vector<SlotPose> slots_;
    mutable std::vector<Transform> transforms_;
    mutable std::vector<std::size_t> drawOrder_;
    mutable std::vector<Piece> pieces_;
};

} // namespace engine
