/*
 * Turns cues into floating numbers. `show` finds the open sum for the cue's unit and kind, or
 * launches a label for a new one, then rewrites that label with the total. A clock advanced each
 * frame closes the sums, while the labels move, fade and remove themselves through their own
 * actions.
 */
#include "native/battle/view/Numbers.h"

#include "engine/action/Actions.h"

#include <fmt/core.h>

namespace tarnvale::battle {
namespace {

using namespace engine;

constexpr std::string_view kFont = "resources/fonts/battle_number.fnt";
constexpr std::size_t kMostAtOnce = 30;
constexpr Seconds kAddingUp = 0.3s;
/// Numbers take these places in turn.
constexpr Vec2 kPlaces[] = {{0, 14}, {46, 44}, {-44, 28}, {20, 62}, {-22, 50}};
constexpr Vec2 kFlight{22, 70};
constexpr float kPop = 1.4f;
/// What the player's troops suffer is the least of his worries.
constexpr float kMinor = 0.7f;

} // namespace

Numbers::Numbers() {
    everyFrame([this](Seconds elapsed) {
        now_ += elapsed;
        // This only closes the sum. Its label floats on, and the next hit starts another number.
        std::erase_if(sums_, [&](const auto& entry) { return entry.second.openUntil < now_; });
    });
}

void Numbers::show(const Cue& cue, const CueRow& row, Vec2 point) {
    // A text without a placeholder is a plain word, so it is shown even when the amount is 0.
    if (cue.amount == 0 && row.text.find("{}") != std::string::npos)
        return;
    Sum& sum = sums_[{cue.unit, cue.kind}];
    if (!sum.label) {
        // The entry just made stays without a label and with a zero `openUntil`, so the frame's
        // sweep clears it.
        if (childCount() >= kMostAtOnce)
            return;
        // The window runs from the first hit and later ones do not extend it: of hits at 0, 0.2
        // and 0.4 s, the first two share a number. It must stay shorter than the label's 0.7 s, or
        // hits would be added to a label already removed.
        sum = {.label = launch(point, cue.isBlow() ? cue.facing : 0), .openUntil = now_ + kAddingUp};
    }
    sum.amount += cue.amount;

    const bool ours = cue.unit && cue.unit->side == Side::Friend;
    const float size = row.numberScale * (ours && cue.unit->role != Role::Hero ? kMinor : 1);
    sum.label->setText(fmt::format(fmt::runtime(row.text), sum.amount));
    sum.label->setColor(ours ? row.hurtNumber.value_or(*row.number) : *row.number);
    sum.label->setScale(kPop * size);
    sum.label->run(act::scaleTo(0.12s, size, Ease::SineOut));
}

Handle<BitmapLabel> Numbers::launch(Vec2 point, int drift) {
    auto label = add<BitmapLabel>(kFont);
    label->setPosition(point + kPlaces[launched_++ % std::size(kPlaces)]);
    label->run(act::moveBy(0.7s, kFlight * Vec2(float(drift), 1), Ease::SineOut));
    // 0.5 s and 0.2 s add up to the 0.7 s of the flight, so the number vanishes just as it stops.
    label->run(act::sequence({act::delay(0.5s), act::fadeOut(0.2s), act::removeSelf()}));
    return label;
}

} // namespace tarnvale::battle
