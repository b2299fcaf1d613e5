// The open diary that every page of the story campaign is drawn in.
#pragma once

#include "app/common/CommonUtil.h"
#include "app/common/Ui.h"
#include "engine/ui/CheckBox.h"

namespace tarnvale {

inline constexpr std::string_view kDiaryBackground = "resources/UI/diaryLevels/map_b.png";
inline constexpr std::string_view kFrontierBackground = "resources/UI/diaryLevels/map_b5.png";

/// The two halves of the open book, which meet at the spine in the middle of the screen. A page turn turns one of them
/// about the spine.
struct DiaryHalves {
    Handle<Node> left;
    Handle<Node> right;
};

/// Lays the book's background on `page` and the two empty halves over it. The pictures of `layouts`, which the page is
/// about to add, are decoded meanwhile.
DiaryHalves openDiary(Node& page, std::string_view background = kDiaryBackground,
                      std::initializer_list<std::string_view> layouts = {});

/// Adds a half's layout to a half: its "map_bg" is the leaf.
Handle<Layout> addHalf(Node& half, std::string_view file);

/// Whether a point of the screen lies left of the spine.
inline bool isLeftOfSpine(Vec2 point) {
    return point.x < screenCentre().x;
}

/// Greys out a marker or an entry that cannot be used yet.
void dim(Node& node);

} // namespace tarnvale
