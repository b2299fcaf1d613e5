#include "app/layers/rewards/MailLayer.h"

#include "app/common/CommonUtil.h"
#include "app/common/TitleBgLayer.h"
#include "app/objects/rewards/MailObject.h"
#include "app/objects/rewards/MailRules.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;

constexpr std::string_view kFirstPayNotice =
    "【首次充值元宝X2！】\n\n首次充值将获赠双倍元宝奖励！\n机会只有一次，不容错过！";
constexpr std::string_view kDailyNotice =
    "【每天登录获免费抽奖机会！】\n\n只要每天登录游戏\n就能获得一次免费抽奖机会！\n"
    "珍稀武将，宝石，元宝，统统垂手可得！";

} // namespace

MailLayer::MailLayer() {
    staminaStep(Clock::current().localTime());
}

void MailLayer::onCreate() {
    const auto layout = loadLayout("resources/csb/MailLayer.csb");
    layout->setZ(kLayoutZ);
    panel_ = layout->require("mail_bg");
    list_ = panel_->require<ListView>("mail_list");
    initializeMailList();
    for (const auto& [button, notice] : {std::pair{"firstPay", kFirstPayNotice}, std::pair{"dayDay", kDailyNotice}})
        onTap(panel_->require(button), kButtonPress,
              [notice = notice] { runningScene().addChild(CommonUtil::confirm3({std::string(notice)})); });
}

void MailLayer::updateValue() {
    frame().resTitle->updateValue();
    // Coins and gems bought in the shop above come by mail.
    initializeMailList();
}

void MailLayer::initializeMailList() {
    const std::vector<MailData*> mails = db().getMailList();
    panel_->require("nomail")->setVisible(mails.empty());
    // An empty mailbox has nothing to scroll, so it shows no scroll bar beside its word.
    panel_->require("mail_barbg")->setVisible(!mails.empty());
    // A delete rebuilds the list from a handler of the row that is removed, which the end of the frame destroys.
    fillList(*list_, mails,
             [this](MailData* mail) { return create<MailObject>(*this, *mail, [this] { initializeMailList(); }); });
    listScrollEvent(*list_, *panel_->require("mail_barbg"), *panel_->require("mail_barbg/bar"));
}

} // namespace tarnvale
