#pragma once

#include "app/common/LayerObj.h"
#include "native/rules/FighterRows.h"

namespace tarnvale {

/// What a press of OK in the mutation dialog sounds like.
enum class OkSound { Affirm, No, Silent };

struct MutationParams {
    std::optional<std::string> content; ///< The question.
    int level = 1;                      ///< The tier that the troop stands at.
    TroopFamily type = TroopFamily::Rat;
    std::function<OkSound()> okCallback;
    std::function<void()> closeCallback;
};

/// The mutation dialog: the question over the three forms of a troop family, with the present one marked. The caller
/// pushes it onto its frame and takes it off from its callbacks.
class AberranceLayer : public LayerObj {
public:
    explicit AberranceLayer(MutationParams params) : params_(std::move(params)) {}

    /// The skeletons of a family's three tiers, under the troops' folder.
    static std::array<std::string_view, 3> figuresOf(TroopFamily family);

protected:
    void onCreate() override;

private:
    MutationParams params_;
};

} // namespace tarnvale
