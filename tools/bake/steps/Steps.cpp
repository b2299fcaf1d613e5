#include "bake/steps/Steps.h"

#include "bake/audio/Sounds.h"
#include "bake/pictures/Pictures.h"

namespace bake {

void planEverything(Plan& plan, Studio& studio, const std::filesystem::path&) {
    audio::planSounds(plan);
    planPictures(plan, studio);
}

} // namespace bake
