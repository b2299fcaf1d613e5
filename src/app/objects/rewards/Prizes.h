// What an offer or a reward gives, as data that both pays it and shows it, so that the two cannot disagree.
#pragma once

#include "app/common/Ui.h"

#include <span>

namespace tarnvale {

enum class PrizeKind {
    Coins,
    Silver,
    Ticket,         ///< For the normal draw.
    AdvancedTicket, ///< For the advanced draw.
    General,        ///< Copies of a general; the first recruits him.
    Equipment,      ///< A piece, or 100 silver when it is owned.
    Gem,
    Skill,          ///< Taught, or raised, to `count` as its level.
    RandomGems,     ///< Shown only: flawless gems that the purchase draws.
    RandomGenerals, ///< Shown only: five-star generals that the purchase draws.
    RandomDraw,     ///< Shown only: a row of the advanced draw.
};

struct Prize {
    PrizeKind kind;
    Amount count = 1;
    std::string_view id = {};
};

/// Pays each prize in turn. Random prizes are the purchase path's and pay nothing here.
void grant(std::span<const Prize> prizes);

/// Starts decoding the prizes' pictures, for a page that sets them out only once its layout is built.
void prefetchPrizes(std::span<const Prize> prizes);

/// The layout of a prize's cell in `showPrizes`.
inline constexpr std::string_view kPrizeLayout = "resources/csb/PrizeNode.csb";

/// Sets the prizes out in rows of `columns` from left to right and from the top, centred on `parent`'s origin, each in
/// its frame with its count and its name.
void showPrizes(Node& parent, std::span<const Prize> prizes, float spacing = 128, std::size_t columns = 6);

} // namespace tarnvale
