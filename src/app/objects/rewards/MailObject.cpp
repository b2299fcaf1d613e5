/*
 * Shows a mail as a row of the mailbox and, after a tap, as a page of its own. The row tells tap,
 * scroll and swipe apart within one touch: few moves open the page, a long pull to the left
 * uncovers the delete button if isDeletable allows it. The page claims through isClaimable and
 * obtain, then has the row drop its unclaimed mark. Row and page share the same MailData by
 * reference, so it must outlive both.
 */
#include "app/objects/rewards/MailObject.h"

#include "app/common/CommonUtil.h"
#include "app/common/TitleBgLayer.h"
#include "app/objects/rewards/Cards.h"
#include "app/objects/rewards/MailRules.h"
#include "native/rules/Ids.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;
/// A delete button that may not be used waits this far to the right.
constexpr float kOutOfReach = 2000;
/// A swipe to the left that goes further shows the delete button.
constexpr float kSwipe = 200;
/// A touch that moves more often than this is a scroll.
constexpr int kTapMoves = 9;

struct Badge {
    std::string_view background;
    std::string_view text;
};

/// The kind of a mail, as the row shows it; the VIP packages keep the layout's.
std::optional<Badge> badgeOf(MailTrigger trigger) {
    switch (trigger) {
    case MailTrigger::Purchase: return Badge{"UI_mail_bg2.png", "UI_mail_bg8.png"};
    case MailTrigger::Activity:
    case MailTrigger::Advert: return Badge{"UI_mail_bg3.png", "UI_mail_bg7.png"};
    default: return std::nullopt;
    }
}

/// What the detail page shows of a VIP package; the mail pays what the save holds.
struct VipPackage {
    std::string_view level;
    std::string_view exp;
    std::string_view coins;
};

std::optional<VipPackage> packageOf(MailTrigger trigger) {
    switch (trigger) {
    case MailTrigger::Vip1: return VipPackage{"mail_vip1.png", "x300", "x3000"};
    case MailTrigger::Vip2: return VipPackage{"mail_vip2.png", "x500", "x5000"};
    case MailTrigger::Vip3: return VipPackage{"mail_vip3.png", "x800", "x8000"};
    default: return std::nullopt;
    }
}

// The two fixed prop ids have pictures of their own; another item is taken for a gem, so an id of
// "7" would give "rew_7.png".
std::string itemPicture(const std::string& item) {
    if (item == KProps_ID_Vit)
        return "UI_vit.png";
    if (item == KProps_ID_Coins)
        return "UI_silverm.png";
    // Gems as the reward screens draw them.
    return "rew_" + item + ".png";
}

} // namespace

MailObject::MailObject(LayerObj& page, MailData& mail, std::function<void()> deleted)
    : page_(&page), mail_(mail), deleted_(std::move(deleted)) {
    setContentSize(kSize);
    setAnchor({0.5f, 0.5f});
    setSwallowsTouches(false);
}

void MailObject::onCreate() {
    layout_ = addCentredLayout(*this, "resources/csb/MailObject.csb");
    layout_->require<Label>("mailTitle")->setText(mail_.getTitle());
    layout_->require<Label>("mailContent")->setText(mail_.getContent());
    if (const auto badge = badgeOf(mail_.getTrigger())) {
        layout_->require<Sprite>("mailTriggerBg")->setPicture(badge->background);
        layout_->require<Sprite>("mailTriggerBg/mailTriggerText")->setPicture(badge->text);
    }
    layout_->require("mailUnObtain")->setVisible(mail_.getState() < MailState::Claimed);

    delete_ = layout_->require("mailDelete");
    // Has to be read before showDelete(false), which moves the button away. Later calls start from
    // this place, so the shifts don't add up.
    deletePlace_ = delete_->position();
    showDelete(false);
    onTap(delete_, kButtonPress, [this] {
        mail_.deleteMail();
        // Comes last, as the mailbox rebuilds its list there and this row may go with it.
        deleted_();
    });

    const auto background = layout_->require("mail_bg");
    ListenerUtil::addListentrTouchOneByOneOutEnd(
        *background,
        {.began =
             [this, background](const Touch& touch) {
                 // Taken in the background's own coordinates, as the moves are, so that kSwipe
                 // counts in row units and not in screen units.
                 startX_ = background->fromScreen(touch.location).x;
                 tap_ = true;
                 moves_ = 0;
                 return true;
             },
         .moved =
             [this, background](const Touch& touch) {
                 // The ninth move still leaves a tap, the tenth ends it for the rest of the touch.
                 if (tap_ && ++moves_ > kTapMoves)
                     tap_ = false;
                 // Judged anew at each move, so a finger that comes back hides the button again.
                 // From a start at 500, an x of 290 gives 210 and shows it; an x of 300 gives 200
                 // and does not.
                 const bool swiped = startX_ - background->fromScreen(touch.location).x > kSwipe;
                 showDelete(swiped && isDeletable(mail_));
             },
         .ended =
             [this](const Touch&) {
                 // Without a tap nothing happens here: the delete button stays as the last move
                 // left it, ready to be pressed.
                 if (std::exchange(tap_, false)) {
                     page_->frame().addLayer(create<MailObjectLayer>(mail_, *this));
                     showDelete(false);
                     playSound(KSOUND::PUT);
                 }
             }},
        false);
}

void MailObject::showDelete(bool shown) {
    delete_->setVisible(shown);
    delete_->setPosition(shown ? deletePlace_ : deletePlace_ + Vec2{kOutOfReach, 0});
}

void MailObject::markClaimed() {
    layout_->require("mailUnObtain")->setVisible(false);
}

void MailObjectLayer::onCreate() {
    const auto layout = loadLayout("resources/csb/MailObjectInfo.csb");
    layout->setZ(kLayoutZ);
    shieldTouches();
    const auto panel = layout->require("mail_bg");
    panel->require<Label>("mailTitle")->setText(mail_.getTitle());
    panel->require<Label>("mailContent")->setText(mail_.getContent());
    panel->require<Label>("mailTime")->setText(mail_.getTime());

    const auto first = panel->require("mailTargetBg");
    const auto second = panel->require("mailTargetBg2");
    // Both prize slots start hidden: a VIP package opens both, a purchase with a target opens the
    // first, and other mails show neither.
    first->setVisible(false);
    second->setVisible(false);
    if (const auto package = packageOf(mail_.getTrigger())) {
        panel->require("wupintitle")->setVisible(false);
        panel->require("viptitle")->setVisible(true);
        const auto level = panel->require<Sprite>("vipnum");
        level->setVisible(true);
        level->setPicture(package->level);
        first->setVisible(true);
        second->setVisible(true);
        const auto exp = first->require<Sprite>("mailTarget");
        exp->setPicture("act_jingyan.png");
        exp->setScale(1.2f);
        first->require<Label>("mailTargetNum")->setText(package->exp);
        second->require<Sprite>("mailTarget2")->setPicture("UI_silverm.png");
        second->require<Label>("mailTargetNum2")->setText(package->coins);
    } else if (mail_.getTrigger() == MailTrigger::Purchase && !mail_.getTarget().empty()) {
        first->setVisible(true);
        first->require<Label>("mailTargetNum")->setText(fmt::format("x{}", mail_.getNum()));
        first->require<Sprite>("mailTarget")->setPicture(itemPicture(mail_.getTarget()));
    }

    claim_ = panel->require<Button>("getSprite");
    // An activity or advert mail that is not in the claimed state keeps its button too; claim()
    // then pays nothing and just goes back.
    claim_->setAvailable(mail_.getState() != MailState::Claimed);
    mail_.read();
    claim_->onClick([this] { claim(); });
}

void MailObjectLayer::claim() {
    if (isClaimable(mail_)) {
        mail_.obtain();
        if (row_)
            row_->markClaimed();
        claim_->setAvailable(false);
        TitleBgLayer& frame = this->frame();
        // The notice goes on the frame, because back() leaves this page right after it.
        CommonUtil::showText("领取成功", frame);
        frame.resTitle->updateValue();
    }
    frame().back();
}

} // namespace tarnvale
