/*
 * Fills the troop screen and switches it between the list of rows and the long view of one troop.
 * The HeroManager calls in onCreate come before the slots are made and drawn, since the slot rules
 * look up ownership there. The rows and the long view get this layer as their host and act on it
 * through the CorpsHost methods. While a long view is open the list is hidden and moved aside but
 * kept, and closing the view puts it back and builds its rows anew.
 */
#include "app/layers/hero/CorpsLayerA.h"

#include "app/common/Figures.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "app/common/Shortage.h"
#include "app/common/Toasts.h"
#include "app/manager/HeroManager.h"
#include "app/objects/hero/CorpsObjectA.h"
#include "app/objects/hero/CorpsObjectInfo.h"
#include "native/db/DPriceData.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;
constexpr int kPanelZ = 100;
constexpr int kFigureZ = 100;
constexpr int kToastZ = 200;
constexpr Vec2 kListAway{10000, 30};
constexpr float kToastHeight = 220;

// Hands the shared slot code what is particular to troops. The rules are callbacks, so the grid,
// the price and the saved list are read at the moment they are needed, not once when the screen
// opens.
SlotRules troopSlotRules() {
    return {
        .icon = [](std::string_view id) { return fmt::format("resources/icon/{}.png", id); },
        .owned =
            [](std::string_view id) {
                // An id that is not in the list falls through to false and so counts as not owned.
                for (const CorpsInfo::Row& row : HeroManager::getHeroCorpsList())
                    if (row.corpsId == id)
                        return row.open;
                return false;
            },
        .enter = [](std::string_view id) { player().setCorpsId(id); },
        .leave = [](std::string_view id) { player().removeCorpsId(id); },
        .saved = [] { return player().getCorpsList(); },
        .reread =
            [] {
                HeroManager::getHeroCorpsData();
                HeroManager::getHeroCorpsListData();
            },
        .grid = [] { return player().getCorpsGrid(); },
        .openOne = [] { player().openCorpsButton(); },
        .price = [] { return DPriceData::soldierAddSlot(); },
        .saleReason = "buy corps num",
        .fullNotice = "佣兵栏数目已达上限，请整理当前使用的佣兵！",
        .saleQuestionSilver = "是否花{}元宝购物该佣兵栏？",
        .saleQuestionCoins = "是否花{}铜钱购物该佣兵栏？",
        .roomQuestionSilver = "是否花费{}元宝购买新的佣兵栏？",
        .roomQuestionCoins = "是否花费{}铜钱购买新的佣兵栏？",
    };
}

} // namespace

void CorpsLayerA::onCreate() {
    mainLayer_ = loadLayout("resources/csb/CorpsLayer.csb");
    mainLayer_->setZ(kLayoutZ);
    shieldTouches();

    HeroManager::getHeroCorpsData();
    HeroManager::getHeroCorpsListData();
    heroButton_ = HeroManager::getHeroCorpsButton();
    const auto panel = mainLayer_->require("corps_bg");
    makeSlots(*panel->require("corps_botton"), heroButton_, troopSlotRules(), [this] {
        if (const auto hub = ancestor<Hub>())
            hub->addSoldier();
    });
    rack_->drawAll();
    onTap(panel->require("trophy_button"), kButtonPress, [this] {
        playSound(KSOUND::PUT);
        frame().addLayer(makeScreen(kTrophyLayer));
    });
    onTap(panel->require("hero_button"), kButtonPress, [this] {
        playSound(KSOUND::PUT);
        frame().addLayer(makeScreen(kRolSettingLayer));
    });

    spinePlace_ = panel->require("corps_spine");
    showList(panel->require<ListView>("corps_list"), *panel->require("corps_barbg"), "corps_bar");
    // This node of the layout only marks a place. Its position is kept for the long view, which
    // createCorpsInfo later adds to the same panel, and the node itself is taken out.
    const auto info = panel->require("corps_info");
    infoPosition_ = info->position();
    info->removeFromParent();
    // Delayed so that the guide looks for its targets only after onCreate has returned.
    after(0.1s, [this] { refresh(); });
}

void CorpsLayerA::refresh() {
    NewbieGuideDetection(*this, GuideType::Roster);
}

/// One row for every troop; the troop shown at length is drawn again too.
void CorpsLayerA::buildRows() {
    list_->clear();
    bool first = true;
    for (SoldierData* troop : db().getSoldierList()) {
        auto item = create<Node>();
        item->setContentSize(CorpsObjectA::kSize);
        const auto row = item->add<CorpsObjectA>(*troop, *this);
        // The flag is true for the first row and false from then on, so the guide gets the buttons
        // of the top troop only. Each rebuild offers them again, because clearing the list took
        // the former row away.
        if (std::exchange(first, false)) {
            offerToGuide("put_", row->put_);
            offerToGuide("upgrade", row->upgrade_);
        }
        list_->append(std::move(item));
    }
    if (info_)
        info_->redraw();
}

void CorpsLayerA::createCorpsInfo(CorpsObjectA& row) {
    const auto panel = mainLayer_->require("corps_bg");
    info_ = panel->addChild(create<CorpsObjectInfo>(row, *this), kPanelZ);
    info_->setPosition(infoPosition_);
    // Recorded once only. A second call while the list is already aside would otherwise record
    // kListAway, and removeCorpsInfo would then restore the list to x 10000.
    if (!listPosition_)
        listPosition_ = list_->position();
    list_->setVisible(false);
    list_->setPosition(kListAway);
    createCorpsAnimation(row.troop());
    playSound(KSOUND::BACK);
}

void CorpsLayerA::removeCorpsInfo() {
    if (info_)
        info_->removeFromParent();
    // Emptied before buildRows runs, which would otherwise redraw the view that has just been
    // removed.
    info_ = nullptr;
    list_->setVisible(true);
    // Still empty if no long view was ever opened; the list has not moved then and stays where it
    // is.
    if (listPosition_)
        list_->setPosition(*listPosition_);
    buildRows();
    playSound(KSOUND::BACK);
}

void CorpsLayerA::createCorpsAnimation(const SoldierData& troop) {
    if (spine_)
        spine_->removeFromParent();
    // The former figure is already gone here, so a troop without a figure leaves the place empty
    // instead of showing the previous troop.
    auto figure = spineCreateFunc(troop.getId());
    if (!figure)
        return;
    // The animation has to be set before the figure is moved into the scene, as the local pointer
    // is empty afterwards.
    figure->setAnimation("wait", {.loop = true});
    spine_ = spinePlace_->addChild(std::move(figure), kFigureZ);
}

void CorpsLayerA::createFirstAnimation(const SoldierData& troop) {
    // Fills the place only while no figure stands there, so calling it for one troop after another
    // does not replace the one already shown.
    if (!spine_)
        createCorpsAnimation(troop);
}

// A newer word takes the place of one still rising.
void CorpsLayerA::showText(std::string_view text) {
    if (toast_)
        toast_->removeFromParent();
    // Above the figure, on the scene; it rises as far as it can without meeting the resource bar.
    constexpr float kRise = 100, kClearance = 6;
    // Made with an empty path, because the rise depends on the toast's bounds on screen, which are
    // known only once it has its position.
    auto toast = create<Toast>(text, TextStyle{.fontSize = 25, .color = kBlack, .outline = 3, .outlineColor = kPaper},
                               ToastPath{});
    toast->setPosition(spinePlace_->toScreen({0, kToastHeight}));
    float rise = kRise;
    // With the bar at y 700 and the toast's top at 640, the rise is 700 - 6 - 640 = 54. A top at
    // 590 would give 104, cut to 100, and a top at 698 gives 0. Without a resource bar the full
    // 100 stands.
    if (const auto bar = frame().resTitle ? frame().resTitle->find("energybg") : nullptr)
        rise = std::clamp(bar->boundsOnScreen().y - kClearance - toast->boundsOnScreen().top(), 0.f, kRise);
    toast->setPath({.rise = {0, rise}, .riseTime = 0.5s, .ease = Ease::SineOut, .life = 1s, .fadeTime = 0.5s});
    toast_ = runningScene().addChild(std::move(toast), kToastZ);
}

} // namespace tarnvale
