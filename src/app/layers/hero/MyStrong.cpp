/*
 * Lists ways to grow stronger as rows of buttons, each leading to the page where that is done. A
 * button that ends a touch only notes its code in code_; the list's own touch handler then decides
 * whether it was a tap or a scroll, and open puts the page on the parent and closes this layer.
 */
#include "app/layers/hero/MyStrong.h"

#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/common/WidgetEventObj.h"
#include "app/layers/hero/CorpsLayerA.h"
#include "app/layers/hero/GreatSoldierLayer.h"
#include "app/layers/hero/SkillLayerA.h"

namespace tarnvale {
namespace {

constexpr Color kShade{0, 0, 0, 185};
constexpr Size kCell{660, 123};
constexpr float kRowShift = 50;
constexpr float kScrollTravel = 15;

// The layout is the bare name of a csb file, and the buttons are names of nodes within it; require
// looks them up, so they must match.
struct Row {
    std::string_view layout;
    std::vector<std::string_view> buttons;
};

/// The rows in their order; the codes of their buttons count from 1 through all of them.
const std::array<Row, 6>& rows() {
    static const std::array<Row, 6> kRows{{
        {"StrongEquipNode", {"EquipUp", "EquipChangeIcon", "EquipInsert", "EquipCompose"}},
        {"StrongSoldierNode", {"SoldierUp", "SoldierExChange", "SoldierChange"}},
        {"StrongSkillNode", {"SkillUp", "SkillSet"}},
        {"StrongGreatSoldierNode", {"greatSoldierChange"}},
        {"StrongMoneyNode", {"money_achieve", "money_fight"}},
        {"StrongUpNode", {"Up_Level", "Up_try"}},
    }};
    return kRows;
}

// The codes follow the order of rows(): EquipUp is 1, SoldierUp 5, SkillUp 8, money_achieve 11. A
// button added in the middle shifts all later codes, and these cases with them. Codes 12 to 14
// take the default.
std::unique_ptr<LayerObj> pageOf(int code) {
    switch (code) {
    case 1:
    case 2: return makeScreen(kEquipSettingLayer);
    case 3: return makeScreen(kGemSettingLayer);
    case 4: return makeScreen(kGemCompLayer);
    case 5:
    case 6:
    case 7: return create<CorpsLayerA>();
    case 8:
    case 9: return create<SkillLayerA>();
    case 10: return create<GreatSoldierLayer>();
    case 11: return makeScreen(kTrophyLayer);
    default: return makeScreen(kDiaryLayer);
    }
}

} // namespace

void MyStrong::onCreate() {
    add<Layer>(kShade)->setContentSize(visibleSize());
    const auto layout = loadLayout("resources/csb/StrongLayer.csb");
    shieldTouches();
    const auto main = layout->require("mainNode");
    const auto list = main->require<ListView>("listView");
    int code = 0;
    for (const Row& row : rows()) {
        auto cell = create<Node>();
        cell->setContentSize(kCell);
        const auto content = cell->add<Layout>(fmt::format("resources/csb/{}.csb", row.layout));
        content->setPosition(kCell.centre() + Vec2{kRowShift, 0});
        // The increment runs once per button, while it is registered, and each handler keeps its
        // own copy of the number.
        for (const std::string_view name : row.buttons)
            WidgetEventObj::registerSingleEvent(
                *content->require(name),
                {.swallowState = true, .endCall = [this, chosen = ++code](const Touch&) { code_ = chosen; }});
        list->append(std::move(cell));
    }
    const auto track = main->require("sliderBg");
    listScrollEvent(*list, *track, *track->require("SliderUp"));

    // The list hears the end of a touch after the button it ended on.
    ListenerUtil::addListentrTouchOneByOneOutEnd(*list,
                                                 {.began = claimTouch,
                                                  .ended =
                                                      [this](const Touch& touch) {
                                                          // A scroll that began on a button has set code_ too,
                                                          // so it is cleared here, or a later touch beside the
                                                          // buttons would open that page.
                                                          if (std::abs(touch.location.y - touch.start.y) >
                                                              kScrollTravel)
                                                              code_ = 0;
                                                          else if (code_ != 0)
                                                              open();
                                                      }},
                                                 false);
    WidgetEventObj::registerSingleEvent(*main->require("Close"),
                                        {.scaleEx = 1, .endCall = [this](const Touch&) { removeFromParent(); }});
}

void MyStrong::open() {
    // The page goes onto the parent because this layer is about to leave, and would take its
    // children along.
    if (Node* hub = parent())
        TitleBgLayer::open(*hub, pageOf(code_));
    playSound(KSOUND::BUTTONNORMAL);
    // Removal waits for the next turn, since this runs inside a touch handler of the layer's own
    // list. Clearing code_ keeps another touch before then from opening a second page.
    after(0s, [this] { removeFromParent(); });
    code_ = 0;
}

} // namespace tarnvale
