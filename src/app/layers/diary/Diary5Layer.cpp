/*
 * Presents one level: its stars, its likely rewards, two kinds of purchase and the button that
 * starts the battle. onCreate() fills both halves from the level's record and the saved progress,
 * which may be absent and then counts as nothing cleared. chooseDifficulty() keeps selectDiff,
 * which start() reads before it charges for the battle. fillOffers() picks the goods when the page
 * is built, setXX() shows them and buy() works on the same slots.
 */
#include "app/layers/diary/Diary5Layer.h"

#include "app/common/AppState.h"
#include "app/common/BattleCharge.h"
#include "app/common/Currencies.h"
#include "app/common/ItemPictures.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "app/common/Shortage.h"
#include "app/common/TitleBgLayer.h"
#include "app/objects/diary/DiaryTables.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/system/Files.h"

namespace tarnvale {
namespace {

constexpr std::array kOfferedEquipment{"ZB006", "ZB007", "ZB008", "ZB009", "ZB010"};
constexpr int kOfferedStar = 5;
/// Troops are "GW001" to "GW021", three tiers to a family.
constexpr int kLastTroop = 21;
constexpr int kAlpacas = 10;
constexpr std::array<const char*, 3> kDifficultyBoxes{"easy", "medium", "difficulty"};

/// The longest side of an icon in its frame.
constexpr float kIconSide = 70;

/// Shows the item's picture, fitted to its frame: a piece of equipment has a picture of its own, anything else a frame
/// of a sheet. An item without a picture leaves the frame empty.
void showIcon(Sprite& icon, std::string_view id) {
    const std::string picture = isEquipId(id) ? equipPicturePath(id) + ".png" : fmt::format("{}.png", id);
    // Equipment is looked up among the files, other items among the loaded sheet frames, matching
    // where each picture comes from.
    if (isEquipId(id) ? !Files::current().exists(picture) : !SpriteFrameCache::current().exists(picture))
        return;
    icon.setVisible(true);
    icon.setPicture(picture);
    const Size size = icon.contentSize();
    // Only shrinks: 140 by 100 is scaled by 0.5, while 50 by 40 stays at 1. The 1.0f keeps an
    // empty picture from dividing by zero.
    icon.setScale(std::min(1.0f, kIconSide / std::max({size.width, size.height, 1.0f})));
}

} // namespace

std::string portraitNameFrame(std::string_view targetId) {
    // The start is capped at the length, because substr() throws when it lies beyond the end.
    const std::string_view digits = targetId.substr(std::min<std::size_t>(2, targetId.size()));
    // Exactly three digits are required, so stoi() below can neither throw nor overflow.
    const bool isUnit = targetId.starts_with("GW") && digits.size() == 3 && std::ranges::all_of(digits, ::isdigit);
    const int number = isUnit ? std::stoi(std::string(digits)) : 0;
    if (number >= 1 && number <= kLastTroop) {
        // Rounds down to the first of three: GW008 gives 7 / 3 * 3 + 1 = 7 and so GW007_t.png.
        // GW010 to GW012 give 10, which is replaced by 11. GW022 is past the range and keeps its
        // own number.
        const int first = (number - 1) / 3 * 3 + 1;
        return fmt::format("GW{:03d}_t.png", first == kAlpacas ? kAlpacas + 1 : first);
    }
    return fmt::format("{}_t.png", targetId);
}

Diary5Layer::Diary5Layer(std::string levelsId, const LevelRecord& params, int)
    : levelsId(std::move(levelsId)), params(params) {}

void Diary5Layer::onCreate() {
    levelNumber_ = diaryNumberOf(levelsId);
    const bool frontier = isFrontierLevel(levelNumber_);
    constexpr std::string_view kLeft = "resources/csb/diary/DiaryLeft5Layer.csb";
    constexpr std::string_view kRight = "resources/csb/diary/DiaryRight5Layer.csb";
    halves_ = openDiary(*this, frontier ? kFrontierBackground : kDiaryBackground, {kLeft, kRight});
    const auto left = addHalf(*halves_.left, kLeft)->require("map_bg");
    const auto right = addHalf(*halves_.right, kRight)->require("map_bg");
    if (frontier) {
        for (const char* inner : {"resources/UI/diaryLevels/map_inl5.png", "resources/UI/diaryLevels/map_inr5.png"})
            loadOpaquePicture(inner);
        left.as<Sprite>()->setPicture("resources/UI/diaryLevels/map_inl5.png");
        right.as<Sprite>()->setPicture("resources/UI/diaryLevels/map_inr5.png");
    }
    levelsSetting_ = db().getLevelsSettingById(levelsId);

    // Without a target the left page keeps the pictures of its layout.
    if (const auto target = Diary_Target().find(levelsId); target != Diary_Target().end()) {
        left->require<Sprite>("heroimage")->setPicture(target->second + ".png");
        left->require<Sprite>("herotext")->setPicture(portraitNameFrame(target->second));
    }
    right->require<Label>("vitText")->setText(std::to_string(storyVitality()));
    left->require<Label>("title")->setText(params.name);

    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        const auto box = left->require<CheckBox>(kDifficultyBoxes[std::size_t(difficulty - 1)]);
        difficulties_[std::size_t(difficulty - 1)] = box;
        const int stars = levelsSetting_ ? levelsSetting_->getStar(difficulty) : 0;
        for (int star = 1; star <= 3; ++star) {
            const auto mark = box->require<CheckBox>(fmt::format("cb_{}", star));
            mark->setSelected(star <= stars);
            // The marks are check boxes used for display, so they must not take taps and change
            // themselves.
            mark->setDeaf(true);
        }
        box->onChange([this, difficulty](bool selected) { chooseDifficulty(difficulty, selected); });
    }

    const auto scroll = right->require("ScrollView");
    for (int icon = 1; icon <= int(preview_.size()); ++icon)
        preview_[std::size_t(icon - 1)] = scroll->require<Sprite>(fmt::format("rewardView_{}", icon));
    updateData();
    difficulties_[0]->setSelected(true);

    fillOffers(*right->require("goumaiDaoju"));

    shieldTouches();
    yes = right->require("yes");
    onTap(yes, kButtonPress, [this] { start(); });
    offerToGuide("yes", yes);
    NewbieGuideDetection(*this, GuideType::LevelPage);
}

void Diary5Layer::updateValue() {
    CommonUtil::pagePreviousAnim(*this, *halves_.right);
}

void Diary5Layer::chooseDifficulty(int difficulty, bool selected) {
    // Unticking the box leaves no difficulty chosen, and start() then refuses to begin.
    if (!selected) {
        selectDiff = 0;
        return;
    }
    // Difficulty 3 asks for a clear on 2, and 2 for a clear on 1. The refusal returns before
    // selectDiff is assigned and before the other boxes are cleared.
    if (difficulty > 1 && !(levelsSetting_ && levelsSetting_->isComplete(difficulty - 1))) {
        showText(fmt::format("请先通关{}难度", difficultyName(difficulty - 1)));
        difficulties_[std::size_t(difficulty - 1)]->setSelected(false);
        return;
    }
    selectDiff = difficulty;
    for (std::size_t other = 0; other < difficulties_.size(); ++other)
        if (int(other) + 1 != difficulty)
            difficulties_[other]->setSelected(false);
    updateData(difficulty);
}

// The list depends on whether difficulty 1 has been cleared, not on the argument. First-clear
// rewards go ahead of the drops, and an id that occurs twice keeps its first place.
void Diary5Layer::updateData(int) {
    std::vector<std::string> ids;
    const auto addId = [&ids](const std::string& id) {
        if (std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    };
    if (!(levelsSetting_ && levelsSetting_->isComplete(1))) {
        addId(params.firstCross.prop.id);
        addId(params.firstCross.equipId);
        addId(params.firstCross.firstGreat);
    }
    for (int row = 1; row <= kDropsShown; ++row)
        addId(params.propList.row(row).propId);

    // Everything is hidden first, since an earlier call may have filled more icons than this one
    // will.
    for (const Handle<Sprite>& icon : preview_)
        icon->setVisible(false);
    std::size_t next = 0;
    // Empty ids use up no icon, so no gap appears for them; ids beyond the last icon are dropped.
    for (const std::string& id : ids)
        if (!id.empty() && next < preview_.size())
            showIcon(*preview_[next++], id);
}

void Diary5Layer::fillOffers(Node& page) {
    std::vector<Offer> candidates;
    for (EquipData* piece : db().getEquipList())
        if (std::ranges::find(kOfferedEquipment, piece->getEquipId()) != kOfferedEquipment.end() && !piece->isOpen())
            candidates.push_back({.equip = piece});
    // Generals only fill up the list: with one piece of equipment left it comes first and locked
    // five-star generals follow, while with two or more pieces none is added.
    if (candidates.size() < 2)
        for (GreatSoldierData* general : db().getGreatSoldierList())
            if (general->getStar() == kOfferedStar && general->isOpen() == GeneralState::Locked)
                candidates.push_back({.general = general});
    // Slots without a candidate are never passed to setXX(), which is what makes a slot's widgets
    // visible.
    for (std::size_t slot = 0; slot < offers.size() && slot < candidates.size(); ++slot) {
        offers[slot] = candidates[slot];
        setXX(page, int(slot) + 1);
    }
}

// `slot` counts from 1, as the widget names do, so the arrays are read at slot - 1. An offer
// without equipment must have its general set.
void Diary5Layer::setXX(Node& page, int slot) {
    const Offer& offer = offers[std::size_t(slot - 1)];
    for (const char* widget : {"frame", "rewardView", "name", "info", "goldnum", "gold", "key"})
        page.require(fmt::format("{}{}", widget, slot))->setVisible(true);
    const auto icon = page.require<Sprite>(fmt::format("rewardView{}", slot));
    const auto name = page.require<Label>(fmt::format("name{}", slot));
    const auto info = page.require<Label>(fmt::format("info{}", slot));
    const auto price = page.require<Label>(fmt::format("goldnum{}", slot));
    const auto key = page.require(fmt::format("key{}", slot));
    if (offer.equip) {
        name->setText(fmt::format("{}Lv{}", offer.equip->getName(), offer.equip->getLevel()));
        info->setText(fmt::format("{}元宝购买", kEquipPrice));
        price->setText(std::to_string(kEquipPrice));
        showIcon(*icon, offer.equip->getEquipId());
    } else {
        name->setText(offer.general->getName());
        info->setText(fmt::format("{}元宝购买", kGeneralPrice));
        price->setText(std::to_string(kGeneralPrice));
        key.as<Sprite>()->setPicture("one_key1.png");
        showIcon(*icon, offer.general->getId());
    }
    // Kept so that buy() can tint the key once the offer is sold.
    keys_[std::size_t(slot - 1)] = key;
    onTap(key, kButtonPress, [this, slot] { buy(slot); });
}

void Diary5Layer::clearGreat() {
    for (GreatSoldierData* general : db().getGreatSoldierList())
        if (general->isOpen() == GeneralState::Placed)
            general->setOpen(GeneralState::Owned, Queue::First);
}

void Diary5Layer::buy(int slot) {
    Offer& offer = offers[std::size_t(slot - 1)];
    const Amount cost = offer.equip ? kEquipPrice : kGeneralPrice;
    // Tested before the balance, so a second tap on a sold offer gets this message and never
    // another charge.
    if (offer.bought) {
        showText("已经购买过了");
    } else if (player().getSilver() >= cost) {
        const std::string id = offer.equip ? offer.equip->getEquipId() : offer.general->getId();
        // Nothing is handed over unless the payment succeeds; otherwise the offer stays open.
        if (consumption(Currency::Silver, cost, "buy " + id)) {
            if (offer.equip) {
                offer.equip->setOpen(true);
                player().setEquipId(id);
            } else {
                // Must come before the new general is placed, or he would be set back to Owned
                // with the others.
                clearGreat();
                offer.general->setOpen(GeneralState::Placed, Queue::First);
                // The book does not always hang on a hub; on another parent the cast gives null
                // and no hub is told.
                if (auto* hub = dynamic_cast<Hub*>(frame().parent()))
                    hub->changeGreatSoldier(id);
            }
            keys_[std::size_t(slot - 1)]->setColor(kDisabledTint);
            offer.bought = true;
        }
    } else {
        // Asks only for what is lacking: a price of 300 against 120 silver makes 180.
        showToastToMall(cost - player().getSilver());
    }
    if (frame().resTitle)
        frame().resTitle->updateValue();
}

void Diary5Layer::showToastToMall(Amount shortfall) {
    handleShortage(frame(), {.currency = Currency::Silver, .amount = shortfall});
}

void Diary5Layer::start() {
    // Comes before the charge, so a tap without a chosen difficulty costs nothing.
    if (selectDiff == 0) {
        showText("请选择难度");
        playSound(KSOUND::PUT);
        return;
    }
    const std::optional<BattleCharge> charge = chargeStoryBattle();
    // No charge means no battle; the player is offered a screen instead, if one can be made.
    if (!charge) {
        if (auto offer = makeScreen(kVitvlityKingLayer))
            frame().addLayer(std::move(offer));
        return;
    }
    // The battle goes ahead all the same; the message warns that the generals' skills are
    // unavailable, and the flag is passed on to the battle.
    if (!charge->isOpenSpecial_)
        showText("粮草不足,将无法释放武将技能");
    goToBattle(levelNumber_, selectDiff, charge->isOpenSpecial_);
    playSound(KSOUND::PUT);
}

void Diary5Layer::showText(std::string_view text) {
    CommonUtil::showText(text, *frame().parent());
}

} // namespace tarnvale
