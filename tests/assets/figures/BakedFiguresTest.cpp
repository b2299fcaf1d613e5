#include "engine/animation/Skeleton.h"
#include "stage/Stage.h"

namespace engine {
namespace {

using BakedFigures = test::Stage;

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
        const std::string base = entry.path().lexically_relative(resources).replace_extension();
        const auto figure = scene().add<Skeleton>(base);
        for (const SkeletonAnimation& animation : figure->data().animations)
            EXPECT_TRUE(showsSomething(*figure, animation)) << base << ": " << animation.name;
        ++count;
    }
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace engine
