#pragma once

#include <string_view>

namespace engine {

/// How a change is spread over its time. `In` starts slowly, `Out` ends slowly, `Back` overshoots, and `Hold` keeps
/// the first value until the very end.
enum class Ease { Linear, In, Out, InOut, SineIn, SineOut, SineInOut, BackIn, BackOut, ElasticOut, BounceOut, Hold };

/// How far a change has come when `t` (0 to 1) of its time has passed.
float eased(Ease ease, float t);

/// From the name that documents use: "linear", "in", "sineInOut", "backOut" and so on. Throws `Error`.
Ease parseEase(std::string_view name);

} // namespace engine
