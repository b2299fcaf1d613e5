/*
 * Builds the equipment screen and keeps three things in step: the player's stored equipment, the
 * pictures in the slots and the buttons of the rows. The name of a slot's sprite is the record of
 * what it holds, a piece's id or empty, and takeOff relies on it. Putting on by drag ends in
 * putonEquip, which stores the piece, releases the other rows of its kind and then fills the slot.
 * firstWorn_ and secondWorn_ tell what was worn when the screen was built, and checkGuide chooses
 * the lesson by them and by the stored guide count.
 */
#include "app/layers/hero/EquipSettingLayer.h"

#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "app/objects/hero/EquipUpLight.h"
#include "app/objects/hero/EquipitemLayer.h"
#include "engine/scene/BitmapLabel.h"

namespace tarnvale {
namespace {

constexpr int kDragZ = 1000;
constexpr int kGainZ = 1000;
constexpr float kGainRise = 50;
constexpr Seconds kGainEvery = 0.4s;
constexpr float kGuideOffset = -350;

// Ties a member of Stats to its labels and its gain text. The same member pointer reads a piece's
// values and a gem's percentages, so one table serves both the panel and the rising gains.
struct StatLine {
    Stat stat;
    std::string_view value;
    std::string_view gem;
    std::string_view gain;
};

constexpr std::array<StatLine, 7> kStatLines{{
    {&Stats::life, "lifeText", "lifeText_gem", "生命 +"},
    {&Stats::attack, "attackText", "attackText_gem", "攻击 +"},
    {&Stats::defence, "defenceText", "defenceText_gem", "防御 +"},
    {&Stats::speed, "speedText", "speedText_gem", "速度 +"},
    {&Stats::dodge, "dodgeText", "dodgeText_gem", "闪避 +"},
    {&Stats::crit, "critText", "critText_gem", "暴击 +"},
    {&Stats::agile, "agileText", "agileText_gem", "敏捷 +"},
}};

// The name stands for both the frame and the sprite inside it, as in "weaponView/weaponView". A
// kind outside the five gives an empty name.
std::string_view slotName(EquipKind kind) {
    switch (kind) {
    case EquipKind::Weapon: return "weaponView";
    case EquipKind::Helmet: return "helmetView";
    case EquipKind::Armour: return "armorView";
    case EquipKind::Pants: return "pantsView";
    case EquipKind::Mantle: return "mantleView";
    }
    return "";
}

constexpr std::array kKinds{EquipKind::Weapon, EquipKind::Helmet, EquipKind::Armour, EquipKind::Pants,
                            EquipKind::Mantle};

} // namespace

void EquipSettingLayer::onCreate() {
    layout_ = loadLayout("resources/csb/EquipSettingLayer.csb");
    shieldTouches();
    for (const EquipKind kind : kKinds) {
        const std::string_view name = slotName(kind);
        // The kinds have to count from 1 to 5 without gaps, since kind - 1 is the index into the
        // five slots; slot() uses the same sum.
        const auto view = slots_[std::size_t(kind) - 1] =
            layout_->require("mainbg")->require<Sprite>(fmt::format("{0}/{0}", name));
        // The name from the layout has to go, or takeOff would read it as the id of a worn piece.
        // The sprite is reached through slots_ from here on.
        view->setName("");
        showInSlot(*view, false);
        onTap(view, kButtonPress, [this, kind] { takeOff(kind); });
    }
    onTap(layout_->require("mainbg/gem_in"), kButtonPress, [this] { frame().addLayer(makeScreen(kGemSettingLayer)); });

    for (const std::string& id : player().getEquipsList()) {
        EquipData& piece = db().getEquip(id);
        // Once true, the flag stays true through the rest of the loop, whatever pieces follow.
        firstWorn_ |= id == "ZB001";
        secondWorn_ |= id == "ZB002";
        showWorn(piece);
    }

    list_ = layout_->require<ListView>("equipListView");
    for (EquipData* piece : db().getEquipList()) {
        auto item = create<Node>();
        item->setContentSize(EquipitemLayer::kSize);
        const auto row = item->add<EquipitemLayer>(*this, *piece);
        rows_.push_back(row);
        list_->append(std::move(item));
        const std::string& id = piece->getEquipId();
        // The upgrade button of ZB001 is offered whether or not the piece is worn; put-on buttons
        // are offered only for pieces not worn yet. ZB003 goes under the name "corselet", ZB004
        // and ZB005 under their own ids.
        if (id == "ZB001") {
            offerToGuide("updataButton", row->updataButton);
            if (!firstWorn_)
                offerToGuide("putonButton1", row->putonButton);
        } else if (id == "ZB002" && !secondWorn_) {
            offerToGuide("putonButton2", row->putonButton);
        } else if ((id == "ZB003" || id == "ZB004" || id == "ZB005") && !player().wears(id)) {
            offerToGuide(id == "ZB003" ? "corselet" : id, row->putonButton);
        }
    }
    const auto track = layout_->require("listScrollBarbg");
    listScrollEvent(*list_, *track, *track->require("listScrollBar"), int(rows_.size()));
    updateValue(nullptr);
}

void EquipSettingLayer::onEnter() {
    // Set off on every entry, not just once, and after a short delay, so the guide does not start
    // within onEnter itself.
    after(0.01s, [this] { checkGuide(); });
}

Handle<Sprite> EquipSettingLayer::slot(EquipKind kind) const {
    return slots_.at(std::size_t(kind) - 1);
}

void EquipSettingLayer::showWorn(const EquipData& piece) {
    const auto view = slot(piece.getType());
    view->setPicture(equipPicture(piece.getEquipId()));
    showInSlot(*view, true);
    view->setName(piece.getEquipId());
}

void EquipSettingLayer::updateValue(EquipData* piece) {
    const std::vector<EquipData*> pieces = db().getEquipList();
    // With null the first piece of the list is shown, so the list must not be empty then.
    const EquipData& shown = piece ? *piece : *pieces.front();
    const auto panel = layout_->require("mainbg");
    panel->require<Label>("nameText")->setText(fmt::format("LV{} {}", shown.getLevel(), shown.getName()));
    const Stats values = shown.stats();
    const GemData* gem = db().getGemData(shown.getMetagemsId());
    for (const StatLine& line : kStatLines) {
        panel->require<Label>(fmt::format("propeBg/{}", line.value))->setText(std::to_string(values.*line.stat));
        const auto bonus = panel->require<Label>(fmt::format("propeBg/{}", line.gem));
        // The gem's numbers are percentages and stand beside the piece's own value without being
        // added to it: attack 40 with a gem of 5 shows "40" and "+ 5%". Without a gem the
        // percentage is 0 and the label is hidden.
        const int percent = gem ? gem->stats().*line.stat : 0;
        bonus->setVisible(percent != 0);
        bonus->setText(fmt::format("+ {}%", percent));
    }
}

void EquipSettingLayer::showValue(EquipData& piece) {
    updateValue(&piece);
    // Clears the mark of every row, that of the shown piece included, so a mark set before this
    // call is lost.
    for (const Handle<EquipitemLayer>& row : rows_)
        row->showSelectBg(false);
}

void EquipSettingLayer::putonEquip(EquipData& piece) {
    player().setEquipId(piece.getEquipId());
    // Leaves out the row of the piece itself, so this method does not turn that row's button to
    // worn; dragEnded does so before it calls here.
    releaseRows(piece.getType(), &piece);
    playSound(KSOUND::PUT);
    showWorn(piece);
    const auto view = slot(piece.getType());
    // Added to the running scene, not to this layer, which is why the slot's place is passed as a
    // screen position.
    runningScene().addChild(create<EquipUpLight>(equipPicture(piece.getEquipId()), view->screenPosition()),
                            EquipUpLight::kZ);
}

void EquipSettingLayer::releaseRows(EquipKind kind, const EquipData* except) {
    // The exception is found by address, so it has to be the very record the row was made with.
    // With null, as from takeOff, no row of the kind is left out.
    for (const Handle<EquipitemLayer>& row : rows_)
        if (row->getType() == kind && &row->piece() != except)
            row->showButton(row->isOpen() ? EquipitemLayer::State::Owned : EquipitemLayer::State::NotOwned);
}

void EquipSettingLayer::takeOff(EquipKind kind) {
    const auto view = slot(kind);
    showInSlot(*view, false);
    // An empty slot ends here, so a tap on it changes neither the player's equipment nor the rows.
    if (view->name().empty())
        return;
    // The name is the only record here of which piece was worn, so it is read before it is
    // cleared.
    player().removeEquipId(view->name());
    view->setName("");
    releaseRows(kind, nullptr);
}

void EquipSettingLayer::refreshAll() {
    for (const Handle<EquipitemLayer>& row : rows_)
        row->updateValue();
}

void EquipSettingLayer::showText(EquipitemLayer& row) {
    const EquipData& piece = row.piece();
    // The right end of the row's name, halfway up. It is worked out once, so the later gains rise
    // from the same point even if the list has scrolled meanwhile.
    const Vec2 start = fromScreen(row.nameText().toScreen({row.nameText().contentSize().width, 0})) +
                       Vec2{0, row.nameText().contentSize().height / 2};
    const Stats now = piece.stats();
    const Stats before = piece.oldStats();
    Seconds delay = 0s;
    for (const StatLine& line : kStatLines) {
        // If life goes from 100 to 120, attack stays at 10 and defence goes from 5 to 8, "生命 +20"
        // rises at once and "防御 +3" after 0.4s. Attack is passed over and takes up no time, as the
        // delay grows only after a gain that is shown.
        const int gain = now.*line.stat - before.*line.stat;
        if (gain <= 0)
            continue;
        after(delay, [this, start, text = fmt::format("{}{}", line.gain, gain)] {
            const auto label = addChild(create<BitmapLabel>("resources/fonts/equip_font.fnt", text), kGainZ);
            label->setPosition(start);
            label->run(act::sequence({act::moveBy(0.8s, {0, kGainRise}), act::removeSelf()}));
        });
        delay += kGainEvery;
    }
}

bool EquipSettingLayer::dragBegan(EquipData& piece, const Touch& touch) {
    // One drag at a time: a second touch is refused while a picture is still under way.
    if (drag_)
        return false;
    drag_ = addChild(create<Sprite>(equipPicture(piece.getEquipId())), kDragZ);
    drag_->setPosition(fromScreen(touch.location));
    return true;
}

void EquipSettingLayer::dragMoved(EquipData&, const Touch& touch) {
    if (drag_)
        drag_->setPosition(fromScreen(touch.location));
}

void EquipSettingLayer::dragEnded(EquipData& piece, const Touch& touch, EquipitemLayer& row) {
    const auto view = slot(piece.getType());
    // A hidden slot is still where the piece of its kind goes.
    if (Rect(view->toScreen({0, 0}), view->boundsInParent().size()).contains(touch.location)) {
        // Has to be set here, as putonEquip passes over this row when it resets the others.
        row.showButton(EquipitemLayer::State::Worn);
        putonEquip(piece);
    }
    if (drag_)
        drag_->removeFromParent();
    // Emptied wherever the piece was dropped, or dragBegan would refuse the next drag.
    drag_ = nullptr;
}

void EquipSettingLayer::checkGuide() {
    const std::int64_t count = prefs().getInteger("GuideCount");
    // Comes before the stored count: an open ZB004 or ZB005 whose flag is not set yet takes the
    // guide at any count, and the return leaves the whole method, not just the loop.
    for (const EquipData* piece : db().getEquipList()) {
        const std::string& id = piece->getEquipId();
        if (piece->isOpen() &&
            ((id == "ZB005" && !prefs().getBool("EquipZB005")) || (id == "ZB004" && !prefs().getBool("EquipZB004")))) {
            list_->jumpTo(list_->range());
            return NewbieGuideDetection(*this, GuideType::LaterPieces);
        }
    }
    switch (count) {
    case 0:
    case 1:
        if (!firstWorn_)
            return NewbieGuideDetection(*this, GuideType::Equipment);
        return frame().refresh();
    case 8:
        if (!secondWorn_)
            return NewbieGuideDetection(*this, GuideType::SecondPiece);
        // The second piece is already worn, so its lesson is skipped: the count moves to 9 and the
        // lesson of that count starts at once, without waiting for another entry.
        prefs().setInteger("GuideCount", 9);
        return NewbieGuideDetection(*this, GuideType::Equipment);
    case 9: return NewbieGuideDetection(*this, GuideType::Equipment);
    // Stops 350 short of the full scroll range, whereas the case above the switch goes all the
    // way.
    case 15: list_->jumpTo(list_->range() + kGuideOffset); return NewbieGuideDetection(*this, GuideType::LaterPieces);
    default: return;
    }
}

} // namespace tarnvale
