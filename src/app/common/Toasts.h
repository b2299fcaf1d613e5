// Short texts that appear over the screen and go by themselves.
#pragma once

#include "app/common/Toast.h"

namespace tarnvale {

/// Black with a pale edge, so that it reads on anything.
inline constexpr TextStyle kToastStyle{
    .fontSize = 36, .color = kBlack, .outline = 4, .outlineColor = kPaper, .maxWidth = 940};

/// The usual toast: it stands 100 above the middle of the screen and fades out over 2 s.
inline constexpr ToastPath kFadingToast{.life = std::chrono::seconds(2), .fadeTime = std::chrono::seconds(2)};

/// A toast above the middle of the screen, at z 10 on `parent`, which should cover the screen.
Handle<Toast> addToast(std::string_view text, Node& parent, const ToastPath& path = kFadingToast);

/// Rising toasts on the running scene, one every half second: what the player has just been given.
void showResult1(const std::vector<std::string>& texts);

/// One rising toast, beside the frame named `picture` (without ".png") if that is given.
void createInfo(std::string_view text, std::string_view picture = {});

/// What `showResult` announces; an amount of 0 is left out.
struct ResultAmounts {
    Amount gsNum = 0;
    Amount silver = 0;
    Amount coins = 0;
    Amount provender = 0;
};

void showResult(const ResultAmounts& amounts);

/// The battle overlays' "not enough vitality": at the middle of the screen, or ending `rightOfCentre` right of it.
void showVitalityShort(Node& overlay, std::optional<float> rightOfCentre = {});

} // namespace tarnvale
