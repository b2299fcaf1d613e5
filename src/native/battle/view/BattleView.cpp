#include "native/battle/view/BattleView.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "native/battle/view/CutIn.h"
#include "native/battle/view/Projection.h"

namespace tarnvale::battle {
namespace {

using namespace engine;

constexpr int kOverAllElse = 2;
constexpr float kStructureStature = 170;

/// The way is pointed out when the hero has further than this to go, and no enemy is nearer.
constexpr float kFarOff = 350;
constexpr Vec2 kSignpostPlace{330, 290};

} // namespace

BattleView::BattleView(const Battle& battle, const Looks& looks, Wardrobe wardrobe)
    : battle_(battle),
      wardrobe_(std::move(wardrobe)),
      scenery_(add<Scenery>(looks)),
      marks_(scenery_->ground().addChild(create<DangerMarks>(), kOverAllElse)),
      signpost_(scenery_->signs().add<Node>()) {
    const Action nudge =
        act::sequence({act::moveBy(0.4s, {24, 0}, Ease::SineInOut), act::moveBy(0.4s, {-24, 0}, Ease::SineInOut)});
    signpost_->add<Sprite>(kPictures[1])->run(act::forever(nudge));
    for (const auto& [id, skill] : battle.army().skills)
        scenery_->preload(skill);
    scenery_->preload(battle.army().frenzy);
    show(1);
}

void BattleView::show(float blend, std::span<const Cue> cues) {
    showUnits(blend);
    showBirds(blend);
    missiles_.follow(battle_.hazards(), blend);
    marks_->follow(battle_.hazards());
    showTheWay();
    for (const Cue& cue : cues)
        play(cue);
    scenery_->setFrozen(battle_.spotlit());
}

void BattleView::setPaused(bool paused) {
    scenery_->setFrozen(paused || battle_.spotlit());
    if (cutIn_) {
        freeze(*cutIn_, paused);
        cutIn_->setVisible(!paused);
    }
}

void BattleView::showUnits(float blend) {
    for (const Unit* unit : battle_.world().roster.present()) {
        // Gates and obstacles are the battlefield's to draw.
        if (unit->isStructure())
            continue;
        const auto dress = [&] {
            return scenery_->figures().add<UnitView>(*unit, wardrobe_(*unit->fighter), *scenery_);
        };
        units_.of(unit->id, dress).follow(blend, battle_.won());
    }
    units_.dropAbsent();
}

void BattleView::showBirds(float blend) {
    const auto& kinds = scenery_->looks().birds;
    for (const Bird& bird : battle_.birds()) {
        const auto hatch = [&] {
            return scenery_->figures().add<Skeleton>(kinds[std::size_t(bird.id) % kinds.size()]);
        };
        Skeleton& figure = birds_.of(bird.id, hatch);
        figure.setPosition(pointOf(between(bird.before, bird.place, blend)));
        figure.setScale({float(directionOf(bird.speed)), 1});
        if (const std::string_view wanted = bird.hit ? "die" : "walk"; figure.animation() != wanted)
            figure.setAnimation(wanted, {.loop = !bird.hit});
    }
    birds_.dropAbsent();
}

void BattleView::showTheWay() {
    const World& world = battle_.world();
    const float x = units_.find(world.hero->id)->position().x;
    const bool farToGo =
        !world.orders.stays && std::min(world.orders.destination.value_or(x), world.ground.right) > x + kFarOff;
    signpost_->setVisible(farToGo && !world.roster.nearest(Side::Enemy, x, kFarOff, anybody));
    signpost_->setPosition(Vec2(x, kGroundLine) + kSignpostPlace);
}

void BattleView::play(const Cue& cue) {
    const Looks& looks = scenery_->looks();
    const Vec2 point = pointOf(cue.place);
    if (cue.kind == Cue::Kind::Burst)
        return void(scenery_->burst(cue.effect, point, cue.facing, cue.size));
    if (cue.kind == Cue::Kind::Death) {
        if (const auto sound = looks.deathSounds.find(cue.unit->role); sound != looks.deathSounds.end())
            scenery_->sounds().play(sound->second);
        return;
    }

    const CueRow& row = looks.cues.at(cue.kind);
    if (cue.kind == Cue::Kind::Spotlight) {
        const Fighter& general = *cue.unit->fighter;
        // On the scene, because parts of the battlefield are drawn in front of this view.
        cutIn_ = Director::current().scene().add<CutIn>(general, wardrobe_(general), looks.effect(row.effect),
                                                        Seconds(Battle::kSpotlight));
        return scenery_->sounds().play(looks.effect(row.effect).sound);
    }
    if (!scenery_->isOnScreen(point))
        return;

    UnitView* view = cue.unit ? units_.find(cue.unit->id) : nullptr;
    // A trap gives no sign of itself but its mark on the ground.
    if (view || cue.kind != Cue::Kind::Warning) {
        // Sparks are drawn for a figure of the usual stature; on a smaller or a larger one they take the figure's
        // size, so that they land on the body where the blade passes, not over a rat's head.
        const float size = view && cue.isBlow() ? view->size() : 1;
        const auto shown =
            scenery_->burst(cue.effect.empty() ? row.effect : cue.effect, point, cue.isBlow() ? cue.facing : 1, size);
        if (view && cue.kind == Cue::Kind::Warning)
            view->warnWith(shown);
    }
    scenery_->sounds().play(row.sound);
    if (view && cue.isBlow())
        view->figure().flash();
    if (row.number)
        numbers_->show(cue, row, point + Vec2(0, view ? view->stature() : (cue.unit ? kStructureStature : 0)));
}

} // namespace tarnvale::battle
