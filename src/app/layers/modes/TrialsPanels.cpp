/*
 * Builds the two panels that follow a run. The summary adds the run's points to the stored total
 * and lists the kills, then either stores the sum and closes or hands it on unsaved for exchange.
 * The exchange works on its own copy of the points and gathers the gains in exchange_ until its
 * close button settles everything together. Both report by observer event and leave it to the
 * listener to change panels or scenes.
 */
#include "app/layers/modes/TrialsPanels.h"

#include "app/common/Toast.h"
#include "app/common/WidgetEventObj.h"
#include "app/common/YanhuaLayer.h"
#include "engine/scene/BitmapLabel.h"

namespace tarnvale {
namespace {

constexpr float kHeadScale = 0.46f;
constexpr float kItemWidthFactor = 2.7f;
constexpr float kItemHeight = 150;
constexpr int kFireworksZ = 100;
constexpr Color kShortRed{220, 40, 30};

// A layout's button may be a Widget or a plain node, and each kind has its own way to register;
// the cast picks it.
void onRelease(Node& button, std::function<void()> action) {
    SingleEventParams params{.endCall = [action = std::move(action)](const Touch&) { action(); }};
    if (auto* widget = dynamic_cast<Widget*>(&button))
        WidgetEventObj::btnTouchEvent(*widget, std::move(params));
    else
        WidgetEventObj::registerSingleEvent(button, params);
}

/// "积分不足": red, at the middle of the screen, gone in a second.
void showShortOfPoints(Node& parent) {
    auto toast =
        create<Toast>("积分不足", TextStyle{.fontSize = 40, .color = kShortRed, .outline = 3, .outlineColor = kPaper},
                      ToastPath{.life = 1s, .fadeTime = 1s});
    toast->setPosition(parent.fromScreen(screenCentre()));
    parent.addChild(std::move(toast), kFireworksZ + 1);
}

} // namespace

void TrialsAnimalHead::onCreate() {
    const auto picture = add<Sprite>("challenge_" + monsterId_ + ".png");
    picture->setScale(kHeadScale);
    const Size size = picture->contentSize() * kHeadScale;
    // The size covers just the scaled picture, not the sign and count beside it. A picture 200
    // wide gives 92, and the count starts at 92 + 36 = 128. The summary makes room by widening its
    // item to 92 * 2.7 = 248.4.
    setContentSize(size);
    picture->setPosition(size.at({0.5f, 0.5f}));
    const auto times = add<Sprite>("challenge_multiply.png");
    times->setPosition({size.width + 18, 20});
    const auto count = add<BitmapLabel>("resources/fonts/littleYellow.fnt", std::to_string(count_));
    count->setAnchor({0, 0.5f});
    count->setPosition({size.width + 36, 20});
}

void TrialsSummary::onEnter() {
    nowScoreNum_ = runPoints(monsterDataList_);
    // With 300 points stored and 120 from this run the sum is 420. The stored value stays at 300
    // until a button here or in the exchange writes it.
    sumScoreNum_ = prefs().getInteger(kTrialsScoreKey) + nowScoreNum_;

    const auto layout = loadLayout("resources/csb/TrialsSummaryLayer.csb");
    const auto main = layout->require("mainNode");
    const auto list = main->require<ListView>("animalListView");
    for (const auto& [id, kills] : monsterDataList_) {
        auto head = create<TrialsAnimalHead>(id, kills);
        auto item = create<Node>();
        item->setContentSize({head->contentSize().width * kItemWidthFactor, kItemHeight});
        head->setPosition({0, (kItemHeight - head->contentSize().height) / 2});
        item->addChild(std::move(head));
        list->append(std::move(item));
    }
    main->require("noKills")->setVisible(monsterDataList_.empty());
    // A groove under the list shows that more kills lie beyond its right edge.
    if (const auto track = main->require("animalScroll"); list->range() > 0) {
        track->setVisible(true);
        listScrollEvent(*list, *track, *track->require("bar"));
    }
    main->require<Label>("nowNum")->setText(std::to_string(nowScoreNum_));
    main->require<Label>("sumNum")->setText(std::to_string(sumScoreNum_));

    onRelease(*main->require("nowBuy"), [this] { sendEvent(Observer::trails_nowBuy, sumScoreNum_); });
    const auto keep = [this] {
        // Stored before the event is sent, because the trials layer answers that event by leaving
        // for the hub.
        prefs().setInteger(kTrialsScoreKey, sumScoreNum_);
        sendEvent(Observer::trails_close);
    };
    onRelease(*main->require("nextBuy"), keep);
    onRelease(*main->require("close"), keep);
    shieldTouches();
}

void TrailsExchange::onEnter() {
    layout_ = loadLayout("resources/csb/TrailsExchangeLayer.csb");
    const auto main = layout_->require("mainNode");
    redraw();
    showSelection();
    onRelease(*main->require("exchange1"), [this] {
        select_ = 1;
        showSelection();
    });
    onRelease(*main->require("exchange2"), [this] {
        select_ = 2;
        showSelection();
    });
    onRelease(*main->require("sure"), [this] {
        // Option 2 passes true and option 1 false. On a refusal the toast appears and the shown
        // points aren't redrawn.
        if (!exchange_.exchange(select_ == 2))
            return showShortOfPoints(*this);
        redraw();
        runningScene().addChild(create<YanhuaLayer2>(), kFireworksZ);
    });
    onRelease(*main->require("close"), [this] {
        // Repeated exchanges only add up in exchange_; this is the one place where they reach the
        // player, along with the points left over. upgrade() follows setExp so that it works from
        // the new experience, and the event comes last because it leads out of the scene.
        prefs().setInteger(kTrialsScoreKey, exchange_.sumScore_);
        PlayerData& record = player();
        record.setExp(record.getExp() + exchange_.getExp_);
        record.setSilver(record.getSilver() + exchange_.getMoney_);
        record.upgrade();
        sendEvent(Observer::trails_exchangeEnd);
    });
    shieldTouches();
}

void TrailsExchange::showSelection() {
    const auto main = layout_->require("mainNode");
    for (const int option : {1, 2})
        main->require<Sprite>("exchange" + std::to_string(option) + "/mark")
            ->setPicture(option == select_ ? "challenge_blue.png" : "challenge_gray.png");
}

void TrailsExchange::redraw() {
    layout_->require("mainNode")->require<Label>("remainScoreNum")->setText(std::to_string(exchange_.sumScore_));
}

} // namespace tarnvale
