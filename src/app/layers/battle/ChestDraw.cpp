/*
 * Decides what the chests hold by weighted draws, then gives out the contents and picks their
 * picture and label. putDataToBox draws a kind for each chest and then an item of that kind, both
 * through getData, which sees a table only as the list that entriesOf builds from it. The chests
 * filled so far supply the held counts for the next draw, so the order of filling shapes the
 * result.
 */
#include "app/layers/battle/ChestDraw.h"

#include "app/common/Currencies.h"
#include "app/common/Services.h"
#include "engine/system/Clock.h"

#include <fmt/core.h>

#include <cmath>
#include <ranges>

namespace tarnvale {
namespace {

constexpr int kScale = 1000;
/// Rolls thrown away before the one that counts.
constexpr int kDiscardedRolls = 5;

// A slice of the roll with low left out and high taken in, so that neighbours sharing a bound
// never both match. The key keeps the entry's index after removals have shifted the positions.
struct Range {
    double low = 0;
    double high = 0;
    std::size_t key = 0;

    double width() const { return high - low; }
};

/// Spreads a removed range's width, in whole parts, over those left, and lays them out again from 0.
void resetRange(std::vector<Range>& ranges, double removedWidth) {
    if (ranges.empty())
        return;
    const double share = std::floor(removedWidth / double(ranges.size()));
    double low = 0;
    for (Range& range : ranges) {
        const double width = range.width() + share;
        range.low = low;
        range.high = low + width;
        low = range.high;
    }
    // The last range takes the remainder lost to the floor: 125 spread over two gives 62 each, and
    // the odd 1 ends up here.
    ranges.back().high = kScale;
}

template <class Row>
std::vector<DrawEntry> entriesOf(const Table<Row>& rows, auto held) {
    std::vector<DrawEntry> entries;
    for (const Row& row : rows)
        entries.push_back({row.probability, row.repeatnum, held(row)});
    return entries;
}

} // namespace

// For example, 1700000123 reversed starts with 321000 and the next second gives 421000, so
// neighbouring seconds have seeds far apart. Only the last six digits count, so a seed comes back
// after 1,000,000 seconds.
std::uint64_t clockSeed(std::int64_t unixSeconds) {
    std::string digits = std::to_string(unixSeconds);
    std::ranges::reverse(digits);
    return std::stoull(digits.substr(0, 6));
}

void reseedFromClock() {
    static_cast<RandomStream&>(Random::current()) = RandomStream(clockSeed(Clock::current().unixTime()));
}

std::optional<std::size_t> getData(std::span<const DrawEntry> entries, RandomStream& dice) {
    std::vector<Range> ranges;
    double low = 0;
    for (std::size_t key = 0; key < entries.size(); ++key) {
        ranges.push_back({low, low + kScale * entries[key].probability, key});
        low = ranges.back().high;
    }
    // Entries leave one at a time, so a width passed on can include shares from earlier removals.
    // With weights 0.5, 0.3 and 0.2 and the middle one used up, its 300 goes out as 150 each, and
    // the ranges become 0 to 650 and 650 to 1000.
    for (std::size_t key = 0; key < entries.size(); ++key) {
        if (entries[key].repeatnum > entries[key].held)
            continue;
        const auto removed = std::ranges::find(ranges, key, &Range::key);
        const double width = removed->width();
        ranges.erase(removed);
        resetRange(ranges, width);
    }
    // These rolls are made even when no range is left, so the stream moves on by the same number
    // of rolls in each call.
    for (int roll = 0; roll < kDiscardedRolls; ++roll)
        dice.between(1, kScale);
    const int roll = dice.between(1, kScale);
    const auto hit =
        std::ranges::find_if(ranges, [roll](const Range& range) { return roll > range.low && roll <= range.high; });
    return hit == ranges.end() ? std::nullopt : std::optional(hit->key);
}

Chests putDataToBox(const AppContent& content, RandomStream& dice) {
    Chests chests;
    const auto fill = [&](int chest, ChestKind table) {
        // A live view of the chests before this one, empty for chest 0. A kind or item whose
        // repeatnum is 1 drops out of the draw once one of them has it.
        const std::span<const ChestContent> before(chests.data(), std::size_t(std::min(chest, kOrdinaryChests)));
        const Table<ChestTypeRow>& kinds = content.lotteryBox.at(table);
        const auto kind = getData(entriesOf(kinds,
                                            [&](const ChestTypeRow& row) {
                                                return int(std::ranges::count(before, row.type, &ChestContent::kind));
                                            }),
                                  dice);
        if (!kind)
            return;
        // Draw keys count from 0 and table rows from 1, so key 2 is row 3. The kind is stored
        // first because it selects the item table below.
        chests[chest].kind = kinds.row(int(*kind) + 1).type;
        const Table<ChestItemRow>& items = content.lotteryBoxInfo.at(table).at(chests[chest].kind);
        const auto item =
            getData(entriesOf(items,
                              [&](const ChestItemRow& row) {
                                  return int(std::ranges::count_if(before, [&](const ChestContent& other) {
                                      return other.item && other.item->id == row.id;
                                  }));
                              }),
                    dice);
        // The chest points into the table held by content, so content must outlive the chests.
        if (item)
            chests[chest].item = &items.row(int(*item) + 1);
    };
    for (int chest = 0; chest < kOrdinaryChests; ++chest)
        fill(chest, ChestKind::Ordinary);
    fill(kVipChest, ChestKind::Vip);
    return chests;
}

void getBoxAward(const ChestContent& chest) {
    if (!chest.item)
        return;
    const ChestItemRow& item = *chest.item;
    switch (item.type) {
    case ChestItemType::Gem: return addGem(item.id, item.num);
    case ChestItemType::Provender: return addProvender(item.num);
    case ChestItemType::Coins: return addCoins(item.num);
    case ChestItemType::General: return openGreatSoldier(item.id, item.num);
    case ChestItemType::Silver: return addSilver(item.num);
    case ChestItemType::Ticket: return addRaffleTicket(item.num);
    case ChestItemType::TicketAdv: return addRaffleTicketAdv(item.num);
    }
}

std::string chestIcon(const ChestItemRow& item) {
    switch (item.type) {
    case ChestItemType::Gem: return item.id + ".png";
    case ChestItemType::Provender: return "UI_lottery_forage.png";
    case ChestItemType::Coins: return "UI_lottery_copper.png";
    case ChestItemType::General: return "little_" + item.id + ".png";
    case ChestItemType::Silver: return "UI_lottery_yuanbao.png";
    case ChestItemType::Ticket:
    case ChestItemType::TicketAdv: return "UI_lottery_juan.png";
    }
    return {};
}

std::string chestLabel(const ChestItemRow& item) {
    return fmt::format("{}x{}", item.name, item.num);
}

} // namespace tarnvale
