// The vocabulary that screens are written in.
#pragma once

#include "app/common/ListenerUtil.h"
#include "app/common/Services.h"
#include "engine/action/Actions.h"
#include "engine/scene/ProgressBar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

#include <functional>

namespace tarnvale {

// The palette, for the few things that are coloured in code.
inline constexpr Color kInk = Color::hex(0x2a1718);
inline constexpr Color kPaper = Color::hex(0xf5eddb);
/// The tint of a control that cannot be used.
inline constexpr Color kDisabledTint{100, 100, 100};

/// Loads a picture that has no transparency, ahead of the sprite or layout that shows it.
void loadOpaquePicture(std::string_view file);
/// Starts decoding, in the background, the files of `pictures` (picture files, or frames of sheets not yet read) that a
/// page shows only once its layout is built: they then decode beside the layout's own instead of after them.
void prefetchPictures(std::span<const std::string> pictures);

// The selected look of a button or a card, and the way back from it.
void magnifyAction(Node& node);
void shrinkAction(Node& node);

/// Makes `bar`, a child of `track`, follow the scrolling of `list`. Its length tells of the number of `rows`, by
/// default the list's children. It may be called again when the list has been refilled. The list has one scroll
/// handler, so whatever else must follow its scrolling is given as `alsoOnScroll`.
void listScrollEvent(ScrollView& list, Node& track, Node& bar, std::optional<int> rows = std::nullopt,
                     std::function<void()> alsoOnScroll = {});

/// A button in a row of a scrolling list: it acts on release, unless the finger moved so much that it was a scroll;
/// the list still hears the touch.
void onRowButton(Button& button, std::function<void()> action);

/// Replaces the rows of `list` by one for each of `records`, and stays scrolled where it was.
template <class Records, class MakeRow>
void fillList(ListView& list, const Records& records, MakeRow makeRow) {
    const float offset = list.offset();
    list.clear();
    for (const auto& record : records)
        list.append(makeRow(record));
    list.jumpTo(offset);
}

struct CtrlButtonParams {
    std::string image;
    std::string pressedImage; ///< Also its disabled look.
    Widget::TouchHandler callback;
    Vec2 position;
    std::string text;
};

std::unique_ptr<Button> createCtrlButton(const CtrlButtonParams& params);

} // namespace tarnvale
