/*
 * Compares the app layer's tables with the native content and with fixed limits, and reports each
 * mismatch to a shared Findings object. The last function runs the checks one after another
 * through a common signature, so a check that needs only one of the two contents still takes both.
 * A failed requirement is recorded and the run goes on, so one run can report several problems. In
 * several places the result of a requirement decides whether a later lookup is reached. The tables
 * are only read, and the sets and counters are local to each call.
 */
#include "app/configs/TownTalkLines.h"
#include "check_tables/ContentChecks.h"
#include "engine/system/Utf8.h"

#include "native/rules/Ids.h"

namespace check_tables {
namespace {

using namespace tarnvale;

constexpr int kTipsShown = 17;
constexpr int kRewardPages = 8;
constexpr int kFullPercent = 100;

void checkLevel(const LevelRecord& level, const Content& content, Findings& findings) {
    const FirstCross& first = level.firstCross;
    // An empty id means that the first win gives no piece, which is allowed; only an id that is
    // filled in has to exist. The general below follows the same rule.
    findings.require(first.equipId.empty() || content.equipment.find(first.equipId), "{} gives the unknown piece {}",
                     level.name, first.equipId);
    findings.require(first.firstGreat.empty() || content.generals.find(first.firstGreat),
                     "{} gives the unknown general {}", level.name, first.firstGreat);
    findings.require(content.gems.find(first.prop.id) && first.prop.num > 0 && first.goldNum > 0 && level.yuanbao > 0,
                     "{} must pay a gem, coins and silver", level.name);
    // The size is tested first, so row(1), the award for one star, is read only from a table of
    // the right length.
    if (findings.requireCount(level.name + " starAward", level.starAward.size(), kMaxStars))
        findings.require(level.starAward.row(1) > 0 && std::ranges::is_sorted(level.starAward),
                         "{} must pay more for more stars", level.name);

    // Holds ids rather than rows, so a gem listed twice with different rates counts once towards
    // kDropsShown.
    std::set<std::string> drops;
    for (const LevelDrop& drop : level.propList) {
        drops.insert(drop.propId);
        // The lower bound is exclusive: a rate of 1 is refused just like 0, while 100 is still
        // accepted.
        findings.require(content.gems.find(drop.propId) && drop.propMaxNum > 0 && 1 < drop.rate &&
                             drop.rate <= kFullPercent,
                         "{} can never drop {}", level.name, drop.propId);
    }
    findings.require(int(drops.size()) >= kDropsShown, "{} needs {} different drops", level.name, kDropsShown);
}

void checkLevels(const AppContent& app, const Content& content, Findings& findings) {
    std::set<std::string> titles;
    std::set<std::string> pieces;
    for (int number = 1; number <= kLevelCount; ++number) {
        const LevelRecord& level = app.level(number);
        checkLevel(level, content, findings);
        // The title is what follows the first dot, so "3.Ford" gives "Ford". Without a dot, find
        // returns npos, adding 1 wraps it to 0, and the whole name is the title. A name that ends
        // at its first dot gives an empty title, which the next line refuses.
        const std::string title = level.name.substr(level.name.find('.') + 1);
        findings.require(!title.empty() && titles.insert(title).second, "{} needs a title of its own", level.name);
        // Only the first group of levels counts as early. The pieces are gathered here because the
        // guide's demand below concerns the group as a whole, not a particular level.
        if (levelGroupOf(number) == 1)
            pieces.insert(level.firstCross.equipId);
    }
    for (const char* piece : {"ZB001", "ZB003", "ZB004", "ZB005"})
        findings.require(pieces.contains(piece), "the guide has the player wear {}, which no early level gives", piece);
}

void checkStore(const AppContent& app, const Content& content, Findings& findings) {
    findings.requireIdentities("StoreInfo", app.StoreInfo);
    for (const StoreRow& goods : app.StoreInfo) {
        findings.require(goods.num > 0 && goods.price > 0, "{} needs a count and a price", goods.id);
        // Goods paid for in Yuan need just the count and price above; what they deliver and their
        // priceParams are not compared.
        if (goods.type == PaidIn::Yuan)
            continue;
        // These three ids are accepted without a row in the gem table; goods with another prop
        // must name a gem.
        const bool isResource = std::set{KProps_ID_Vit, KProps_ID_Provender, KProps_ID_Coins}.contains(goods.prop);
        findings.require(isResource || content.gems.find(goods.prop), "{} cannot deliver \"{}\"", goods.id, goods.prop);
        // The price is held in two fields, and a change to one has to be made to the other as
        // well.
        findings.require(goods.priceParams == goods.price, "{} has two prices", goods.id);
    }

    findings.requireCount("RewardAllInfo", app.RewardAllInfo.size(), kRewardPages);
    findings.requireIdentities("RewardAllInfo", app.RewardAllInfo);
    findings.requireCount("gemInExp", app.gemInExp.size(), kMaxGemLevel);
    for (const InlayPrice& price : app.gemInExp)
        findings.require(price.money > 0, "setting a gem must cost something");

    findings.requireCount("vipDayReward", app.vipDayReward.size(), kMaxVip);
    int trigger = int(MailTrigger::Vip1);
    // Row by row the trigger must be the next one after Vip1, so the third mail needs the value
    // Vip1 + 2. The counter advances even when a row fails, so one wrong mail does not make the
    // following ones fail too. This relies on the VIP triggers having consecutive values.
    for (const VipMailRow& mail : app.vipDayReward)
        findings.require(int(mail.trigger) == trigger++, "the mail {} would pay another level's package", mail.name);
}

void checkRoster(const AppContent& app, const Content& content, Findings& findings) {
    findings.requireCount("skillName", app.skillName.size(), content.skills.size());
    for (const SkillRow& skill : content.skills) {
        // A skill without its object is reported once and skipped, before its texts are fetched
        // with at().
        if (!findings.require(app.getSkillObject(skill.id), "the skill {} has no icon or texts", skill.id))
            continue;
        const Table<SkillInfoRow>& texts = app.skillInfo.at(skill.id);
        // One row of texts is needed for each skill level; the id in the label tells which skill's
        // table has the wrong size.
        findings.requireCount("skillInfo of " + skill.id, texts.size(), kMaxSkillLevel);
        for (const SkillInfoRow& row : texts)
            findings.require(!row.special.empty() && !row.distanceInfo.empty(), "{} has an empty text", skill.id);
    }

    findings.requireCount("corpsName", app.corpsName.size(), content.troops.size());
    for (const TroopRow& troop : content.troops)
        findings.require(app.getCorpsObject(troop.id), "the troop {} has no family name", troop.id);
}

/// Every troop and general is described once, the troops in the first seven rows by family and tier.
void checkHandbook(const AppContent& app, const Content& content, Findings& findings) {
    // A multiset keeps repeated entries, which lets the loops at the end tell a unit described
    // twice from one described once.
    std::multiset<std::string> described;
    for (std::size_t row = 0; row < app.handbook.size(); ++row)
        for (std::size_t place = 0; place < app.handbook[row].size(); ++place) {
            const HandbookCell& cell = app.handbook[row][place];
            // Cells may be left empty as gaps in the layout; they count neither as described nor
            // as misplaced.
            if (cell.isEmpty())
                continue;
            described.insert(cell.target);
            findings.require(!cell.info.empty() && !cell.name.empty(), "the handbook has no words for {}", cell.target);
            // The column decides what a cell may hold: places below kHandbookTroopCells are for
            // troops, the later ones for generals.
            const bool troopPlace = place < kHandbookTroopCells;
            const TroopRow* troop = content.troops.find(cell.target);
            // Family and tier count from 1, row and place from 0. The cell at row 2, place 1 must
            // therefore hold the troop of family 3 and tier 2. An id that is no troop stops at the
            // null test before its family is read.
            findings.require(troopPlace ? troop && int(troop->family) == int(row) + 1 && troop->tier == int(place) + 1
                                        : content.generals.find(cell.target) != nullptr,
                             "the handbook has {} in the wrong place", cell.target);
        }
    // A count of 0 means the troop was left out, 2 or more that it was repeated; both fail.
    for (const TroopRow& troop : content.troops)
        findings.require(described.count(troop.id) == 1, "the handbook describes {} not once", troop.id);
    for (const GeneralRow& general : content.generals)
        findings.require(described.count(general.id) == 1, "the handbook describes {} not once", general.id);
}

void checkProvenderTalk(const AppContent& app, const Content& content, Findings& findings) {
    std::multiset<std::string> listed;
    for (const auto& [sex, ids] : app.greatSoldierSex)
        listed.insert(ids.begin(), ids.end());
    // The total matters as well as the single counts below: if each general is listed exactly once
    // and the total equals the number of generals, no foreign id can be in the lists.
    findings.requireCount("greatSoldierSex", int(listed.size()), content.generals.size());
    for (const GeneralRow& general : content.generals)
        findings.require(listed.count(general.id) == 1, "{} must be either a boy or a girl", general.id);

    for (const auto& [sex, rows] : app.EatForageTalkList) {
        // Next is the first percentage not yet covered. The ranges must join without gap or
        // overlap in the order in which the container yields them: 0 to 30 and then 31 to 100
        // moves it from 0 to 31 to 101.
        int next = 0;
        for (const auto& [talk, range] : rows) {
            findings.require(range.bottom == next && range.top >= next, "the provender talk breaks at {}%", next);
            // Continues from this row's own top even after a break, so one gap is not reported
            // again for each later row.
            next = range.top + 1;
        }
        // Both ends are inclusive, so full coverage leaves next at 101. A list without rows leaves
        // it at 0 and fails here.
        findings.require(next == kFullPercent + 1, "the provender talk must end at {}%", kFullPercent);
    }
}

void checkTownTalk(const AppContent&, const Content& content, Findings& findings) {
    constexpr int kTownTips = 16;
    // These lines are read here and do not come from AppContent, which is why that parameter has
    // no name.
    const TownTalkLines talk = TownTalkLines::read();
    const auto checkLines = [&](std::string_view name, const Table<std::string>& lines, int count) {
        findings.requireCount(name, lines.size(), count);
        // The length is measured on the decoded text, since a character beyond ASCII takes several
        // bytes in UTF-8 and would count too much.
        for (const std::string& line : lines)
            findings.require(!line.empty() && std::ssize(engine::utf8::decode(line)) <= TownTalkLines::kLongest,
                             "\"{}\" does not suit the hub's bubble", line);
    };
    checkLines("randomTalk", talk.randomTalk, kTownTips);
    for (const auto& [id, lines] : talk.mainTownTalk)
        checkLines(id, lines, kRemarkCount);
    for (const GeneralRow& general : content.generals)
        findings.require(talk.mainTownTalk.contains(general.id), "{} has nothing to say on the hub", general.id);
}

void checkChain(int number, const GuideChain& chain, Findings& findings) {
    std::set<GuideType> types;
    for (const GuideStep& step : chain) {
        findings.require(!step.name.empty(), "a step of guide chain {} points at nothing", number);
        // Each type may occur once in a chain. The insertion fails on the second step of a type,
        // and that is the step reported.
        findings.require(types.insert(step.type).second, "guide chain {} never reaches its second step of type {}",
                         number, int(step.type));
    }
    // The last step hands over to the following chain: chain 3 must end with the id 4. The final
    // main chain has to name the number after its own too. Chains with higher numbers are exempt.
    if (number <= Guide::kMainChains)
        findings.require(chain.back().state == "end" && chain.back().id == number + 1,
                         "guide chain {} must end by leading to the next", number);
}

void checkGuide(const AppContent& app, const Content&, Findings& findings) {
    const auto& chains = app.guide.chains;
    for (int number = 1; number <= Guide::kMainChains; ++number)
        findings.require(chains.contains(number), "guide chain {} is missing", number);
    findings.require(chains.contains(Guide::kGemChain), "the gems' guide chain is missing");
    // The test for the chain comes before at(), so a missing chain becomes a finding instead of an
    // exception.
    for (const auto& [number, piece] : {std::pair{Guide::kZB004Chain, "ZB004"}, {Guide::kZB005Chain, "ZB005"}})
        findings.require(chains.contains(number) && chains.at(number).back().state == piece,
                         "guide chain {} must end in the state {}", number, piece);
    for (const auto& [number, chain] : chains)
        checkChain(number, chain, findings);
}

void checkLoading(const AppContent& app, const Content&, Findings& findings) {
    // More tips than this are welcome; only a shorter list fails.
    findings.require(app.loadingText.size() >= kTipsShown, "the loading screen needs {} tips", kTipsShown);
    std::set<std::string> tips;
    for (const std::string& tip : app.loadingText)
        findings.require(!tip.empty() && tips.insert(tip).second, "the tip \"{}\" is empty or repeated", tip);

    for (const char* scene : {"GameMainScene", "CombatScene", "ChallengeScene"})
        findings.require(app.sceneRes.contains(scene), "{} has no preload list", scene);
    findings.requireCount("MapSort", app.MapSort.size(), kLevelCount);
    for (const std::vector<std::string>& sheets : app.mapResList)
        findings.require(!sheets.empty(), "a map has no sheets");
}

} // namespace

// The checks are held as plain function pointers, so a new one needs exactly these three
// parameters to join the list. Findings appear in the order of the list.
void checkAppContent(const AppContent& app, const Content& content, Findings& findings) {
    for (const auto check : {checkLevels, checkStore, checkPrizes, checkRoster, checkHandbook, checkProvenderTalk,
                             checkTownTalk, checkGuide, checkLoading})
        check(app, content, findings);
}

} // namespace check_tables
