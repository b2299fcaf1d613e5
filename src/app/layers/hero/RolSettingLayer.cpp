/*
 * Draws the hero's page from the player record and makes each slot a button to another screen.
 * onCreate loads the layout, ties the taps and offers nodes to the guide, then leaves the drawing
 * to updateValue. That method can run again whenever the record changes, because it blanks or
 * replaces what it drew before. The figure is rebuilt by addHero, which updateValue also calls.
 * Skill and troop slots come from HeroManager, whose data is read anew before its records are
 * asked for.
 */
#include "app/layers/hero/RolSettingLayer.h"

#include "app/common/Figures.h"
#include "app/common/ItemPictures.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/configs/GameTables.h"
#include "app/layers/hero/CorpsLayerA.h"
#include "app/layers/hero/GreatSoldierLayer.h"
#include "app/layers/hero/SkillLayerA.h"
#include "app/manager/HeroManager.h"
#include "native/db/EquipData.h"

namespace tarnvale {
namespace {

constexpr float kHeroBelow = 150;

// Each name serves twice, for the slot's node and for the picture inside it, so "weaponView" is
// found at "weaponView/weaponView". The layout must keep both names alike.
constexpr std::array<std::pair<EquipKind, std::string_view>, 5> kPieces{{
    {EquipKind::Weapon, "weaponView"},
    {EquipKind::Helmet, "helmetView"},
    {EquipKind::Armour, "armorView"},
    {EquipKind::Pants, "pantsView"},
    {EquipKind::Mantle, "mantleView"},
}};

constexpr std::array<std::string_view, 2> kSkillSlots{"skillView", "skillView2"};
constexpr std::array<std::string_view, 3> kTroopSlots{"soldierView1", "soldierView2", "soldierView3"};

/// Shows or hides the picture in a slot; the empty slot's word shows in its place.
void showInSlot(Node& piece, bool shown) {
    piece.setVisible(shown);
    // A slot without a child called "hint" is allowed and just has no word to switch.
    if (Node* holder = piece.parent())
        if (const auto hint = holder->childByName("hint"))
            hint->setVisible(!shown);
}

/// A slot's picture: what stands in it, nothing while it is empty, the lock while it is closed.
void drawSlot(Node& view, const HeroSlot& slot, const std::string& icon) {
    const auto image = view.require<Sprite>(view.name());
    // `off` is true for an open slot and false for a locked one. The picture is hidden only when
    // the slot is open and empty: with `off` true and no id the hint shows, with `off` false the
    // lock shows whatever the id is.
    showInSlot(*image, !slot.off || !slot.id.empty());
    if (!slot.off)
        image->setPicture("UI_lock.png");
    else if (!slot.id.empty())
        image->setPicture(icon);
}

} // namespace

void RolSettingLayer::onCreate() {
    layout_ = loadLayout("resources/csb/RolSettingLayer.csb");
    main_ = layout_->require("mainbg");
    shieldTouches();

    for (const auto& [kind, name] : kPieces) {
        const auto image = main_->require(fmt::format("{0}/{0}", name));
        offerToGuide(std::string(name), image);
        const auto open = [this, kind = kind] {
            playSound(KSOUND::BUTTONNORMAL);
            if (kind == EquipKind::Weapon)
                db().saveUserInfo();
            frame().addLayer(makeScreen(kEquipSettingLayer));
        };
        // The listener sits on the whole slot, not on the picture, so an empty slot with its
        // picture hidden can still be tapped.
        ListenerUtil::addListentrTouchOneByOne(*main_->require(name),
                                               {.began = claimTouch, .ended = [open](const Touch&) { open(); }}, false,
                                               kButtonPress);
    }
    // Takes a function that makes a page and returns a tap handler. The page is made at the tap,
    // not here, so each tap gets a new one.
    const auto push = [this](auto makePage) {
        return [this, makePage] {
            playSound(KSOUND::BUTTONNORMAL);
            frame().addLayer(makePage());
        };
    };
    for (const std::string_view name : kSkillSlots)
        onTap(main_->require(name), kButtonPress, push([] { return create<SkillLayerA>(); }));
    for (const std::string_view name : kTroopSlots)
        onTap(main_->require(name), kButtonPress, push([] { return create<CorpsLayerA>(); }));
    onTap(main_->require("cupView"), kButtonPress, push([] { return makeScreen(kTrophyLayer); }));
    onTap(main_->require("generalView"), kButtonPress, push([] { return create<GreatSoldierLayer>(); }));
    offerToGuide("soldierView1", main_->require("soldierView1"));
    offerToGuide("generalView", main_->require("generalView"));

    // The guide is asked last, once its nodes have been offered and the page is drawn.
    updateValue();
    addHero();
    refresh();
}

void RolSettingLayer::refresh() {
    NewbieGuideDetection(*this, GuideType::RoleHub);
}

void RolSettingLayer::updateValue() {
    PlayerData& hero = player();
    main_->require<Label>("nameText")->setText(fmt::format("LV{} {}", hero.getLevel(), hero.getPlayerName()));
    const auto values = main_->require("propeBg");
    // Life is printed as a full bar, the same number on both sides: 500 gives "500/500".
    values->require<Label>("lifeText")->setText(fmt::format("{0}/{0}", hero.getLifeAddition()));
    values->require<Label>("attackText")->setText(std::to_string(hero.getAttackAddition()));
    values->require<Label>("defenceText")->setText(std::to_string(hero.getDefenceAddition()));
    values->require<Label>("speedText")->setText(std::to_string(hero.getSpeedAddition()));
    values->require<Label>("dodgeText")->setText(std::to_string(hero.getDodgeAddition()));
    values->require<Label>("critText")->setText(std::to_string(hero.getCritAddition()));
    values->require<Label>("agileText")->setText(std::to_string(hero.getAgileAddition()));

    // All five slots are blanked first, so a piece taken off since the last call leaves no picture
    // behind. The loop below then fills only those that are worn.
    for (const auto& [kind, name] : kPieces)
        showInSlot(*main_->require(fmt::format("{0}/{0}", name)), false);
    for (const std::string& id : hero.getEquipsList())
        for (const auto& [kind, name] : kPieces)
            if (db().getEquip(id).getType() == kind) {
                const auto image = main_->require<Sprite>(fmt::format("{0}/{0}", name));
                image->setPicture(equipPicturePath(id) + ".png");
                showInSlot(*image, true);
            }

    HeroManager::getHeroSkillData();
    const auto skills = HeroManager::getHeroSkillButton();
    // Names and records are matched by position, so HeroManager must supply at least as many
    // records as there are names here. An id without a table row gives an empty icon path.
    for (std::size_t slot = 0; slot < kSkillSlots.size(); ++slot) {
        const SkillNameRow* row = tables().getSkillObject(skills[slot].id);
        drawSlot(*main_->require(kSkillSlots[slot]), skills[slot], row ? row->iconPath() : "");
    }
    HeroManager::getHeroCorpsData();
    const auto troops = HeroManager::getHeroCorpsButton();
    // An empty slot yields the path "resources/icon/.png", which does no harm because drawSlot
    // uses the icon only for an open, filled slot.
    for (std::size_t slot = 0; slot < kTroopSlots.size(); ++slot)
        drawSlot(*main_->require(kTroopSlots[slot]), troops[slot],
                 fmt::format("resources/icon/{}.png", troops[slot].id));

    addHero();
    // The hub shows the hero too, so his figure there is renewed with this one. The page may also
    // stand outside a hub, hence the check.
    if (const auto hub = ancestor<Hub>())
        hub->addHero();

    const std::string general = hero.getGreatSoldier1();
    const auto portrait = main_->require<Sprite>("generalView/generalView");
    showInSlot(*portrait, !general.empty());
    if (!general.empty())
        portrait->setPicture(general + "_r.png");
}

// The old figure is removed before the new one is added, so repeated calls never leave two heroes
// on the page.
void RolSettingLayer::addHero() {
    if (hero_)
        hero_->removeFromParent();
    auto figure = createHero(heroReloading());
    figure->setAnimation("wait", {.loop = true});
    // The layout's "heroAnim" node only marks the place. With it at height 400 the figure is set
    // at 250.
    figure->setPosition(main_->require("heroAnim")->position() - Vec2{0, kHeroBelow});
    hero_ = main_->addChild(std::move(figure));
}

} // namespace tarnvale
