/*
 * Builds the usual dialogs from layout files and animates the turning of a book's pages. For a
 * dialog, a layout is loaded, `closeOnOk` and `closeOnNo` wire its two buttons, and the caller
 * receives it unattached. For a page turn, the page and a temporary cover each run their own
 * actions side by side, in two halves of 0.8 s, and the cover's sequence reports the end and
 * removes the cover.
 */
#include "app/common/CommonUtil.h"

#include "app/common/AppState.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Toasts.h"
#include "native/platform/PlatformBridge.h"

namespace tarnvale::CommonUtil {
namespace {

constexpr Seconds kHalfTurn = 0.8s;
constexpr int kLandingCoverZ = 100;

std::unique_ptr<Dialog> question(const std::optional<std::string>& content) {
    auto dialog = create<Dialog>("resources/csb/ConfirmLayer.csb");
    dialog->setButtons("confirmbg/okSprite", "confirmbg/closeSprite");
    if (content)
        dialog->layout->require<Label>("confirmbg/content")->setText(*content);
    return dialog;
}

void closeOnOk(Dialog& dialog, std::function<void()> action) {
    // The dialog is captured by reference, so its removal has to be the last thing the handler
    // does. It closes whatever the action achieved; a refused payment does not keep it open.
    onTap(dialog.ok, kButtonPress, [&dialog, action = std::move(action)] {
        action();
        dialog.removeFromParent();
    });
}

void closeOnNo(Dialog& dialog, std::function<void()> closeCallback = {}) {
    onTap(dialog.close, kButtonPress, [&dialog, closeCallback = std::move(closeCallback)] {
        playSound(KSOUND::NO);
        if (closeCallback)
            closeCallback();
        dialog.removeFromParent();
    });
}

std::string speedText(int level) {
    // The speed grows by a tenth of itself with each level, and the fraction is cut off: level 0
    // reads 100%, level 3 reads 133% (from 133.1) and level 4 reads 146%.
    return fmt::format("{}%", int(std::pow(1.1, level) * 100));
}

/// The book's left inner page, which turns about its right edge in the middle of the screen.
Handle<Sprite> addCover(Node& parent, Book book, int z) {
    const char* file =
        book == Book::Frontier ? "resources/UI/diaryLevels/map_inl5.png" : "resources/UI/diaryLevels/map_inl.png";
    loadOpaquePicture(file);
    auto cover = parent.addChild(create<Sprite>(file), z);
    cover->setAnchor({1, 0.5f});
    cover->setPosition(screenCentre());
    return cover;
}

} // namespace

std::unique_ptr<Dialog> confirm(ConfirmParams params) {
    auto dialog = question(params.content);
    // An empty `okCallback` returns false when called, so OK then closes the dialog without the
    // sound of success.
    closeOnOk(*dialog, [okCallback = std::move(params.okCallback)] {
        if (okCallback())
            playSound(KSOUND::AFFIRM);
    });
    closeOnNo(*dialog, std::move(params.closeCallback));
    refresh(*dialog);
    return dialog;
}

std::unique_ptr<Dialog> confirm4(ConfirmParams params) {
    return confirm(std::move(params));
}

// Uses only `content` from the parameters. The tap handler sits on the dialog itself, not on a
// button, and neither callback is called.
std::unique_ptr<Dialog> confirm3(ConfirmParams params) {
    auto dialog = create<Dialog>("resources/csb/ConfirmLayer3.csb");
    if (params.content)
        dialog->layout->require<Label>("confirmbg/content")->setText(*params.content);
    onTap(dialog.get(), kNoPress, [notice = dialog.get()] { notice->removeFromParent(); });
    refresh(*dialog);
    return dialog;
}

std::unique_ptr<Dialog> confirm2() {
    auto dialog = question("需要更新最新游戏包来获得英雄，是否立即更新？");
    onTap(dialog->ok, kButtonPress, [] {
        playSound(KSOUND::NO);
        prefs().setBool(kForceUpdateKey, true);
        // The update happens at the next start. Apple's systems do not let an app end itself.
        const System system = PlatformBridge::getInstance().system();
        app().quitting = system != System::Ios && system != System::Mac;
    });
    closeOnNo(*dialog);
    return dialog;
}

Amount plantSpeedPrice(int level) {
    constexpr Amount kSilverPerLevel = 20;
    return kSilverPerLevel * (level + 1);
}

std::unique_ptr<Dialog> showSpeed(ConfirmParams params) {
    auto dialog = create<Dialog>("resources/csb/PlantSpeedLayer.csb");
    dialog->setButtons("plant_speeupbg/plant_yes", "plant_speeupbg/plant_no");

    // Read once, so the texts describe the level at the moment of opening. At level 3 they show
    // 133% now, 146% next, and a price of 20 * 4 = 80 silver.
    const int level = int(prefs().getInteger(kPlantSpeedKey));
    for (const auto& [name, text] : {std::pair{"currentLevel", std::to_string(level)},
                                     {"currentLevel1", std::to_string(level)},
                                     {"nextLevel", std::to_string(level + 1)},
                                     {"currentSpeed", speedText(level)},
                                     {"nextSpeed", speedText(level + 1)},
                                     {"money", std::to_string(plantSpeedPrice(level))}})
        dialog->layout->require<Label>(name)->setText(text);

    // Unlike `confirm`, this also plays a sound when the callback returns false, which tells the
    // player that the level was not raised.
    closeOnOk(*dialog, [okCallback = std::move(params.okCallback)] {
        if (okCallback)
            playSound(okCallback() ? KSOUND::AFFIRM : KSOUND::NO);
    });
    closeOnNo(*dialog, std::move(params.closeCallback));
    refresh(*dialog);
    return dialog;
}

void refresh(Dialog& dialog) {
    NewbieGuideDetection(dialog, GuideType::Dialog);
}

void pageNextAnim(Node& parent, Node& page, TurnDone callback, Book book) {
    // The null handle stands for no second page; `finish` skips it.
    pageNextAnim1(parent, page, nullptr, std::move(callback), book);
}

void pageNextAnim1(Node& parent, Node& page, const Handle<Node>& otherPage, TurnDone callback, Book book) {
    // Runs 1.6 s after the start, when either page may be gone, so it holds handles and tests
    // them. The turned page is reset to 0 once hidden, so that it lies flat when it is next shown.
    // The callback runs even if the pages no longer exist.
    const auto finish = [turned = Handle(&page), otherPage, callback = std::move(callback)] {
        for (const Handle<Node>& hidden : {turned, otherPage})
            if (hidden)
                hidden->setVisible(false);
        if (turned)
            turned->setTurn(0);
        if (callback)
            callback();
    };
    // The cover waits edge-on, and so unseen, for the page to reach the spine.
    const auto cover = addCover(parent, book, kLandingCoverZ);
    // Page and cover share the time: the page goes from 0 to 90 in the first half, the cover from
    // -90 to 0 in the second. The cover's z of 100 lets it land on top.
    cover->setTurn(-90);
    page.run(act::turn(kHalfTurn, 0, 90));
    cover->run(
        act::sequence({act::delay(kHalfTurn), act::turn(kHalfTurn, -90, 0), act::call(finish), act::removeSelf()}));
}

void pagePreviousAnim(Node& parent, Node& page, TurnDone callback, Book book) {
    const auto finish = [callback = std::move(callback)] {
        if (callback)
            callback();
    };
    // The page is shown only after the first half, when the old cover has turned edge-on, and then
    // turns from 90 to flat.
    page.run(act::sequence({act::delay(kHalfTurn), act::show(), act::turn(kHalfTurn, 90, 0)}));
    // The delay after the cover's own turn holds the callback back until the page has landed, at
    // 1.6 s.
    addCover(parent, book, 0)
        ->run(
            act::sequence({act::turn(kHalfTurn, 0, -90), act::delay(kHalfTurn), act::call(finish), act::removeSelf()}));
}

void showText(std::string_view text, Node& parent) {
    addToast(text, parent);
}

} // namespace tarnvale::CommonUtil
