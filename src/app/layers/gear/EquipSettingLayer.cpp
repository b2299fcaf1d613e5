/*
 * Shows the worn pieces in their slots beside a list of all pieces, with the figures of one of
 * them. Pieces are put on by a row or by dragging its picture onto the slot, and taken off by
 * tapping the slot. Player data, slot picture and row buttons are changed together to stay in
 * step, and the slot view's name holds the id of the piece worn there. After an upgrade the gains
 * rise from the row's name, and shortly after opening the beginner's guide is picked from stored
 * progress.
 */
#include "app/layers/gear/EquipSettingLayer.h"

#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/objects/gear/GearFigures.h"
#include "app/objects/gear/GearLights.h"
#include "app/objects/gear/GearPictures.h"
#include "engine/scene/BitmapLabel.h"

namespace tarnvale {
namespace {

constexpr std::string_view kGainFont = "resources/fonts/equip_font.fnt";
// Lights go on the running scene, while gains and the dragged picture are children of this layer.
constexpr int kLightZ = 200;
constexpr int kGainZ = 1000;
constexpr int kDragZ = 1000;
// A gain rises 50 in 0.8 s and the next starts after 0.4 s.
constexpr Seconds kGainRise = 0.8s;
constexpr Seconds kGainInterval = 0.4s;
constexpr float kGainHeight = 50;
constexpr float kGainGap = 4;
/// Small enough that a gain and the next, which starts halfway up, do not touch.
constexpr float kGainScale = 0.75f;
constexpr float kGuideOffset = 350;

constexpr FigureNames kFigures{{{"lifeText", "lifeText_gem"},
                                {"attackText", "attackText_gem"},
                                {"defenceText", "defenceText_gem"},
                                {"speedText", "speedText_gem"},
                                {"dodgeText", "dodgeText_gem"},
                                {"critText", "critText_gem"},
                                {"agileText", "agileText_gem"}}};
/// What rises from a row after an upgrade, in the same order.
constexpr std::array<std::string_view, 7> kGainWords{"生命 +", "攻击 +", "防御 +", "速度 +",
                                                     "闪避 +", "暴击 +", "敏捷 +"};

std::string picturePath(const EquipData& equip) {
    return equipPicturePath(equip.getEquipId());
}

} // namespace

void EquipSettingLayer::onCreate() {
    // The rows' pictures decode beside the screen's own.
    Layout::prefetch(kEquipRowLayout);
    std::vector<std::string> pictures;
    for (const EquipData* equip : db().getEquipList())
        pictures.push_back(picturePath(*equip) + ".png");
    prefetchPictures(pictures);
    layout_ = loadLayout("resources/csb/EquipSettingLayer.csb");
    shieldTouches();
    const auto main = layout_->require("mainbg");
    // Kinds count from 1 and slots from 0, hence kind + 1 for takeOff. The picture inside a holder
    // bears the holder's own name in the layout.
    for (std::size_t kind = 0; kind < kSlotNames.size(); ++kind) {
        const auto holder = main->require(kSlotNames[kind]);
        slots_[kind] = holder->require<ImageView>(kSlotNames[kind]);
        onTap(holder, kButtonPress, [this, kind] { takeOff(EquipKind(kind + 1)); });
    }
    onTap(main->require("gem_in"), kButtonPress, [this] { frame().addLayer(makeScreen(kGemSettingLayer)); });

    // What is worn now is noted once, because the guide needs the state at opening even if pieces
    // change afterwards. This has to come before buildList, which reads both notes.
    for (const std::string& id : player().getEquipsList()) {
        firstWornAtCreation_ |= id == "ZB001";
        secondWornAtCreation_ |= id == "ZB002";
        showInSlot(db().getEquip(id));
    }
    buildList();
    updateValue(nullptr);
    // The guide starts a moment later, when the rows have already offered it their buttons.
    after(0.01s, [this] { checkGuide(); });
}

// Besides filling the list, this gives the guide the buttons of the early pieces by name. The
// put-on buttons are offered only for pieces not worn, so the guide does not point at one already
// on.
void EquipSettingLayer::buildList() {
    list_ = layout_->require<ListView>("equipListView");
    for (EquipData* equip : db().getEquipList()) {
        const auto row = list_->append(create<EquipitemLayer>(*this, *equip));
        rows_.push_back(row);
        const std::string& id = equip->getEquipId();
        const bool worn = player().wears(id);
        if (id == "ZB001") {
            offerToGuide("updataButton", row->updataButton);
            if (!firstWornAtCreation_)
                offerToGuide("putonButton1", row->putonButton);
        } else if (id == "ZB002" && !secondWornAtCreation_) {
            offerToGuide("putonButton2", row->putonButton);
        } else if (id == "ZB003" && !worn) {
            offerToGuide("corselet", row->putonButton);
        } else if ((id == "ZB004" || id == "ZB005") && !worn) {
            offerToGuide(id, row->putonButton);
        }
    }
    listScrollEvent(*list_, *layout_->require("listScrollBarbg"), *layout_->require("listScrollBar"));
}

// Null shows the first piece of the list, so the list must hold at least one.
void EquipSettingLayer::updateValue(EquipData* equip) {
    const std::vector<EquipData*> all = db().getEquipList();
    const EquipData& shown = equip ? *equip : *all.front();
    const auto main = layout_->require("mainbg");
    main->require<Label>("nameText")->setText(fmt::format("LV{} {}", shown.getLevel(), shown.getName()));
    showFigures(*main, kFigures, shown);
}

// Every row loses its highlight, so a row that is to be marked has to be marked after this call.
void EquipSettingLayer::showValue(EquipData& equip) {
    updateValue(&equip);
    for (const Handle<EquipitemLayer>& row : rows_)
        row->showSelectBg(false);
}

void EquipSettingLayer::refreshAll() {
    for (const Handle<EquipitemLayer>& row : rows_)
        row->updateValue();
}

// The name set here is what takeOff later removes from the player, so picture and name must be
// changed together.
void EquipSettingLayer::showInSlot(const EquipData& equip) {
    const Handle<ImageView> view = slot(equip.getType());
    view->setPicture(picturePath(equip) + ".png");
    view->setVisible(true);
    view->setName(equip.getEquipId());
}

// Each other row of the kind goes back to Owned or NotOwned, whichever fits its piece. Null for
// except resets them all, as when a slot is emptied.
void EquipSettingLayer::resetRowsOfKind(EquipKind kind, const EquipData* except) {
    for (const Handle<EquipitemLayer>& row : rows_)
        if (row->getType() == kind && &row->equip() != except)
            row->showButton(row->isOpen() ? EquipitemLayer::State::Owned : EquipitemLayer::State::NotOwned);
}

// The piece's own row is left alone here; its Worn state is set by the caller, as dragEnded does.
void EquipSettingLayer::putonEquip(EquipData& equip) {
    player().setEquipId(equip.getEquipId());
    resetRowsOfKind(equip.getType(), &equip);
    playSound(KSOUND::PUT);
    showInSlot(equip);
    runningScene().addChild(create<EquipUpLight>(picturePath(equip), slot(equip.getType())->screenPosition()), kLightZ);
}

// A slot emptied before has an empty name, so another tap stops early. Otherwise the name is read
// for the player's data first and cleared after.
void EquipSettingLayer::takeOff(EquipKind kind) {
    const Handle<ImageView> view = slot(kind);
    view->setVisible(false);
    if (view->name().empty())
        return;
    player().removeEquipId(view->name());
    view->setName("");
    resetRowsOfKind(kind, nullptr);
}

// Only one picture can be dragged at a time; a second touch is refused while the first still holds
// one.
bool EquipSettingLayer::dragBegan(EquipData& equip, const Touch& touch) {
    if (dragPicture_)
        return false;
    dragPicture_ = add<Sprite>(picturePath(equip) + ".png");
    dragPicture_->setPosition(fromScreen(touch.location));
    dragPicture_->setZ(kDragZ);
    return true;
}

void EquipSettingLayer::dragMoved(EquipData&, const Touch& touch) {
    if (dragPicture_)
        dragPicture_->setPosition(fromScreen(touch.location));
}

// A drop counts only inside the slot of the piece's own kind. The row is set to Worn first, and
// putonEquip then resets the others. Hit or miss, the dragged picture goes and the handle is
// cleared, which lets the next drag begin.
void EquipSettingLayer::dragEnded(EquipData& equip, const Touch& touch, EquipitemLayer& row) {
    if (slot(equip.getType())->boundsOnScreen().contains(touch.location)) {
        row.showButton(EquipitemLayer::State::Worn);
        putonEquip(equip);
    }
    if (dragPicture_)
        dragPicture_->removeFromParent();
    dragPicture_ = nullptr;
}

void EquipSettingLayer::showText(EquipitemLayer& row) {
    const EquipData& equip = row.equip();
    const Rect name = row.nameText->boundsOnScreen();
    const Vec2 start = fromScreen({name.right(), name.y + name.height / 2});
    const Stats now = equip.stats(), before = equip.oldStats();
    Seconds wait = 0s;
    // The words are matched to the stats by position, so kGainWords must follow the order of
    // kAllStats.
    for (std::size_t index = 0; const Stat stat : kAllStats) {
        const std::string_view word = kGainWords.at(index++);
        const int gain = now.*stat - before.*stat;
        // A stat that did not grow takes no turn. If only life and defence grew, life starts at 0
        // s and defence at 0.4 s.
        if (gain <= 0)
            continue;
        after(wait, [this, start, text = fmt::format("{}{}", word, gain)] {
            const auto label = add<BitmapLabel>(kGainFont, text);
            label->setZ(kGainZ);
            label->setScale(kGainScale);
            // From the end of the name, not over it; below the gains still rising, which all move alike.
            label->setAnchor({0, 0.5f});
            // Labels remove themselves when they have risen; their handles then test false and are
            // dropped, so only those still rising count below.
            std::erase_if(gains_, [](const Handle<Node>& rising) { return !rising; });
            // The new label starts at the name's height or lower, under the lowest label still
            // rising. If that one's lower edge is at 100 and the new one is 20 high, its centre
            // goes to 100 − 10 − 4 = 86, unless the name is lower still.
            float y = start.y;
            for (const Handle<Node>& rising : gains_)
                y = std::min(y, rising->boundsInParent().y - label->boundsInParent().height / 2 - kGainGap);
            label->setPosition({start.x, y});
            gains_.emplace_back(label);
            label->run(act::sequence({act::moveBy(kGainRise, {0, kGainHeight}), act::removeSelf()}));
        });
        wait += kGainInterval;
    }
}

// Runs once per screen, however often it is called.
void EquipSettingLayer::checkGuide() {
    if (guideChecked_)
        return;
    guideChecked_ = true;
    const int count = prefs().getInteger(kGuideCountKey, 0);
    const bool fifthGuided = prefs().getBool(kZB005LessonKey);
    const bool fourthGuided = prefs().getBool(kZB004LessonKey);
    // An open ZB004 or ZB005 whose lesson is still due goes before the stored progress. The list
    // jumps to its end for it, and the switch below is skipped.
    for (const EquipData* equip : db().getEquipList()) {
        const std::string& id = equip->getEquipId();
        if (equip->isOpen() && ((id == "ZB005" && !fifthGuided) || (id == "ZB004" && !fourthGuided))) {
            list_->jumpTo(list_->range());
            NewbieGuideDetection(*this, GuideType::LaterPieces);
            return;
        }
    }
    switch (count) {
    case 0:
    case 1:
        // With the first piece already worn at opening there is nothing to teach here, so the
        // frame is only refreshed.
        if (firstWornAtCreation_)
            frame().refresh();
        else
            NewbieGuideDetection(*this, GuideType::Equipment);
        break;
    case 8:
        if (!secondWornAtCreation_)
            return NewbieGuideDetection(*this, GuideType::SecondPiece);
        // The second piece was already worn at opening, so its step is passed over: progress is
        // stored as 9 and the guide goes on as it would from there.
        prefs().setInteger(kGuideCountKey, 9);
        NewbieGuideDetection(*this, GuideType::Equipment);
        break;
    case 9: NewbieGuideDetection(*this, GuideType::Equipment); break;
    case 15:
        // Stops 350 short of the end, but not before the start: a range of 500 gives 150, one of
        // 200 gives 0.
        list_->jumpTo(std::max(0.f, list_->range() - kGuideOffset));
        NewbieGuideDetection(*this, GuideType::LaterPieces);
        break;
    default: break;
    }
}

} // namespace tarnvale
