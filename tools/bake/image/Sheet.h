#pragma once

#include "bake/image/Frame.h"

#include <map>

namespace bake {

/// Many frames in one picture. Each has its outermost pixels repeated around it, so filtering never reaches a
/// neighbour.
struct Sheet {
    Image image;
    std::map<std::string, Box> places;

    /// Throws `engine::Error` if the frames differ in density or need more than `kMaxSide` pixels each way.
    static Sheet pack(const std::map<std::string, Frame>& frames);

    /// The `.plist` that goes with the picture.
    std::string describe(const std::map<std::string, Frame>& frames) const;
};

} // namespace bake
