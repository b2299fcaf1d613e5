/*
 * Plays skeleton animations on several tracks and works out bone transforms and drawable pieces
 * from them. `update` moves every track on and queues notices of events and completions, which
 * listeners receive only after all tracks have moved. Whatever changes the figure clears `posed_`,
 * and the next call that needs the pose computes it afresh. Tracks are applied in order, so a
 * later one overrides an earlier one wherever both have keys.
 */
#include "engine/animation/skeleton/SkeletonPlayer.h"

#include "engine/system/Log.h"

#include <numeric>
#include <utility>

namespace engine {
namespace {

BonePose blend(const BonePose& from, const BonePose& to, float t) {
    // The short way round, or a figure that has just turned a somersault would unwind it.
    const float turn = std::remainder(to.rotation - from.rotation, 360.0f);
    // From 350 to 10 degrees the turn is 20, not -340, so halfway gives 10 - 20 * 0.5 = 0, which
    // lies between them the short way. At `t` = 1 this is exactly `to`.
    return {mix(from.move, to.move, t), to.rotation - turn * (1 - t), mix(from.scale, to.scale, t)};
}

} // namespace

// The data must not be null and must have at least one skin. The working arrays get their sizes
// here, one entry for each bone or slot.
SkeletonPlayer::SkeletonPlayer(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      skin_(&data_->skins.front()),
      bones_(data_->bones.size()),
      slots_(data_->slots.size()),
      transforms_(bones_.size()),
      drawOrder_(slots_.size()) {
    std::iota(drawOrder_.begin(), drawOrder_.end(), std::size_t{0});
    pieces_.reserve(slots_.size());
}

void SkeletonPlayer::setAnimation(std::string_view name, Playback playback) {
    // An unknown name is logged and leaves the track and its queue as they were.
    if (const SkeletonAnimation* animation = require(name)) {
        Track& track = tracks_.at(playback.track);
        track.queue.clear();
        start(track, {animation, std::move(playback)});
    }
}

void SkeletonPlayer::addAnimation(std::string_view name, Playback playback) {
    Track& track = tracks_.at(playback.track);
    // A finished track no longer advances and would never reach its queue, so the animation starts
    // at once.
    if (track.finished)
        setAnimation(name, std::move(playback));
    else if (const SkeletonAnimation* animation = require(name))
        track.queue.push_back({animation, std::move(playback)});
}

void SkeletonPlayer::clearTrack(std::size_t track) {
    tracks_.at(track) = {};
    posed_ = false;
}

void SkeletonPlayer::seek(Seconds time, std::size_t trackIndex) {
    Track& track = tracks_.at(trackIndex);
    const SkeletonAnimation* animation = track.current.animation;
    if (!animation)
        return;
    // A looping animation wraps: 2.5 s into one of 2 s is 0.5 s. Any other stops at its ends.
    if (track.current.playback.loop)
        time = Seconds(std::fmod(time.count(), animation->duration.count()));
    track.time = std::clamp(time, Seconds{}, animation->duration);
    track.finished = false;
    // Events before the new time are skipped without notice. One exactly at that time is still to
    // come, and is told at the next update.
    track.nextEvent =
        std::size_t(std::ranges::count_if(animation->events, [&](const auto& event) { return event.time < time; }));
    posed_ = false;
}

void SkeletonPlayer::setSkin(std::string_view name) {
    if (const SkeletonData::Skin* skin = data_->findSkin(name))
        skin_ = skin;
    else
        log::error("the skeleton has no skin \"{}\"", name);
    posed_ = false;
}

void SkeletonPlayer::update(Seconds elapsed) {
    for (Track& track : tracks_)
        if (track.current.animation)
            advance(track, std::max(elapsed * timeScale_, Seconds{}));
    // Waiting until every track has moved lets a listener start or clear animations without
    // disturbing the loop above.
    notify();
}

Seconds SkeletonPlayer::duration(std::string_view animation) const {
    const SkeletonAnimation* found = require(animation);
    return found ? found->duration : Seconds{};
}

std::optional<Seconds> SkeletonPlayer::eventTime(std::string_view animation, std::string_view event) const {
    const SkeletonAnimation* found = require(animation);
    return found ? found->eventTime(event) : std::nullopt;
}

std::string_view SkeletonPlayer::animation(std::size_t track) const {
    const SkeletonAnimation* playing = tracks_.at(track).current.animation;
    return playing ? std::string_view(playing->name) : std::string_view();
}

bool SkeletonPlayer::finished(std::size_t track) const {
    return tracks_.at(track).finished;
}

// The span views `pieces_`, which is rebuilt by the first call that needs the pose after a change,
// so it should not be kept across updates.
std::span<const SkeletonPlayer::Piece> SkeletonPlayer::pieces() const {
    pose();
    return pieces_;
}

Rect SkeletonPlayer::bounds() const {
    // Starting from no rectangle, not an empty one, keeps the origin from being counted in. A
    // figure that shows nothing gives an empty rectangle.
    std::optional<Rect> all;
    for (const Piece& piece : pieces()) {
        const Rect one = piece.transform.bounds(piece.rect);
        all = !all ? one
                   : Rect::between({std::min(all->x, one.x), std::min(all->y, one.y)},
                                   {std::max(all->right(), one.right()), std::max(all->top(), one.top())});
    }
    return all.value_or(Rect{});
}

Transform SkeletonPlayer::boneTransform(std::string_view name) const {
    const auto bone = data_->findBone(name);
    if (!bone) {
        log::error("the skeleton has no bone \"{}\"", name);
        return {};
    }
    pose();
    return transforms_[*bone];
}

const SkeletonAnimation* SkeletonPlayer::require(std::string_view animation) const {
    const SkeletonAnimation* found = data_->findAnimation(animation);
    if (!found)
        log::error("the skeleton has no animation \"{}\"", animation);
    return found;
}

void SkeletonPlayer::start(Track& track, Entry entry) {
    // Fading from a snapshot keeps the figure smooth even when one fade interrupts another.
    if (entry.playback.fade > Seconds{}) {
        // Brings `bones_` up to what the figure shows now, while the track still holds the
        // outgoing animation.
        pose();
        // Once the last fade is over its snapshot is dropped, and `resize` then leaves every bone
        // without one. During a fade, the bones still under way stay in and are taken again from
        // the present pose.
        if (track.faded >= track.current.playback.fade)
            track.fadeFrom.clear();
        track.fadeFrom.resize(bones_.size());
        for (std::size_t bone = 0; bone < bones_.size(); ++bone)
            if (track.fadeFrom[bone])
                track.fadeFrom[bone] = bones_[bone];
        // Only bones that the old or the new animation has keys for join the fade; the others are
        // left to the remaining tracks.
        for (const SkeletonAnimation* animation : {track.current.animation, entry.animation})
            if (animation)
                for (const auto& keys : animation->bones)
                    track.fadeFrom[keys.bone] = bones_[keys.bone];
    }
    track.current = std::move(entry);
    track.time = track.faded = {};
    track.nextEvent = 0;
    track.finished = false;
    posed_ = false;
}

void SkeletonPlayer::advance(Track& track, Seconds elapsed) {
    track.faded += elapsed;
    posed_ = false;
    // One step may pass several ends. A loop of 1 s at speed 2, standing at 0.8 with 0.4 s
    // elapsed, reaches 1.6; the 0.6 over is 0.3 s of real time, which carries the next round to
    // 0.6.
    while (!track.finished) {
        const SkeletonAnimation& animation = *track.current.animation;
        const Playback& playback = track.current.playback;
        // A speed of 0 or less freezes the animation, although its fade still runs on.
        if (!(playback.speed > 0))
            return;
        track.time += elapsed * playback.speed;
        // `nextEvent` remembers how far the events have been told, so each comes once a round,
        // including one exactly at the end.
        while (track.nextEvent < animation.events.size() && animation.events[track.nextEvent].time <= track.time)
            notices_.push_back({&animation, &animation.events[track.nextEvent++]});
        if (track.time < animation.duration)
            return;

        // A notice without an event stands for a completion. It is queued before `start` replaces
        // the entry that `playback` refers to, and takes a copy of the callback because a loop
        // completes again.
        notices_.push_back({&animation, nullptr, playback.onComplete});
        // The excess is turned back into real time, so that a queued animation can apply its own
        // speed to it.
        elapsed = (track.time - animation.duration) / playback.speed;
        // A fade into the next animation takes its snapshot in `start`, and should find the final
        // pose there, not one beyond the end.
        track.time = animation.duration;
        // The queue comes before looping, so a looping animation gives way at the end of its
        // current round.
        if (!track.queue.empty()) {
            start(track, std::move(track.queue.front()));
            track.queue.erase(track.queue.begin());
            // `start` has set this to zero, but the time left over already belongs to the new
            // fade.
            track.faded = elapsed;
        } else if (playback.loop) {
            track.time = {};
            track.nextEvent = 0;
        } else {
            track.finished = true;
        }
    }
}

void SkeletonPlayer::notify() {
    // Listeners are called through copies, since one may replace itself.
    const auto tell = [](auto listener, const auto&... what) {
        if (listener)
            listener(what...);
    };
    // A listener may add notices while they are delivered.
    for (std::size_t index = 0; index < notices_.size(); ++index) { // NOLINT(modernize-loop-convert)
        // The emptied notice has neither event nor animation. If a listener calls `update`, the
        // inner round passes over it and nothing is told twice.
        Notice notice = std::exchange(notices_[index], {});
        if (notice.event) {
            tell(onEvent_, notice.event->name);
        } else if (notice.animation) {
            tell(std::move(notice.onComplete));
            tell(onComplete_, notice.animation->name);
        }
    }
    notices_.clear();
}

void SkeletonPlayer::pose() const {
    if (std::exchange(posed_, true))
        return;
    // Animations write only what they have keys for, so without this reset, values from the last
    // pose would linger.
    std::ranges::fill(bones_, BonePose{});
    std::ranges::transform(data_->slots, slots_.begin(), &SkeletonData::Slot::rest);
    for (const Track& track : tracks_) {
        if (!track.current.animation)
            continue;
        track.current.animation->apply(track.time, bones_, slots_);
        // The fade is applied before later tracks, which can still override it. Being above
        // `faded`, it is also above 0, so the division holds and the share stays below 1.
        if (const Seconds fade = track.current.playback.fade; track.faded < fade)
            for (std::size_t bone = 0; bone < bones_.size(); ++bone)
                if (const auto& from = track.fadeFrom[bone])
                    bones_[bone] = blend(*from, bones_[bone], float(track.faded / fade));
    }

    for (std::size_t index = 0; index < bones_.size(); ++index) {
        const SkeletonData::Bone& rest = data_->bones[index];
        const BonePose& bone = bones_[index];
        const auto local =
            Transform::of(rest.position + bone.move, rest.rotation + bone.rotation, rest.scale * bone.scale);
        // Parents come earlier in the list, so theirs is already computed in this same pass.
        transforms_[index] = rest.parent ? transforms_[*rest.parent] * local : local;
    }
    collectPieces();
}

void SkeletonPlayer::collectPieces() const {
    // The sort is not stable, so the slot's index settles ties. With three slots at 0, 1 and 2,
    // giving the last an order of 0.5 draws it second.
    std::ranges::sort(drawOrder_, {}, [this](std::size_t slot) { return std::pair(slots_[slot].order, slot); });
    pieces_.clear();
    for (const std::size_t index : drawOrder_) {
        const SlotPose& shown = slots_[index];
        // An empty slot has to be skipped before its -1 is used as an index below.
        if (shown.attachment == SlotPose::kNothing || shown.color.a == 0)
            continue;
        const SkeletonData::Slot& slot = data_->slots[index];
        // The skin may have no picture for this attachment, and then nothing is drawn for the
        // slot.
        if (const auto& picture = skin_->pictures[index][std::size_t(shown.attachment)])
            pieces_.push_back({picture->frame, picture->rect, transforms_[slot.bone], shown.color, slot.additive});
    }
}

} // namespace engine
