// Contact sheets: many pictures side by side, for looking over.
#pragma once

#include "bake/core/Oven.h"

namespace bake {

struct Exhibit {
    std::string label;
    Image image;
};

/// The pictures and frames that `options` chooses, as a bake with those options has left them.
std::vector<Exhibit> bakedExhibits(const Plan& plan, const Options& options);

/// The PNG files, each labelled with its name without the extension.
std::vector<Exhibit> fileExhibits(const std::vector<std::filesystem::path>& files);

/// The exhibits in rows on a mid-tone, at `scale` pixels a unit (less for one that is too wide), each over its label
/// and its size in units. Throws `engine::Error` if there are none.
Image contactSheet(std::vector<Exhibit> exhibits, float scale);

} // namespace bake
