/*
 * Builds six popups from one table, and two offer pages with code of their own. A row of `kPopups`
 * gives a popup its layout, shade, prizes, tap behaviour and offer, and `ActivityLayer::onCreate`
 * reads the row to wire the picture. Buying goes through `sell` or `directByRMB`, whose answers
 * may come after the layer has gone, so their callbacks hold a `Handle` and test it.
 */
#include "app/layers/rewards/ActivityLayers.h"

#include "app/common/AppState.h"
#include "app/common/Figures.h"
#include "app/common/Hub.h"
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/objects/rewards/Cards.h"
#include "app/objects/rewards/RewardLists.h"
#include "engine/animation/Particles.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Panel.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;
constexpr int kShopZ = 2000;
constexpr int kCancelTag = 100;
constexpr int kOkTag = 101;
constexpr int kRaisedZ = 200;

// This has to stand above `kPopups`. Objects at namespace scope in one file are initialised from
// top to bottom, and the table keeps a span of this vector, not a copy.
const std::vector<Prize> kMilestonePrizes = EverytimeReward().front().prizes;

// The position in this table is the `row` of `Popup`, and `kNames` and `registerActivityScreens`
// follow the same order. There is no ActivityLayer4, so row 4 is ActivityLayer5 and row 5 is
// ActivityLayer6.
const PopupRow kPopups[] = {
    {"resources/csb/ActivityLayer.csb", 180, kActivityOffKey, PictureTap::Nothing},
    {"resources/csb/ActivityLayer1.csb", 80, kActivity1OffKey, PictureTap::Nothing, nullptr, false, false,
     kFirstPayPrizes},
    {"resources/csb/ActivityLayer2.csb", 80, kActivity2OffKey, PictureTap::Nothing, nullptr, false, false,
     kMilestonePrizes},
    {"resources/csb/ActivityLayer3.csb", 80, kActivity3OffKey, PictureTap::Sound, &kDailySurpriseOffer, false, true,
     kDailySurprisePrizes},
    {"resources/csb/ActivityLayer5.csb", 80, kActivity5OffKey, PictureTap::Sound, &kBigLuckyBagOffer, true, false,
     kBigLuckyBagPrizes},
    {"resources/csb/ActivityLayer6.csb", 80, kActivity6OffKey, PictureTap::Shop, &kSmallLuckyBagOffer, true, false,
     kSmallLuckyBagPrizes},
};

/// The popup of a row, named as the hub knows it.
template <std::size_t row>
class Popup final : public ActivityLayer {
public:
    Popup() : ActivityLayer(kPopups[row]) {
        constexpr std::string_view kNames[] = {"ActivityLayer",  "ActivityLayer1", "ActivityLayer2",
                                               "ActivityLayer3", "ActivityLayer5", "ActivityLayer6"};
        setName(std::string(kNames[row]));
    }
};

/// A black layer under the popup, of the popup's own depth.
void tint(Node& layer, int alpha) {
    const auto shade = layer.add<Panel>(visibleSize());
    shade->setFill(Color{0, 0, 0, std::uint8_t(alpha)});
}

} // namespace

void ActivityLayer::onCreate() {
    tint(*this, row_.alpha);
    prefetchPrizes(row_.prizes);
    const auto layout = loadLayout(row_.layout);
    layout->setZ(kLayoutZ);
    const auto picture = layout->require("UI_activity_bg");
    shieldTouches();

    const auto stop = picture->require<CheckBox>("CheckBox");
    stop->setSelected(false);
    // The key is written at each change, so clearing the box again stores false and undoes the
    // tick.
    stop->onChange([key = row_.offKey](bool ticked) { prefs().setBool(key, ticked); });

    closesPopup(*picture->require<Button>("Button"), *this);

    // The prize list is optional: `find` lets a layout go without the node, where `require` is
    // used for parts that must be there.
    if (const auto prizes = picture->find("prizes"))
        showPrizes(*prizes, row_.prizes, 128);

    ListenerUtil::addListentrTouchOneByOne(*picture, {.began = claimTouch, .ended = [this](const Touch&) {
                                                          if (row_.pictureTap == PictureTap::Shop)
                                                              openShop();
                                                          else if (row_.pictureTap == PictureTap::Sound)
                                                              playSound(KSOUND::BUTTONNORMAL);
                                                      }});

    // An announcement leaves before the buy button is looked up, so its layout need not have one.
    if (!row_.offer)
        return;
    const auto button = picture->require("lijigoumai");
    if (row_.oncePerDay && prefs().getBool(DAYSURPRISENODE)) {
        button->setColor(kDisabledTint);
        // The grey button claims its touches and does nothing with them; `buy` is not attached on
        // this path.
        ListenerUtil::addListentrTouchOneByOne(*button, {.began = claimTouch});
        return;
    }
    onTap(button, kButtonPress, [this] { buy(); });
}

void ActivityLayer::openShop() {
    // The parent is fetched first, because the popup has none once it is removed, and the shop has
    // to open on the hub.
    Node& hub = *parent();
    removeFromParent();
    openShopFrame(hub, kShopZ);
    playSound(KSOUND::BUTTONNORMAL);
}

void ActivityLayer::buy() {
    // `sendToShop` is called just for rows with `shopFirst`. If it returns true, the popup closes
    // and no sale is started; otherwise the offer is sold directly.
    if (row_.shopFirst && sendToShop(*parent(), kShopZ)) {
        removeFromParent();
        return;
    }
    sell(*row_.offer, [popup = Handle<ActivityLayer>(this)] {
        if (popup)
            popup->removeFromParent();
    });
}

void VitvlityKingLayer::onCreate() {
    tint(*this, 80);
    // The switch picks between two layouts, and both need a button at the path used below.
    const bool first = isOpenOff(Switch::VitalityOfferLayout) == 1;
    const auto layout =
        loadLayout(first ? "resources/csb/VitvlityKingLayer.csb" : "resources/csb/VitvlityKingLayerA.csb");
    layout->setZ(kLayoutZ);
    shieldTouches();
    onTap(layout->require("UI_activity_bg/lijigoumai"), kButtonPress, [this] {
        directByRMB(Product::UnlimitedVitality, [page = Handle<VitvlityKingLayer>(this)] {
            // The answer may come after the player has left the page, or its frame.
            if (!page || !page->ancestor<TitleBgLayer>())
                return;
            // The frame is fetched while the page is still in it; its figures are brought up to
            // date before `back` leaves the page.
            TitleBgLayer& frame = page->frame();
            frame.resTitle->updateValue();
            frame.back();
        });
    });
}

void VIP1Layer::onCreate() {
    tint(*this, 180);
    const auto layout = loadLayout("resources/csb/VIP1Layer.csb");
    layout->setZ(kLayoutZ);
    const auto picture = layout->require("UI_activity_bg");
    shieldTouches();
    picture->require("vip_sbt")->setZ(kRaisedZ);

    // The two buttons share one handler and are told apart by the tags set in the layout: 100 goes
    // back, 101 buys. The sound comes when the touch begins, the action with the click.
    for (const auto& name : {"btn_cancle", "btn_ok"}) {
        const auto button = picture->require<Button>(name);
        button->onTouch([](TouchPhase phase, const Touch&) {
            if (phase == TouchPhase::Began)
                playSound(KSOUND::PUT);
        });
        button->onClick([this, tag = button->tag()] {
            TitleBgLayer& frame = this->frame();
            // The frame is refreshed whichever button was clicked, before it goes back, opens the
            // store or starts the purchase.
            frame.refresh();
            if (tag == kCancelTag)
                frame.back();
            else if (tag == kOkTag && isOpenOff(Switch::ShortageMode) == 1)
                frame.addLayer(makeScreen(kStoreLayer));
            else if (tag == kOkTag)
                directByRMB(Product::Vip);
        });
    }

    const auto marker = picture->require("hero");
    const auto hero = picture->addChild(createHero());
    hero->setAnimation("wait", {.loop = true});
    // The marker gives the hero its place and depth: a marker at (100, 50) puts the hero at (280,
    // 70).
    hero->setPosition(marker->position() + Vec2{180, 20});
    hero->setZ(marker->z());
    const auto crown = hero->add<Sprite>("vip_1_i.png");
    crown->setPosition({20, 250});
    crown->add<Particles>("resources/particle/huangguan.plist", Particles::WhenDone::Stay)->setPosition({20, 20});
}

void registerActivityScreens(ScreenRegistry& screens) {
    // The number is the row in `kPopups`, not the number in the key, so the two part after row 3.
    screens.add<Popup<0>>(kActivityLayer);
    screens.add<Popup<1>>(kActivityLayer1);
    screens.add<Popup<2>>(kActivityLayer2);
    screens.add<Popup<3>>(kActivityLayer3);
    screens.add<Popup<4>>(kActivityLayer5);
    screens.add<Popup<5>>(kActivityLayer6);
    screens.add<VitvlityKingLayer>(kVitvlityKingLayer);
    screens.add<VIP1Layer>(kVIP1Layer);
}

} // namespace tarnvale
