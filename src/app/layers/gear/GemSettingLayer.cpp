/*
 * Sets gems into the pieces the hero wears and takes them out again, each for a price. The chosen
 * piece lives in currentEquip_, and setCurrentEquip() both changes it and redraws the panel, so
 * the code also calls it with the same piece after its gem has changed. A gem travels from its
 * tile through dragBegan(), dragMoved() and dragEnded() to askToSet(), and setGem() runs only
 * after payment; askToRemove() goes the other way. The answers to these questions come later, so
 * they check again that the screen, the piece and the gem are still there.
 */
#include "app/layers/gear/GemSettingLayer.h"

#include "app/common/CommonUtil.h"
#include "app/common/Currencies.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/common/YanhuaLayer.h"
#include "app/configs/GameTables.h"
#include "app/objects/gear/GearFigures.h"
#include "app/objects/gear/GearPictures.h"

namespace tarnvale {
namespace {

constexpr std::string_view kLessonGem = "BS02002";
constexpr Amount kRemovalPrice = 10;
constexpr int kDragZ = 1000;
/// A gem in the finger is about as large as in its tile.
constexpr float kDragScale = 0.6f;
constexpr int kTooltipZ = 1001;

constexpr FigureNames kFigures{{{"lifetext", "lifetext_add"},
                                {"attacktext", "attacktext_add"},
                                {"defencetext", "defencetext_add"},
                                {"speedtext", "speedtext_add"},
                                {"dodgetext", "dodgetext_add"},
                                {"crittext", "crittext_add"},
                                {"agiletext", "agiletext_add"}}};

} // namespace

void GemSettingLayer::onCreate() {
    layout_ = loadLayout("resources/csb/GemSettingLayer.csb");
    main_ = layout_->require("mainbg");
    // Each slot's picture sits inside a node of the same name, hence the double lookup. The index
    // is the EquipKind less one, as kinds count from 1.
    for (std::size_t kind = 0; kind < kSlotNames.size(); ++kind)
        slots_[kind] = main_->require(kSlotNames[kind])->require<ImageView>(kSlotNames[kind]);
    hole_ = main_->require<Sprite>("holeSprite");
    gemSprite_ = hole_->require<Sprite>("gemSprite");
    gemSprite_->setVisible(false);
    bigPicture_ = main_->require<ImageView>("currentEquipView");
    title_ = main_->require<Sprite>("currentEquip_text");
    const auto composition = main_->require("compositeButton");
    offerToGuide("compositeButton", composition);
    offerToGuide("holeSprite", hole_);
    offerToGuide("weaponView", main_->require("weaponView"));

    // Runs after the guide's targets are offered, as it may start a guide step itself, and before
    // the check of lessonGemShown_ below, which its rebuildGrid() sets. With the lesson gem in the
    // grid GemPick is tried, otherwise GemInlay.
    updateValue();

    for (std::size_t kind = 0; kind < kSlotNames.size(); ++kind) {
        onTap(main_->require(kSlotNames[kind]), kButtonPress, [this, kind] {
            // A slot with nothing worn gives null here, which empties the panel and leaves no
            // piece chosen.
            setCurrentEquip(getEquip(EquipKind(kind + 1)));
            if (kind == 0 && lessonGemShown_) {
                weaponTapped_ = true;
                NewbieGuideDetection(*this, GuideType::PauseOrGemDrag);
            }
        });
    }
    onTap(composition, kButtonPress, [this] {
        playSound(KSOUND::BUTTONNORMAL);
        frame().addLayer(makeScreen(kGemCompLayer));
    });
    onTap(hole_, kButtonPress, [this] { askToRemove(); });
    if (!lessonGemShown_)
        NewbieGuideDetection(*this, GuideType::GemInlay);
}

void GemSettingLayer::updateValue() {
    // The first worn piece becomes the current one only when none is chosen yet, so a later update
    // keeps the player's choice.
    for (const std::string& id : player().getEquipsList()) {
        EquipData& equip = db().getEquip(id);
        const Handle<ImageView> view = slots_.at(std::size_t(equip.getType()) - 1);
        view->setPicture(equipPicturePath(id) + ".png");
        view->setVisible(true);
        if (!currentEquip_)
            setCurrentEquip(&equip);
    }
    if (!currentEquip_)
        setCurrentEquip(nullptr);
    rebuildGrid();
    if (lessonGemShown_)
        NewbieGuideDetection(*this, GuideType::GemPick);
}

EquipData* GemSettingLayer::getEquip(EquipKind kind) {
    for (const std::string& id : player().getEquipsList())
        if (EquipData& equip = db().getEquip(id); equip.getType() == kind)
            return &equip;
    return nullptr;
}

// Everything that depends on a piece or gem is hidden or reset first and filled in afterwards, so
// nothing of the previous piece remains when the new one is null or has no gem.
void GemSettingLayer::setCurrentEquip(EquipData* equip) {
    currentEquip_ = equip;
    title_->setVisible(equip);
    bigPicture_->setVisible(equip);
    // With nothing worn the figures stay blank, and a word says why.
    main_->require("noEquipText")->setVisible(!equip);
    for (const FigureTexts& texts : kFigures) {
        main_->require(texts.value)->setVisible(equip);
        main_->require(texts.bonus)->setVisible(false);
    }
    gemSprite_->setVisible(false);
    if (!equip)
        return;
    const std::string& id = equip->getEquipId();
    title_->setPicture(fmt::format("{}_T.png", id));
    bigPicture_->setPicture(equipPicturePath(id, "_B") + ".png");
    const GemData* gem = db().getGemData(equip->getMetagemsId());
    if (gem) {
        gemSprite_->setPicture(fmt::format("{}.png", gem->getId()));
        gemSprite_->setVisible(true);
    }
    showFigures(*main_, kFigures, *equip);
}

void GemSettingLayer::rebuildGrid() {
    tiles_ = fillGemGrid(*this, *layout_->require<ScrollView>("ScrollView"), *layout_->require("listScrollBarbg"),
                         *layout_->require("listScrollBar"), *layout_->require("noGemText"), db().getGemList());
    offerToGuide("gem_", nullptr);
    // lessonGemShown_ is only ever raised: it stays true when a later grid no longer holds the
    // lesson gem.
    for (const Handle<GemitemLayer>& tile : tiles_) {
        if (tile->getId() == kLessonGem) {
            offerToGuide("gem_", tile);
            lessonGemShown_ = true;
        }
    }
}

bool GemSettingLayer::dragBegan(GemData& gem, const Touch& touch) {
    // While one picture is being dragged, a second touch adds neither another picture nor another
    // tooltip.
    if (!dragIcon_) {
        dragIcon_ = add<Sprite>(fmt::format("{}.png", gem.getId()));
        dragIcon_->setPosition(fromScreen(touch.location));
        dragIcon_->setZ(kDragZ);
        dragIcon_->setScale(kDragScale);
        offerToGuide("dragIcon", dragIcon_);
        auto tooltip = create<GemDetailsLayer>();
        tooltip->setParams(gem, touch.location);
        gemDetails = addChild(std::move(tooltip), kTooltipZ);
        offerToGuide("gemDetails", gemDetails);
    }
    return true;
}

void GemSettingLayer::dragMoved(GemData&, const Touch& touch) {
    if (dragIcon_)
        dragIcon_->setPosition(fromScreen(touch.location));
}

void GemSettingLayer::dragEnded(GemData& gem, const Touch& touch, GemitemLayer&) {
    if (gemDetails)
        gemDetails->removeFromParent();
    gemDetails = nullptr;
    // The guide asks for the weapon as long as its slot hasn't been tapped since the lesson gem
    // appeared.
    if (lessonGemShown_ && !weaponTapped_)
        NewbieGuideDetection(*this, GuideType::GemWeapon);
    // The socket's bounds and the touch are both in screen coordinates, so they compare directly;
    // only the picture's position needs fromScreen(). A gem let go elsewhere costs nothing.
    if (hole_->boundsOnScreen().contains(touch.location)) {
        playSound(KSOUND::PUT);
        if (!currentEquip_)
            frame().addChild(CommonUtil::confirm({"没有选择任何装备"}));
        else
            askToSet(gem);
    }
    if (dragIcon_)
        dragIcon_->removeFromParent();
    dragIcon_ = nullptr;
}

void GemSettingLayer::askToSet(GemData& gem) {
    // Rows are numbered from 1, so with 5 rows levels 1 to 5 have a price, and a gem of level 0 or
    // 6 ends here without a question.
    const int level = gem.getLevel();
    if (level < 1 || level > tables().gemInExp.size())
        return;
    const Price price = tables().gemInExp.row(level).price();
    // Serves as the dialog's second callback and as the last step of the first. It holds the
    // screen by handle because the dialog can be answered after the screen has gone.
    const auto redraw = [screen = Handle(this)] {
        if (screen)
            screen->rebuildGrid();
    };
    frame().addChild(CommonUtil::confirm(
        {fmt::format("是否要花费{}{}镶嵌宝石?", price.amount, currencyWord(price.currencyType)),
         [this, screen = Handle(this), gemId = gem.getId(), price, redraw] {
             // The gem was captured by id and is looked up again now, since the bag may have
             // changed while the question stood open.
             GemData* held = db().getGemData(gemId);
             if (!screen || !held || !currentEquip_)
                 return;
             const bool paid =
                 price.currencyType == Currency::Coins ? spend(price) : consumption(price, "in equip " + gemId);
             if (!paid) {
                 frame().addChild(CommonUtil::confirm(
                     {price.currencyType == Currency::Coins ? "你的铜钱不够了" : "你的元宝不够了"}));
             } else {
                 setGem(*held);
             }
             redraw();
         },
         redraw}));
}

// Needs a current piece and a payment already made; the answer in askToSet() sees to both. A piece
// holds a single gem id, so the new one replaces whatever was there. The count drops by one here,
// and the grid shows it once the caller redraws.
void GemSettingLayer::setGem(GemData& gem) {
    currentEquip_->setMetagemsId(gem.getId());
    TitleBgLayer& page = frame();
    page.resTitle->updateValue();
    gem.setNum(gem.getNum() - 1);
    setCurrentEquip(currentEquip_);
    page.add<YanhuaLayer>();
    CommonUtil::showText("镶嵌成功", page);
}

void GemSettingLayer::askToRemove() {
    if (!currentEquip_ || currentEquip_->getMetagemsId().empty())
        return;
    ask(frame(), fmt::format("是否要花费{}元宝卸下并保存宝石?", kRemovalPrice), [this, screen = Handle(this)] {
        if (!screen || !currentEquip_)
            return;
        // The gem may have been taken out since the question was asked, so the id is read again
        // before any silver is spent.
        const std::string gemId = currentEquip_->getMetagemsId();
        if (gemId.empty())
            return;
        if (!consumption(Currency::Silver, kRemovalPrice, "remove " + gemId)) {
            showText("元宝不够,请充值");
            return;
        }
        // Reached only after the silver is paid: the gem returns to the bag and the piece loses
        // it, then the panel, the title's figures and the grid are redrawn from the new state.
        db().setGemNumAdd(gemId, 1);
        currentEquip_->setMetagemsId("");
        setCurrentEquip(currentEquip_);
        frame().resTitle->updateValue();
        rebuildGrid();
    });
}

void GemSettingLayer::showText(std::string_view text) {
    // The toast hangs on the frame's parent; when the frame has no parent, nothing is shown.
    if (Node* above = frame().parent())
        CommonUtil::showText(text, *above);
}

} // namespace tarnvale
