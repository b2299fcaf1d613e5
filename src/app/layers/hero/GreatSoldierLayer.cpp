/*
 * Shows the generals as a list of cards beside the figure of one of them, and carries out what the
 * cards ask for. onCreate copies the database into BaseList_, builds one card per entry and draws
 * the left side from the queue shown. The cards report back through ListenEvent, which buys,
 * places, previews or drags by card key. A key is the entry's index in BaseList_ plus one, with 0
 * for none, so the list and the cards have to be rebuilt together whenever the order changes.
 */
#include "app/layers/hero/GreatSoldierLayer.h"

#include "app/common/CommonUtil.h"
#include "app/common/Currencies.h"
#include "app/common/Figures.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "app/common/Shortage.h"
#include "app/objects/hero/GreatSoldierObject.h"
#include "app/objects/hero/GreatSoldierUpgrade.h"
#include "native/db/DPriceData.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;
constexpr int kFigureZ = 5;
constexpr int kHeadZ = 100;
constexpr int kSecondQueueLevel = 15;
constexpr float kTapTravel = 15;

std::string portraitOf(std::string_view id) {
    return fmt::format("{}_r.png", id);
}

} // namespace

// The order matters: keyOf searches BaseList_, so buildList comes first, and buildCards highlights
// the card whose key equals selectKey_, so that is set before it.
void GreatSoldierLayer::onCreate() {
    layout_ = loadLayout("resources/csb/greatSoldierLayer.csb");
    layout_->setZ(kLayoutZ);
    shieldTouches();
    bg_ = layout_->require("bg");
    list_ = bg_->require<ListView>("soldierList");

    buildList();
    selectKey_ = keyOf(player().getGreatSoldier1());
    drawLeftSide();
    buildCards();

    // A tap on the list shows the general whose card was touched last.
    const auto start = std::make_shared<Vec2>();
    ListenerUtil::addListentrTouchOneByOne(*list_,
                                           {.began =
                                                [start](const Touch& touch) {
                                                    *start = touch.location;
                                                    return true;
                                                },
                                            .ended =
                                                [this, start](const Touch& touch) {
                                                    // Only vertical travel counts, as the list scrolls
                                                    // that way: a finger that ends 12 units from its
                                                    // start previews, one that ends 16 away was
                                                    // scrolling.
                                                    if (std::abs(touch.location.y - start->y) <= kTapTravel)
                                                        preview();
                                                }},
                                           false);
    const auto track = bg_->require("greatebg");
    listScrollEvent(*list_, *track, *track->require("bar"));

    onTap(bg_->require("userbg"), kButtonPress, [this] { switchQueue(); });
    const std::string second = player().getGreatSoldier2();
    const auto head = bg_->require<Sprite>("userhead");
    // The portrait stands for the queue that is not on display, which is the second one when the
    // screen opens. It stays hidden below level 15 or while that queue is empty.
    head->setVisible(player().getLevel() >= kSecondQueueLevel && !second.empty());
    if (head->isVisible())
        head->setPicture(portraitOf(second));

    // The flag lets one tap through and is set again in updateValue, so quick repeated taps cannot
    // stack several gardens on the frame.
    onTap(bg_->require("crop"), kButtonPress, [this] {
        if (!std::exchange(cropHandleOne_, false))
            return;
        frame().addLayer(makeScreen(kPlantsGardenLayer));
        playSound(KSOUND::BUTTONNORMAL);
    });
    drawProvender();

    // By now buildCards has run, so a place button offered to the guide is already there.
    after(0.1s, [this] { NewbieGuideDetection(*this, GuideType::Generals); });
}

// Only the bar and the left side are refreshed; the cards keep the state and scroll position they
// had.
void GreatSoldierLayer::updateValue() {
    cropHandleOne_ = true;
    drawProvender();
    drawLeftSide();
}

void GreatSoldierLayer::drawProvender() {
    // A cap of zero gives an empty bar instead of a division by zero. The cast to float comes
    // before the division to keep fractions: 30 of a cap of 120 gives 30 * 100 / 120 = 25 percent.
    const Amount cap = player().getProvenderExpend().getUpper();
    bg_->require<ProgressBar>("hpBar")->setPercent(cap > 0 ? float(player().getProvender()) * 100 / float(cap) : 0);
}

void GreatSoldierLayer::buildList() {
    const int level = player().getLevel();
    const std::string first = player().getGreatSoldier1();
    const std::string second = player().getGreatSoldier2();
    // With nobody in the first queue, kHeadGeneral leads the list in his place.
    const std::string head = first.empty() ? std::string(kHeadGeneral) : first;
    // This writes to the database record itself, and only lifts Locked to Owned, so a general
    // already owned or placed is left as he is. It has to run before the entry below copies
    // isOpen.
    const auto unlock = [level](GreatSoldierData& general) {
        if (level >= kFreeGeneralLevel && general.isOpen() == GeneralState::Locked)
            general.setOpen(GeneralState::Owned);
    };
    BaseList_.clear();
    for (GreatSoldierData* general : db().getGreatSoldierList()) {
        const std::string& id = general->getId();
        if (id == head || id == second)
            unlock(*general);
        // The entry is a snapshot, while allData points to the live record. Code that changes
        // isOpen later has to write both, or rebuild the list, to keep them in step.
        GeneralEntry entry{.monsterId = id,
                           .isOpen = general->isOpen(),
                           .star = general->getStar(),
                           .name = general->getName(),
                           .Lev = general->getLevel(),
                           .jie = general->getStep(),
                           .nowPileNum = general->getNum(),
                           .allData = general,
                           .purchase = DPriceData::greatSoldierBuy(general->getStar()).amount};
        // The head is tested first, so a general who is both head and second is entered once. The
        // check for an empty list keeps begin() + 1 from stepping past the end when the second
        // general is met before any other.
        if (id == head)
            BaseList_.insert(BaseList_.begin(), std::move(entry));
        else if (!second.empty() && id == second)
            BaseList_.insert(BaseList_.empty() ? BaseList_.begin() : BaseList_.begin() + 1, std::move(entry));
        else
            BaseList_.push_back(std::move(entry));
    }
}

// Clears list_ and cards_ together and refills them in the order of BaseList_, so cards_[key - 1]
// is the card of BaseList_[key - 1]; purchase relies on this.
void GreatSoldierLayer::buildCards() {
    list_->clear();
    cards_.clear();
    const Handle<ObserverLayer> self(this);
    for (CardKey key = 1; key <= CardKey(BaseList_.size()); ++key) {
        const GeneralEntry& general = BaseList_[std::size_t(key) - 1];
        auto item = create<Node>();
        Handle<Node> card;
        // Only a placed general gets the card on which he can be raised. Owned and locked ones
        // share the other type, so placing a general changes the type of his card and needs a
        // rebuild.
        if (general.isOpen == GeneralState::Placed) {
            const auto upgrade = item->add<GreatSoldierUpgrade>(general, key);
            upgrade->addObserver(self);
            upgrade->highLight(key == selectKey_);
            item->setContentSize(upgrade->getWH());
            card = upgrade;
        } else {
            const auto buy = item->add<GreatSoldierObject>(general, key);
            buy->addObserver(self);
            buy->highLight(key == selectKey_);
            item->setContentSize(buy->getWH());
            // The guide is offered one button at most: that of the first card, and only if its
            // general is not placed yet and belongs to the first package.
            if (key == 1 && inFirstPackage(general.monsterId))
                offerToGuide("wearBtn_", buy->placeButton());
            card = buy;
        }
        cards_.push_back(card);
        list_->append(std::move(item));
    }
    list_->jumpTo(0);
}

void GreatSoldierLayer::drawLeftSide() {
    showGeneral(currentQueue == Queue::First ? player().getGreatSoldier1() : player().getGreatSoldier2());
}

// Takes the old figure away before anything else, so an empty id, or one for which spineCreateFunc
// yields nothing, leaves man_ null. The drag in ListenEvent depends on that to tell whether a
// figure is on show.
void GreatSoldierLayer::showGeneral(const std::string& id) {
    if (man_)
        man_->removeFromParent();
    man_ = nullptr;
    if (skillTitle_)
        skillTitle_->setVisible(!id.empty());
    if (skillText_)
        skillText_->setVisible(!id.empty());
    bg_->require("greatS_skillIcon_1")->setVisible(!id.empty());
    bg_->require("noGeneralText")->setVisible(id.empty());
    if (id.empty())
        return;
    if (auto figure = spineCreateFunc(id)) {
        // Without provender the general plays "die" once and stays down; with some left he loops
        // "wait". updateValue comes back here through drawLeftSide, so the pose follows the
        // rations.
        const bool hungry = player().getProvender() <= 0;
        figure->setAnimation(hungry ? "die" : "wait", {.loop = !hungry});
        const auto place = bg_->require("greatS_figure");
        figure->setPosition(place->position());
        figure->setScale(place->scale());
        man_ = bg_->addChild(std::move(figure), kFigureZ);
    }
    const auto icon = bg_->require("greatS_skillIcon_1");
    // The labels are made for the first general shown and reused afterwards, hence the null checks
    // above: an empty queue may be drawn before they exist.
    if (!skillTitle_) {
        skillTitle_ = bg_->add<Label>("", TextStyle{.fontSize = 26, .color = Color::hex(0x7c1d1a)});
        skillTitle_->setAnchor({0, 0.5f});
        skillTitle_->setPosition(icon->position() + Vec2{40, 18});
        skillText_ = bg_->add<Label>("", TextStyle{.fontSize = 22, .color = Color::hex(0x3d2620), .lineSpacing = 1.3f});
        skillText_->setAnchor({0, 1});
        skillText_->setPosition(icon->position() + Vec2{40, -2});
    }
    const GreatSoldierSkillDes skill = greatSoldierSkillDes(id);
    skillTitle_->setText(fmt::format("技能名称: {}", skill.title));
    skillText_->setText(skill.descript);
}

// Flips currentQueue, which also decides where place puts a general from then on. Below level 15
// it stops before the flip, so the first queue stays the target.
void GreatSoldierLayer::switchQueue() {
    playSound(KSOUND::BUTTONNORMAL);
    const auto head = bg_->require<Sprite>("userhead");
    if (player().getLevel() < kSecondQueueLevel) {
        CommonUtil::showText("15级开放名将队列2", runningScene());
        head->setVisible(false);
        return;
    }
    currentQueue = currentQueue == Queue::First ? Queue::Second : Queue::First;
    const bool second = currentQueue == Queue::Second;
    bg_->require<Sprite>("queue_num")->setPicture(second ? "GW_two.png" : "GW_one.png");
    // The portrait swaps sides with the queue: once the second queue is on display it shows the
    // general of the first, and the other way round.
    const std::string other = second ? player().getGreatSoldier1() : player().getGreatSoldier2();
    head->setVisible(!other.empty());
    if (!other.empty())
        head->setPicture(portraitOf(other));
    drawLeftSide();
}

// Frees the general who holds the queue shown, then puts the chosen one there. The order also
// covers choosing the holder again: he goes to Owned and straight back to Placed.
void GreatSoldierLayer::place(CardKey key) {
    GeneralEntry* chosen = entry(key);
    if (!chosen)
        return;
    const std::string id = chosen->monsterId;
    if (currentQueue == Queue::First) {
        // selectKey_ is the card of the first queue's general, or 0 when there is none, in which
        // case entry returns null and nobody has to be freed.
        if (GeneralEntry* holder = entry(selectKey_)) {
            holder->isOpen = GeneralState::Owned;
            holder->allData->setOpen(GeneralState::Owned, Queue::First);
        }
        chosen->allData->setOpen(GeneralState::Placed, Queue::First);
        // The hub is told only of the first queue's general, and only if this layer hangs below
        // one.
        if (const auto hub = ancestor<Hub>())
            hub->setBattleSoldierId(id);
    } else {
        // selectKey_ does not follow the second queue, so its holder is looked up by id.
        for (GeneralEntry& holder : BaseList_)
            if (holder.isOpen == GeneralState::Placed && holder.monsterId == player().getGreatSoldier2()) {
                holder.isOpen = GeneralState::Owned;
                holder.allData->setOpen(GeneralState::Owned, Queue::Second);
            }
        chosen->allData->setOpen(GeneralState::Placed, Queue::Second);
    }
    // buildList clears BaseList_, so chosen must not be used past this point. The new order puts
    // the first queue's general in front, which makes selectKey_ 1, or 0 if that queue is empty.
    buildList();
    selectKey_ = keyOf(player().getGreatSoldier1());
    drawLeftSide();
    buildCards();
}

// The offer is captured by value, since the answer comes after this call has returned.
void GreatSoldierLayer::purchase(const GeneralPurchase& offer) {
    ask(*this, fmt::format("是否消耗{}元宝购买{}", offer.price, offer.name), [this, offer] {
        // What is held now counts, not what was held when the question was put.
        if (!consumption(Currency::Silver, offer.price, "buy GreatSoldier")) {
            handleShortage(frame(), {.currency = Currency::Silver,
                                     .amount = offer.price,
                                     .shopQuestion = "元宝不够, 是否进入商城购买?",
                                     .dialogHost = this});
            return;
        }
        frame().resTitle->updateValue();
        if (GeneralEntry* bought = entry(offer.key)) {
            bought->isOpen = GeneralState::Owned;
            bought->allData->setOpen(GeneralState::Owned, currentQueue);
        }
        // The card is switched in place, without a rebuild, so the list stays where it was
        // scrolled. The cast gives null for a card of the other type, which is then left alone.
        if (const auto card = cards_.at(std::size_t(offer.key) - 1).as<GreatSoldierObject>())
            card->changeBtn(GreatSoldierObject::State::Wear);
    });
}

// Draws the general over the left side without touching currentQueue or selectKey_, so the next
// drawLeftSide brings back the one in the queue.
void GreatSoldierLayer::preview() {
    const GeneralEntry* shown = entry(searchKey_);
    if (!shown)
        return;
    if (!inFirstPackage(shown->monsterId))
        frame().addChild(CommonUtil::confirm2());
    else
        showGeneral(shown->monsterId);
}

// Each event has its own payload type, and std::any_cast throws if a sender packs another, so a
// change to a payload has to be made on both sides.
void GreatSoldierLayer::ListenEvent(Observer id, const std::any& payload) {
    switch (id) {
    case Observer::greatSoldier_search: searchKey_ = std::any_cast<CardKey>(payload); break;
    case Observer::greatSoldier_purchase: purchase(std::any_cast<GeneralPurchase>(payload)); break;
    case Observer::greatSoldier_isOpen_2: place(std::any_cast<GeneralChoice>(payload).objKey); break;
    case Observer::greatSoldier_createSprite_Begin: {
        // One portrait at a time: a second press during a drag is ignored.
        if (headIcon_)
            break;
        const auto& press = std::any_cast<const PortraitPress&>(payload);
        const GeneralEntry* general = entry(press.key);
        headIcon_ = bg_->addChild(create<Sprite>(fmt::format("little_{}.png", general->monsterId)), kHeadZ);
        headIcon_->setScale(kPortraitScale);
        headIcon_->setPosition(bg_->fromScreen(press.world));
        break;
    }
    case Observer::greatSoldier_createSprite_Move:
        // The payload is a step, not a position, so it is added to where the portrait is.
        if (headIcon_)
            headIcon_->setPosition(headIcon_->position() + std::any_cast<const PortraitMove&>(payload).by);
        break;
    case Observer::greatSoldier_createSprite_End:
        if (headIcon_)
            headIcon_->removeFromParent();
        headIcon_ = nullptr;
        break;
    // This is the event that can place the dragged general; the End event above merely drops the
    // portrait. The overlap is measured while the portrait still exists, and a figure must be on
    // show to drop onto.
    case Observer::greatSoldier_createSprite_Cancel: {
        const bool overFigure = headIcon_ && man_ &&
                                headIcon_->boundsOnScreen().intersects(bg_->require("greatS_figure")->boundsOnScreen());
        if (headIcon_)
            headIcon_->removeFromParent();
        headIcon_ = nullptr;
        if (overFigure)
            place(std::any_cast<const GeneralChoice&>(payload).objKey);
        break;
    }
    case Observer::greatSoldier_shortCoins:
        addChild(ToMallObject::init({std::any_cast<std::string>(payload), &frame()}));
        break;
    case Observer::greatSoldier_updateResTitle: frame().resTitle->updateValue(); break;
    default: break;
    }
}

// With three entries, keys 1 to 3 give a pointer, while 0 and 4 give null. The pointer goes into
// BaseList_ and lasts only until the next buildList.
GeneralEntry* GreatSoldierLayer::entry(CardKey key) {
    return key >= 1 && key <= CardKey(BaseList_.size()) ? &BaseList_[std::size_t(key) - 1] : nullptr;
}

// Gives 0 for an empty or unknown id, which entry in turn answers with null.
CardKey GreatSoldierLayer::keyOf(std::string_view id) const {
    for (std::size_t i = 0; i < BaseList_.size(); ++i)
        if (!id.empty() && BaseList_[i].monsterId == id)
            return CardKey(i + 1);
    return 0;
}

} // namespace tarnvale
