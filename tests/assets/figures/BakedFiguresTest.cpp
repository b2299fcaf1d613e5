/*
 * Checks the baked skeletons from two sides: by walking the armatures folder and playing what is
 * found there, and by starting from the game's tables and asking for the skeleton, moves and
 * pictures that an id calls for. The first finds files that load but show nothing, the second
 * finds ids whose files are absent or shared.
 */
#include "engine/animation/Skeleton.h"
#include "native/platform/DCommon.h"
#include "native/tables/Tables.h"
#include "stage/Stage.h"

namespace engine {
namespace {

using BakedFigures = test::Stage;

// Samples 12 evenly spaced moments, from 0 to 11/12 of the duration, and is content with one whose
// bounds are not empty; the very end is not sampled.
bool showsSomething(Skeleton& figure, const SkeletonAnimation& animation) {
    constexpr int kMoments = 12;
    figure.setAnimation(animation.name);
    for (int moment = 0; moment < kMoments; ++moment) {
        figure.seek(animation.duration * moment / kMoments);
        if (!figure.bounds().empty())
            return true;
    }
    return false;
}

TEST_F(BakedFigures, AllLoadAndShowInEveryAnimation) {
    const std::filesystem::path resources = programFolder() / "res";
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / "resources/armatures")) {
        if (entry.path().extension() != ".skel")
            continue;
        // A resource is asked for by its path below `res` without the extension:
        // `res/resources/armatures/a.skel` gives `resources/armatures/a`.
        const std::string base = entry.path().lexically_relative(resources).replace_extension();
        const auto figure = scene().add<Skeleton>(base);
        for (const SkeletonAnimation& animation : figure->data().animations)
            EXPECT_TRUE(showsSomething(*figure, animation)) << base << ": " << animation.name;
        ++count;
    }
    // A folder without skeletons would otherwise pass with nothing checked.
    EXPECT_GT(count, 0);
}

TEST_F(BakedFigures, EveryTroopAndGeneralHasAFigureOfItsOwnWithItsMovesAndPortraits) {
    const tarnvale::Tables tables;
    std::set<std::string> figures;
    const auto check = [&](const std::string& id, std::initializer_list<const char*> portraits) {
        const std::string base = tarnvale::DCommon::resource(id);
        // `insert` reports false when an earlier id already led to the same skeleton.
        EXPECT_TRUE(figures.insert(base).second) << id;
        const auto figure = scene().add<Skeleton>(base);
        for (const char* animation : {"wait", "walk", "attack", "hit", "die", "special"})
            EXPECT_TRUE(figure->hasAnimation(animation)) << base << ": " << animation;
        for (const char* pattern : portraits)
            EXPECT_TRUE(SpriteFrameCache::current().exists(fmt::format(fmt::runtime(pattern), id)))
                << id << ": " << pattern;
    };
    for (const auto& troop : tables.troops)
        check(troop.id, {"{}.png", "handbook_icon_{}.png", "UI_ui_{}.png", "resources/icon/{}.png"});
    for (const auto& general : tables.generals)
        check(general.id, {"{}.png", "handbook_icon_{}.png", "little_{}.png", "{}_r.png"});
    check("GWWL", {"{}.png"});
}

} // namespace
} // namespace engine
