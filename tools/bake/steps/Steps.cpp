#include "bake/steps/Steps.h"

#include "bake/pictures/Pictures.h"

namespace bake {

void planEverything(Plan& plan, Studio& studio, const std::filesystem::path&) {
    planPictures(plan, studio);
}

} // namespace bake
