/*
 * Fills one `AppContent` from the JSON documents under `tables/app` and answers two look-ups on
 * it. Plain tables are read row by row with a small function that builds one record. Documents
 * that feed several members go to functions that write into the content themselves. Cells read
 * with `at` have to be there, while those read with `value` fall back to the default beside them.
 * Words in the data become enum values through `valueNamed`.
 */
#include "app/configs/GameTables.h"

#include "native/rules/Ids.h"
#include "native/tables/TableReading.h"

namespace tarnvale {
namespace {

using engine::Json;
using engine::readDocument;

GuideStep readGuideStep(const Json& step) {
    return {.type = GuideType(step.at("type").get<int>()),
            .name = step.at("name"),
            .id = step.contains("id") ? std::optional(step.at("id").get<int>()) : std::nullopt,
            .state = step.value("state", ""),
            .top = step.value("top", false),
            .text = step.value("text", ""),
            .name2 = step.value("name2", "")};
}

void readGuide(const Json& chains, Guide& guide) {
    // JSON keys are text, so the chain number has to be parsed: "12" becomes chain 12. Steps keep
    // the order of the document.
    for (const auto& [number, steps] : chains.items())
        for (const Json& step : steps)
            guide.chains[std::stoi(number)].push_back(readGuideStep(step));
}

void readPreloads(const Json& scenes, AppContent& content) {
    for (const auto& [scene, lists] : scenes.items()) {
        std::vector<PreloadRow>& rows = content.sceneRes[scene];
        // A string by value, because each JSON element is converted to one here.
        for (const std::string name : lists.at("sheets"))
            rows.push_back({kResType::KRESTYPE_TPS, "resources/UI/" + name});
        for (const std::string name : lists.at("textures"))
            rows.push_back({kResType::KRESTYPE_PNG, "resources/armatures/phone/soldier/" + name});
    }
}

void readMaps(const Json& maps, AppContent& content) {
    // The names of the sheets are kept by map, and `levels` gives a map number for each level.
    // That list is read twice, once for the number and once for the names behind it: a level with
    // map 3 gets row 3 of `sheets`.
    const auto sheets =
        readRows(maps.at("sheets"), [](const Json& names) { return names.get<std::vector<std::string>>(); });
    content.MapSort = readRows(maps.at("levels"), [](const Json& map) { return map.get<int>(); });
    content.mapResList = readRows(maps.at("levels"), [&](const Json& map) { return sheets.row(map.get<int>()); });
}

LevelRecord readLevel(const Json& level, int number) {
    const Json& first = level.at("firstCross");
    // A drop is an array, so its meaning lies in the order: id, greatest number, rate.
    const auto readDrop = [](const Json& drop) {
        return LevelDrop{.propId = drop.at(0), .propMaxNum = drop.at(1), .rate = drop.at(2)};
    };
    // The level's number goes in front of its title, so title X of level 7 becomes "7.X".
    // `equipId` and `firstGreat` may be missing and are then empty; the other cells are required.
    return {.name = fmt::format("{}.{}", number, level.at("title").get<std::string>()),
            .descript = {},
            .yuanbao = level.at("yuanbao"),
            .firstCross = {.equipId = first.value("equipId", ""),
                           .firstGreat = first.value("firstGreat", ""),
                           .goldNum = first.at("goldNum"),
                           .prop = {.id = first.at("prop").at(0), .num = first.at("prop").at(1)}},
            .starAward = Table(level.at("starAward").get<std::vector<Amount>>()),
            .propList = readRows(level.at("propList"), readDrop)};
}

void readLevels(const Json& list, AppContent& content) {
    // The counter lives in the lambda and is raised before use, so the first level read is number
    // 1.
    const auto records = readRows(list, [number = 0](const Json& level) mutable { return readLevel(level, ++number); });
    // Checked before the grouping below, which fetches records by level number and relies on there
    // being enough of them.
    if (records.size() != kLevelCount)
        throw engine::Error("{} levels, not {}", records.size(), kLevelCount);

    std::vector<std::map<std::string, LevelRecord, std::less<>>> groups;
    std::vector<Table<std::string>> groupIds;
    std::vector<int> positions;
    int number = 1;
    // `number` runs on from group to group, and `last` belongs to its group. If the first two ends
    // were 5 and 12, the second group would hold levels 6 to 12, and level 6 would have position 1
    // in it.
    for (const int last : kLastLevelOfGroup) {
        auto& group = groups.emplace_back();
        std::vector<std::string> ids;
        for (; number <= last; ++number) {
            // The map copies the id, so `ids` is still whole when it is moved below. It is needed
            // beside the map, which sorts by the text of the id and not by level number.
            group.emplace(ids.emplace_back(levelIdOf(number)), records.row(number));
            // The size after adding is the level's position in its group, counted from 1.
            // `positions` itself is not split by group and runs over the levels in order.
            positions.push_back(int(ids.size()));
        }
        groupIds.emplace_back(std::move(ids));
    }
    content.Levels = Table(std::move(groups));
    content.LevelsId = Table(std::move(groupIds));
    content.LevelsIdSort = Table(std::move(positions));
}

StoreRow readGoods(const Json& row) {
    using enum StoreTab;
    // `prop` alone may be missing and is then empty. The tab and the means of payment are separate
    // cells, so goods on the silver tab may still be paid in yuan.
    return {.id = row.at("id"),
            .name = row.at("name"),
            .info = row.at("info"),
            .num = row.at("num"),
            .price = row.at("price"),
            .priceParams = row.at("priceParams"),
            .propType = valueNamed<StoreTab>(
                row.at("propType"), {{"gifts", Gifts}, {"silver", Silver}, {"coins", Coins}, {"props", Props}}),
            .type = valueNamed<PaidIn>(row.at("type"), {{"yuan", PaidIn::Yuan}, {"silver", PaidIn::Silver}}),
            .prop = row.value("prop", "")};
}

RewardPageRow readRewardPage(const Json& row) {
    return {.className = row.at("className"),
            .id = row.at("id"),
            .image = row.at("image"),
            .index = row.at("index"),
            .name = row.at("name")};
}

InlayPrice readInlayPrice(const Json& row) {
    // Here the currency is written as its Chinese word, unlike in the store's table.
    return {.money = row.at("money"),
            .type = valueNamed<Currency>(row.at("type"), {{"铜钱", Currency::Coins}, {"元宝", Currency::Silver}})};
}

VipMailRow readVipMail(const Json& row) {
    return {.name = row.at("name"),
            .des = row.at("des"),
            .trigger = MailTrigger(row.at("trigger").get<int>()),
            .prop = row.at("prop")};
}

// Reads a row of either raffle list, the plain one and the advanced one.
RaffleRow readPrize(const Json& row) {
    using enum PrizeType;
    return {.id = row.at("id"),
            .name = row.at("name"),
            .des = row.at("des"),
            .num = row.at("num"),
            .star = row.at("star"),
            .type = valueNamed<PrizeType>(row.at("type"), {{"gem", Gem}, {"general", General}, {"item", Item}})};
}

constexpr Named<ChestItemType> kChestItemTypes[] = {
    {"gem", ChestItemType::Gem},
    {"provender", ChestItemType::Provender},
    {"coins", ChestItemType::Coins},
    {"general", ChestItemType::General},
    {"silver", ChestItemType::Silver},
    {"ticket", ChestItemType::Ticket},
    {"advancedTicket", ChestItemType::TicketAdv},
};

void readChest(const Json& types, ChestKind kind, AppContent& content) {
    // One pass fills two members: the returned rows are the types with their chances, and on the
    // way each type's items are stored under the same kind and type. A type drawn from
    // `lotteryBox` thus leads straight to its items in `lotteryBoxInfo`. Were a type listed twice,
    // the later items would replace the earlier.
    content.lotteryBox[kind] = readRows(types, [&](const Json& row) {
        const ChestItemType type = valueNamed(row.at("type"), kChestItemTypes);
        content.lotteryBoxInfo[kind][type] = readRows(row.at("items"), [type](const Json& item) {
            return ChestItemRow{.id = item.at("id"),
                                .name = item.at("name"),
                                .num = item.at("num"),
                                .probability = item.at("probability"),
                                .repeatnum = item.at("repeatnum"),
                                .type = type};
        });
        return ChestTypeRow{.type = type, .probability = row.at("probability"), .repeatnum = row.at("repeatnum")};
    });
}

void readSkillTexts(const Json& skills, AppContent& content) {
    content.skillName = readRows(skills, [&](const Json& skill) {
        SkillNameRow row{.id = skill.at("id"), .nameA = skill.at("nameA")};
        // `special` and `distanceInfo` run in parallel: the first special text takes entry 0, the
        // second entry 1. The counter belongs to a lambda made anew for each skill, so it restarts
        // at 0; `distanceInfo` must be at least as long as `special`.
        content.skillInfo[row.id] = readRows(skill.at("special"), [&, index = 0](const Json& special) mutable {
            return SkillInfoRow{.special = special, .distanceInfo = skill.at("distanceInfo").at(index++)};
        });
        return row;
    });
}

void readHandbook(const Json& rows, AppContent& content) {
    for (const Json& row : rows) {
        HandbookRow cells;
        // `HandbookRow` has a fixed number of cells, so a row of another length is refused before
        // it is indexed.
        if (row.size() != cells.size())
            throw engine::Error("a row of the handbook has {} cells, not 6", row.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i] = {.info = row[i].at("info"), .name = row[i].at("name"), .target = row[i].at("target")};
        content.handbook.push_back(std::move(cells));
    }
}

void readProvenderTalk(const Json& speakers, Sex sex, AppContent& content) {
    // Called once for each sex, and fills just that sex's generals and talk.
    speakers.at("generals").get_to(content.greatSoldierSex[sex]);
    // The order of these rows counts, since the look-up takes the first range that fits.
    content.EatForageTalkList[sex] = readRows(speakers.at("talk"), [](const Json& row) {
        return ForageTalkRow{.talk = row.at("talk"),
                             .percentRange = {.bottom = row.at("bottom"), .top = row.at("top")}};
    });
}

} // namespace

AppContent AppContent::read() {
    // No reader here uses a member that another has filled. The chests and the provender talk are
    // each read in two calls, which write under different keys.
    AppContent content;
    readDocument("tables/app/guide.json", [&](const Json& chains) { readGuide(chains, content.guide); });
    readDocument("tables/app/preloads.json", [&](const Json& scenes) { readPreloads(scenes, content); });
    readDocument("tables/app/maps.json", [&](const Json& maps) { readMaps(maps, content); });
    readDocument("tables/app/skeletons.json", [&](const Json& names) { names.get_to(content.convertIDToSpine); });
    content.loadingText =
        readTable("tables/app/loading_tips.json", [](const Json& tip) { return tip.get<std::string>(); });
    readDocument("tables/app/levels.json", [&](const Json& levels) { readLevels(levels, content); });
    content.StoreInfo = readTable("tables/app/store.json", readGoods);
    content.RewardAllInfo = readTable("tables/app/reward_pages.json", readRewardPage);
    content.gemInExp = readTable("tables/app/gem_inlay.json", readInlayPrice);
    content.vipDayReward = readTable("tables/app/vip_mails.json", readVipMail);
    content.raffleList = readTable("tables/app/raffle.json", readPrize);
    content.raffleAdvList = readTable("tables/app/raffle_advanced.json", readPrize);
    readDocument("tables/app/chests.json", [&](const Json& chests) {
        readChest(chests.at("ordinary"), ChestKind::Ordinary, content);
        readChest(chests.at("vip"), ChestKind::Vip, content);
    });
    readDocument("tables/app/skill_texts.json", [&](const Json& skills) { readSkillTexts(skills, content); });
    content.corpsName = readTable("tables/app/troop_families.json", [](const Json& row) {
        return CorpsNameRow{.id = row.at("id"), .corps = row.at("corps")};
    });
    readDocument("tables/app/handbook.json", [&](const Json& rows) { readHandbook(rows, content); });
    readDocument("tables/app/provender_talk.json", [&](const Json& talk) {
        readProvenderTalk(talk.at("boy"), Sex::Boy, content);
        readProvenderTalk(talk.at("girl"), Sex::Girl, content);
    });
    content.GameConfig_Story = StoryTable::read();
    return content;
}

const LevelRecord& AppContent::level(int levelNumber) const {
    // The group narrows the search to one map, whose keys were made by the same `levelIdOf` when
    // the levels were read. The number must be that of a level that was read, as `at` throws for
    // an unknown id.
    return Levels.row(levelGroupOf(levelNumber)).at(levelIdOf(levelNumber));
}

std::vector<GeneralTalk> AppContent::getGreatSoldierTalkList(const std::string& generalId, int percent) const {
    const std::vector<std::string>& girls = greatSoldierSex.at(Sex::Girl);
    // A general who is not among the girls counts as a boy, so an id in neither list still gets a
    // talk.
    const Sex sex = std::ranges::find(girls, generalId) != girls.end() ? Sex::Girl : Sex::Boy;
    for (const ForageTalkRow& row : EatForageTalkList.at(sex))
        if (row.percentRange.bottom <= percent && percent <= row.percentRange.top)
            return {{.monsterId = generalId, .talk = row.talk}};
    return {};
}

} // namespace tarnvale
