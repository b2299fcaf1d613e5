/*
 * Sets gems into the worn pieces and takes them out again, both for a price. A gem in a socket is
 * not counted in the bag: setting takes one off its count and removing adds one. setCurrentEquip
 * draws the whole panel of the chosen piece, so it has to run again after its socket changes, and
 * buildGrid after the bag changes. The price questions are answered later, when the screen or the
 * choice may be different, so their callbacks check again before they act. lessonGemShown_ and
 * weaponTapped_ decide which lesson of the guide comes next.
 */
#include "app/layers/hero/GemSettingLayer.h"

#include "app/common/CommonUtil.h"
#include "app/common/Currencies.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/common/YanhuaLayer.h"
#include "app/configs/GameTables.h"
#include "app/layers/hero/GemCompLayer.h"
#include "app/objects/hero/EquipHost.h"

namespace tarnvale {
namespace {

constexpr std::string_view kLessonGem = "BS02002";
constexpr Price kRemovalPrice{Currency::Silver, 10};
constexpr int kDragZ = 1000;
constexpr int kTipZ = 900;

struct StatLine {
    Stat stat;
    std::string_view value;
};

constexpr std::array<StatLine, 7> kStatLines{{
    {&Stats::life, "lifetext"},
    {&Stats::dodge, "dodgetext"},
    {&Stats::attack, "attacktext"},
    {&Stats::crit, "crittext"},
    {&Stats::defence, "defencetext"},
    {&Stats::agile, "agiletext"},
    {&Stats::speed, "speedtext"},
}};

// Each name stands for both a frame and the picture inside it, which is why the paths repeat it.
constexpr std::array<std::pair<EquipKind, std::string_view>, 5> kSlots{{
    {EquipKind::Weapon, "weaponView"},
    {EquipKind::Helmet, "helmetView"},
    {EquipKind::Armour, "armorView"},
    {EquipKind::Pants, "pantsView"},
    {EquipKind::Mantle, "mantleView"},
}};

bool onScreenIn(const Node& node, Vec2 point) {
    // Built from the node's origin on screen and its size as its parent sees it, so the node's own
    // scale counts. The point has to be in screen coordinates too.
    return Rect(node.toScreen({0, 0}), node.boundsInParent().size()).contains(point);
}

} // namespace

void GemSettingLayer::onCreate() {
    layout_ = loadLayout("resources/csb/GemSettingLayer.csb");
    shieldTouches();
    main_ = layout_->require("mainbg");
    main_->require("holeSprite/gemSprite")->setVisible(false);
    // Has to run before the end of onCreate, since it builds the grid and so finds out whether the
    // lesson gem is in the bag.
    updateValue();

    for (const auto& [kind, name] : kSlots) {
        const auto slot = main_->require(fmt::format("{0}/{0}", name));
        if (kind == EquipKind::Weapon)
            offerToGuide("weaponView", slot);
        onTap(slot, kButtonPress, [this, kind = kind] {
            // The piece is looked up at the time of the tap. An empty slot gives null, which
            // blanks the panel and leaves no piece chosen.
            setCurrentEquip(getEquip(kind));
            if (kind == EquipKind::Weapon && lessonGemShown_) {
                weaponTapped_ = true;
                NewbieGuideDetection(*this, GuideType::PauseOrGemDrag);
            }
        });
    }
    const auto compose = main_->require("compositeButton");
    offerToGuide("compositeButton", compose);
    onTap(compose, kButtonPress, [this] {
        playSound(KSOUND::BUTTONNORMAL);
        frame().addLayer(create<GemCompLayer>());
    });
    const auto hole = main_->require("holeSprite");
    offerToGuide("holeSprite", hole);
    onTap(hole, kButtonPress, [this] { askToRemove(); });
    // One of two openings: with the lesson gem in the bag, updateValue has already started the
    // GemPick lesson.
    if (!lessonGemShown_)
        NewbieGuideDetection(*this, GuideType::GemInlay);
}

EquipData* GemSettingLayer::getEquip(EquipKind kind) {
    for (const std::string& id : player().getEquipsList())
        if (EquipData& piece = db().getEquip(id); piece.getType() == kind)
            return &piece;
    // Null means that nothing of this kind is worn.
    return nullptr;
}

void GemSettingLayer::updateValue() {
    // Every picture is hidden first and only those of worn pieces come back, so a piece no longer
    // worn disappears from its slot.
    for (const auto& [kind, name] : kSlots)
        showInSlot(*main_->require(fmt::format("{0}/{0}", name)), false);
    for (const std::string& id : player().getEquipsList()) {
        EquipData& piece = db().getEquip(id);
        for (const auto& [kind, name] : kSlots)
            if (kind == piece.getType()) {
                const auto slot = main_->require<Sprite>(fmt::format("{0}/{0}", name));
                slot->setPicture(equipPicture(id));
                showInSlot(*slot, true);
            }
        // The first worn piece is chosen only if there is no choice yet, so calling this again
        // keeps the player's own.
        if (!currentEquip)
            setCurrentEquip(&piece);
    }
    if (!currentEquip)
        setCurrentEquip(nullptr);
    buildGrid();
    if (lessonGemShown_)
        NewbieGuideDetection(*this, GuideType::GemPick);
}

void GemSettingLayer::buildGrid() {
    const auto track = main_->require("listScrollBarbg");
    tiles_ = buildGemGrid(*this, *main_->require<ScrollView>("ScrollView"), *track, *track->require("listScrollBar"));
    for (const Handle<GemitemLayer>& tile : tiles_)
        if (tile->getId() == kLessonGem) {
            offerToGuide("gem_", tile);
            // Nothing here sets this back, so it stays true even when the lesson gem has later
            // left the bag.
            lessonGemShown_ = true;
        }
}

void GemSettingLayer::setCurrentEquip(EquipData* piece) {
    currentEquip = piece;
    const auto title = main_->require<Sprite>("currentEquip_text");
    const auto big = main_->require<Sprite>("currentEquipView");
    const auto gemPicture = main_->require<Sprite>("holeSprite/gemSprite");
    title->setVisible(piece);
    big->setVisible(piece);
    for (const StatLine& line : kStatLines) {
        main_->require(line.value)->setVisible(piece);
        // The bonuses and the gem's picture are hidden before anything is drawn, so nothing of the
        // previous piece remains when the new one is null or has no gem.
        main_->require(fmt::format("{}_add", line.value))->setVisible(false);
    }
    gemPicture->setVisible(false);
    if (!piece)
        return;
    title->setPicture(piece->getEquipId() + "_T.png");
    big->setPicture(equipPicture(piece->getEquipId(), "_B"));
    const Stats values = piece->stats();
    const GemData* gem = db().getGemData(piece->getMetagemsId());
    for (const StatLine& line : kStatLines) {
        main_->require<Label>(line.value)->setText(std::to_string(values.*line.stat));
        // A percentage from the gem, shown beside the value and not added to it; 0, also the case
        // without a gem, hides the label.
        const int percent = gem ? gem->stats().*line.stat : 0;
        const auto bonus = main_->require<Label>(fmt::format("{}_add", line.value));
        bonus->setVisible(percent != 0);
        bonus->setText(fmt::format("+ {}%", percent));
    }
    if (gem) {
        // The qualified name is needed because the local sprite gemPicture hides the function of
        // that name.
        gemPicture->setPicture(tarnvale::gemPicture(gem->getId()));
        gemPicture->setVisible(true);
    }
}

bool GemSettingLayer::dragBegan(GemData& gem, const Touch& touch) {
    // A touch that begins while a picture is already being dragged makes no second picture or
    // popup, but is still accepted.
    if (!dragIcon) {
        dragIcon = addChild(create<Sprite>(gemPicture(gem.getId())), kDragZ);
        dragIcon->setScale(0.7f);
        dragIcon->setPosition(fromScreen(touch.location));
        offerToGuide("dragIcon", dragIcon);
        gemDetails = addChild(create<GemDetailsLayer>(gem, touch.location), kTipZ);
        offerToGuide("gemDetails", gemDetails);
    }
    return true;
}

void GemSettingLayer::dragMoved(GemData&, const Touch& touch) {
    if (dragIcon)
        dragIcon->setPosition(fromScreen(touch.location));
}

void GemSettingLayer::dragEnded(GemData& gem, const Touch& touch, GemitemLayer&) {
    if (gemDetails)
        gemDetails->removeFromParent();
    gemDetails = nullptr;
    // Until the weapon has been tapped once, every release of a gem points the guide to the
    // weapon.
    if (lessonGemShown_ && !weaponTapped_)
        NewbieGuideDetection(*this, GuideType::GemWeapon);
    // What counts is where the finger lifts, not where the picture lies. A drop elsewhere asks
    // nothing and only takes the picture away.
    if (onScreenIn(*main_->require("holeSprite"), touch.location)) {
        playSound(KSOUND::PUT);
        if (!currentEquip)
            frame().addChild(CommonUtil::confirm({"没有选择任何装备"}));
        else
            askToSet(gem);
    }
    if (dragIcon)
        dragIcon->removeFromParent();
    dragIcon = nullptr;
}

void GemSettingLayer::askToSet(GemData& gem) {
    // The price goes by the gem's level, with rows counted from 1. In a table of 5 rows, levels 0
    // and 6 have no price and the method ends without a question.
    const InlayPrice* cost = gem.getLevel() >= 1 && gem.getLevel() <= tables().gemInExp.size()
                                 ? &tables().gemInExp.row(gem.getLevel())
                                 : nullptr;
    if (!cost)
        return;
    const Price price = cost->price();
    const std::string question =
        fmt::format("是否要花费{}{}镶嵌宝石?", price.amount, price.currencyType == Currency::Coins ? "铜钱" : "元宝");
    // The answer comes after this method has returned, so price and id are copied. The handle
    // tells whether the screen still exists and has to be checked before any member is touched.
    ask(frame(), question, [this, price, id = gem.getId(), self = Handle<Node>(this)] {
        if (!self)
            return;
        // Coins are spent without a report; silver is counted and reported.
        const bool paid = price.currencyType == Currency::Coins ? spend(price) : consumption(price, "in equip " + id);
        if (!paid)
            frame().addChild(
                CommonUtil::confirm({price.currencyType == Currency::Coins ? "你的铜钱不够了" : "你的元宝不够了"}));
        else
            setGem(id);
        // setGem changes the gem's count but not the tiles, so they are made anew here.
        buildGrid();
    });
}

void GemSettingLayer::setGem(const std::string& gemId) {
    if (!currentEquip)
        return;
    currentEquip->setMetagemsId(gemId);
    frame().resTitle->updateValue();
    GemData& gem = *db().getGemData(gemId);
    // The last one brings the count to 0 and the gem leaves the bag, so it has no tile after the
    // next rebuild.
    gem.setNum(gem.getNum() - 1);
    if (gem.getNum() == 0)
        db().removeGemToList(gem);
    // The same piece again, to show the new gem and its bonuses.
    setCurrentEquip(currentEquip);
    frame().add<YanhuaLayer>();
    CommonUtil::showText("镶嵌成功", frame());
}

void GemSettingLayer::askToRemove() {
    if (!currentEquip || currentEquip->getMetagemsId().empty())
        return;
    ask(frame(), fmt::format("是否要花费{}元宝卸下并保存宝石?", kRemovalPrice.amount),
        [this, self = Handle<Node>(this)] {
            // Checked again at the answer. If two such questions were open and both were accepted,
            // the second would find the socket empty and take no silver.
            if (!self || !currentEquip || currentEquip->getMetagemsId().empty())
                return;
            // A copy, so the id does not change when the socket is emptied further down.
            const std::string gemId = currentEquip->getMetagemsId();
            // Paid before anything moves; if the silver falls short, the gem stays in its socket
            // and the bag is unchanged.
            if (!consumption(kRemovalPrice, "remove " + gemId))
                return showText("元宝不够,请充值");
            db().setGemNumAdd(gemId, 1);
            currentEquip->setMetagemsId("");
            setCurrentEquip(currentEquip);
            frame().resTitle->updateValue();
            buildGrid();
        });
}

void GemSettingLayer::showText(std::string_view text) {
    // The text goes on the frame's parent if it has one, else on the frame itself. The cast gives
    // both branches the same type, Node&.
    CommonUtil::showText(text, frame().parent() ? *frame().parent() : static_cast<Node&>(frame()));
}

} // namespace tarnvale
