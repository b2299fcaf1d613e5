/*
 * Runs the naming panel from its first random name to the one accepted. The constructor leaves it
 * hidden; open shows it with OK greyed and without a handler, and editHandle later brings OK to
 * life. Typed and rolled names alike pass through confirm, which hands one name to onAccept_ and
 * then shuts out further presses through okPress_.
 */
#include "app/objects/opening/NameEntry.h"

#include "app/common/CommonUtil.h"
#include "app/common/WidgetEventObj.h"
#include "engine/system/Log.h"

namespace tarnvale {
namespace {

constexpr Color kWaitingTint{128, 128, 128};

} // namespace

NameEntry::NameEntry(const Node& layout, std::function<void(const std::string&)> onAccept)
    : editNode_(layout.require("editNode")),
      editText_(editNode_->require<TextField>("editText")),
      dice_(editNode_->require("dice")),
      sure_(editNode_->require("sure")),
      toasts_(layout.require("toasts")),
      onAccept_(std::move(onAccept)) {
    WidgetEventObj::registerSingleEvent(*dice_, {.endCall = [this](const Touch&) { rollDice(); }});
    editText_->onEvent([](TextField::Event event) {
        if (event == TextField::Event::EditingBegan)
            log::info("the name field has the keyboard");
    });
    close();
}

void NameEntry::open() {
    editNode_->setVisible(true);
    editNode_->setDeaf(false);
    sure_->setColor(kWaitingTint);
    editText_->setText(getRandomName());
}

void NameEntry::editHandle() {
    log::info("waiting for the hero's name");
    sure_->setColor(kWhite);
    WidgetEventObj::registerSingleEvent(*sure_, {.endCall = [this](const Touch&) { confirm(); }});
}

void NameEntry::close() {
    editNode_->setVisible(false);
    editNode_->setDeaf(true);
}

std::string NameEntry::getRandomName() const {
    // Drawn in two statements, so that a seed gives the same name whatever the compiler.
    const std::string& family = dice().pick(names_.firstName);
    return family + dice().pick(names_.secondName);
}

// Replaces whatever was typed, so editing is ended before the new text goes in.
void NameEntry::rollDice() {
    editText_->endEditing();
    editText_->setText(getRandomName());
    dice_->run(act::rotateBy(0.3s, 360, Ease::Out));
}

void NameEntry::confirm() {
    const std::string name = editText_->text();
    // An empty name is ignored without a message. A barred word shows one and leaves okPress_
    // false, so the player can change the name and press OK again.
    if (okPress_ || name.empty())
        return;
    if (SensitiveWord(name, Sensitivewords()))
        return CommonUtil::showText("角色名称包含非法字符", *toasts_);

    // Set before the callback runs, so that another press while the panel is still up cannot
    // report a second name.
    okPress_ = true;
    // The panel stays up for a moment, and must go on showing the name that was taken.
    editText_->endEditing();
    editNode_->setDeaf(true);
    onAccept_(name);
}

} // namespace tarnvale
