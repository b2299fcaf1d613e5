/*
 * Checks that the raffle pools and the lottery chests can give what they list. The pools have
 * fixed layouts, so checkRows first settles the number of rows, and only then are bands of row
 * numbers held to their star and sort. The chests are drawn by probability with a limit on
 * repeats, so checkOdds looks at the sum of the chances and at whether enough draws remain. Prizes
 * are looked up in Content by id, and their names must agree with it.
 */
#include "check_tables/ContentChecks.h"

#include <cmath>
#include <functional>

namespace check_tables {
namespace {

using namespace tarnvale;

// The message for kBestGemsBand spells this level out, so the two must change together.
constexpr int kLuckyBagGemLevel = 4;
constexpr std::string_view kLuckyBagGeneral = "GW032";

/// A pool, and the one sort of ticket that its page can grant.
struct Pool {
    std::string_view name;
    // Only a reference: the table belongs to AppContent, which must outlive the pool.
    const Table<RaffleRow>& rows;
    std::string_view ticket;
};

bool isGrantable(const RaffleRow& prize, const Pool& pool, const Content& content) {
    // The count is part of the shown name: three of a gem must be called by its name and "*3", a
    // single one by the name alone.
    const std::string count = prize.num > 1 ? fmt::format("*{}", prize.num) : "";
    switch (prize.type) {
    case PrizeType::Gem: {
        const GemRow* gem = content.gems.find(prize.id);
        return gem && prize.name == gem->name + count;
    }
    // The pages grant one card and one ticket whatever the count says.
    case PrizeType::General: {
        const GeneralRow* general = content.generals.find(prize.id);
        return general && prize.name == general->name && prize.star == general->star && prize.num == 1;
    }
    case PrizeType::Item:
        if (prize.id == pool.ticket)
            return prize.num == 1;
        // These items have no row here to compare names with, so only the ending is checked. For a
        // single item the ending is empty and any name passes.
        return prize.name.ends_with(count) &&
               std::set{kPrizeProvender, kPrizeCoins, kPrizeVitality, kPrizeSilver}.contains(prize.id);
    }
    // Reached only by a type that is none of the cases above.
    return false;
}

// Bands count rows from 1 and include both ends, so {3, 5} tests rows 3, 4 and 5. The caller must
// have made sure that these rows exist.
template <class Rule>
void requireBand(Findings& findings, const Pool& pool, RaffleBand band, std::string_view what, Rule holds) {
    for (int number = band.first; number <= band.last; ++number)
        findings.require(holds(pool.rows.row(number)), "{} row {} must be {}", pool.name, number, what);
}

// Returns false only for a wrong number of rows, which tells the caller to leave its fixed bands
// alone. Faults within rows are noted, but the result stays true.
bool checkRows(const Pool& pool, int count, const Content& content, Findings& findings) {
    if (!findings.requireCount(pool.name, pool.rows.size(), count))
        return false;
    requireBand(findings, pool, {1, count}, "a prize that exists, under its own name, count and star",
                [&](const RaffleRow& prize) { return prize.num > 0 && isGrantable(prize, pool, content); });
    requireBand(findings, pool, {1, count}, "described, with one to five stars", [](const RaffleRow& prize) {
        return !prize.des.empty() && 1 <= prize.star && prize.star <= kMaxGeneralStar;
    });
    return true;
}

bool isGeneral(const RaffleRow& prize) {
    return prize.type == PrizeType::General;
}

void checkNormalPool(const Pool& pool, const Content& content, Findings& findings) {
    // The pity row is the last one, so its number is also the size of the pool.
    if (!checkRows(pool, kPityRow, content, findings))
        return;
    int star = 0;
    for (const RaffleBand band : {kOneStarBand, kTwoStarBand, kThreeStarBand, kFourStarBand, kFiveStarBand})
        requireBand(findings, pool, band, "of its band's star",
                    [wanted = ++star](const RaffleRow& prize) { return prize.star == wanted; });
    for (const RaffleBand band : {kThreeStarGeneralsBand, kFourStarGeneralsBand, kFiveStarGeneralsBand})
        requireBand(findings, pool, band, "a general", isGeneral);
    for (const RaffleBand band : {kThreeStarStandInBand, kFourStarStandInBand})
        requireBand(findings, pool, band, "no general", std::not_fn(isGeneral));
    requireBand(findings, pool, kBestGemsBand, "one gem of level 4", [&](const RaffleRow& prize) {
        const GemRow* gem = content.gems.find(prize.id);
        return gem && gem->level == kLuckyBagGemLevel && prize.num == 1;
    });
}

void checkAdvancedPool(const Pool& pool, const Content& content, Findings& findings) {
    if (!checkRows(pool, kAdvPityRow, content, findings))
        return;
    requireBand(findings, pool, kAdvGeneralsBand, "a five-star general",
                [](const RaffleRow& prize) { return isGeneral(prize) && prize.star == kMaxGeneralStar; });
    findings.require(pool.rows.row(kLuckyBagGeneralRow).id == kLuckyBagGeneral,
                     "{} row {} must be {}, whom the big lucky bag promises", pool.name, kLuckyBagGeneralRow,
                     kLuckyBagGeneral);
}

/// A list that is drawn from while as many as `taken` ordinary chests count against it.
template <class Row>
void checkOdds(Findings& findings, std::string_view what, const Table<Row>& rows, int taken) {
    double total = 0;
    // Adds up how often all rows together may be drawn. Three rows with a repeatnum of 3 give 9,
    // which is enough while 8 are taken but not while 9 are.
    int room = 0;
    for (const Row& row : rows) {
        findings.require(row.probability > 0 && row.repeatnum > 0, "{}: a row can never be drawn", what);
        total += row.probability;
        room += row.repeatnum;
    }
    // Decimal fractions seldom add up to exactly 1 in binary, hence the tolerance. An empty list
    // fails here with a total of 0.
    findings.require(std::abs(total - 1) < 1e-6, "{}: the probabilities add up to {:g}", what, total);
    findings.require(room > taken, "{}: a draw may find nothing left", what);
}

/// In how many of the ordinary chests the type can lie.
int mostOrdinaryChests(const AppContent& app, ChestItemType type) {
    const Table<ChestTypeRow>& types = app.lotteryBox.at(ChestKind::Ordinary);
    const auto found = std::ranges::find(types, type, &ChestTypeRow::type);
    // A type the ordinary chests do not list takes up nothing. Otherwise its own limit or the
    // number of chests bounds it, whichever is smaller.
    return found == types.end() ? 0 : std::min(found->repeatnum, kOrdinaryChests);
}

bool isGrantable(const ChestItemRow& item, const Content& content) {
    // The id is looked for first, so at is asked only for a row that exists.
    const auto isAmong = [&](const auto& rows) { return rows.find(item.id) && rows.at(item.id).name == item.name; };
    switch (item.type) {
    case ChestItemType::Gem: return isAmong(content.gems);
    case ChestItemType::General: return isAmong(content.generals);
    default: return true;
    }
}

void checkChests(const AppContent& app, const Content& content, Findings& findings) {
    for (const auto& [kind, types] : app.lotteryBox) {
        const std::string_view chest = kind == ChestKind::Vip ? "the VIP chest" : "the ordinary chests";
        // An ordinary chest is not yet filled when it is drawn for, so it never counts against itself.
        const int itself = kind == ChestKind::Ordinary ? 1 : 0;
        // For an ordinary chest all the others may be filled already; for the VIP chest all the
        // ordinary ones may be.
        checkOdds(findings, chest, types, kOrdinaryChests - itself);

        const auto& lists = app.lotteryBoxInfo.at(kind);
        findings.require(int(lists.size()) == types.size(), "{}: a type is listed twice", chest);
        for (const auto& [type, items] : lists) {
            const std::string what = fmt::format("type {} of {}", int(type), chest);
            findings.requireIdentities(what, items);
            // If a type can lie in three ordinary chests, the last of them finds two items taken
            // and needs room for 3. The VIP chest finds three taken and needs room for 4.
            checkOdds(findings, what, items, mostOrdinaryChests(app, type) - itself);
            for (const ChestItemRow& item : items)
                findings.require(item.num > 0 && isGrantable(item, content), "{}: {} is no {} to give", what, item.id,
                                 item.name);
        }
    }
}

} // namespace

// Each pool gets its own ticket, so isGrantable judges the same row differently by the pool it
// stands in.
void checkPrizes(const AppContent& app, const Content& content, Findings& findings) {
    checkNormalPool({"raffleList", app.raffleList, kPrizeTicket}, content, findings);
    checkAdvancedPool({"raffleAdvList", app.raffleAdvList, kPrizeTicketAdv}, content, findings);
    checkChests(app, content, findings);
}

} // namespace check_tables
