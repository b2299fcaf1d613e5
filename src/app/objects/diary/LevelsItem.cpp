/*
 * Draws one row of the level list and runs its sweep button. onCreate works out from the save
 * whether the level is open, and that decides its name, its tick or padlock, and whether a touch
 * selects it. A sweep goes from onSweep through calcConsumption, which charges, to statistics,
 * which pays and shows the texts. The app-wide saodangflag is down from the charge until the last
 * text has had its time, so that sweeps cannot overlap.
 */
#include "app/objects/diary/LevelsItem.h"

#include "app/common/AppState.h"
#include "app/common/CommonUtil.h"
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/common/Toasts.h"
#include "app/configs/GameTables.h"
#include "app/objects/diary/DiaryBook.h"
#include "app/objects/diary/DiaryTables.h"

namespace tarnvale {
namespace {

constexpr Seconds kTextInterval = 0.5s;

} // namespace

LevelsItem::LevelsItem(std::string levelsId, const LevelRecord& params, LevelChooser& parent)
    : levelsId(std::move(levelsId)), params(params), parent_(parent) {}

void LevelsItem::onCreate() {
    const auto layout = add<Layout>("resources/csb/diary/LevelsItem.csb");
    setContentSize(layout->contentSize());
    setAnchor(kAnchorCentre);
    const auto box = layout->require<CheckBox>("cb");
    box->setDeaf(true);
    nameText = layout->require<Label>("name");
    const auto sweep = layout->require<Button>("saodang");

    const int number = diaryNumberOf(levelsId);
    levelsSetting = db().getLevelsSettingById(levelsId);
    // A level may have no record in the save yet, so the pointer is tested here and again before
    // the stars are read.
    const bool won = levelsSetting && levelsSetting->isComplete(1);
    box->setEnabled(false);
    if (number == 1 || won) {
        // A won level keeps its tick, the first as every other.
        flag = true;
        box->setEnabled(true);
        newest_ = number == 1 && !won;
    } else {
        // A level not yet won is open once the one before it is won: level 12 looks at level 11.
        // Level 1 has no predecessor and never comes here.
        const LevelsSetting* previous = db().getLevelsSettingById(levelIdOf(number - 1));
        flag = previous && previous->isComplete(1);
        newest_ = flag;
        box->setEnabled(flag);
        box->setSelected(true);
    }
    // Reached by a level that is open but not won, so a row already won does not move the list's
    // mark.
    if (newest_)
        setBlueIndex(levelsId);
    if (flag) {
        nameText->setText(params.name);
        sweep->setVisible(levelsSetting && levelsSetting->getStar(1) == 3);
        sweep->onClick([this] { onSweep(); });
    } else {
        nameText->setText("关卡未开启");
        // Not bright, it shows its padlock rather than a tick that would read as a level done.
        box->setBright(false);
        dim(*box);
        sweep->setVisible(false);
        sweep->setDeaf(true);
    }

    ListenerUtil::addListentrTouchOneByOne(*this, {.began = [this](const Touch&) {
        if (flag)
            parent_.selectLevels(levelsId, params);
        return true;
    }});
}

void LevelsItem::setBlueIndex(std::string_view id) {
    parent_.setBlueIndex(tables().LevelsIdSort.row(diaryNumberOf(id)));
}

void LevelsItem::onSweep() {
    if (player().getVip() < 1) {
        if (auto offer = makeScreen(kVIP1Layer))
            ancestor<TitleBgLayer>()->addLayer(std::move(offer));
        return;
    }
    // A sweep is still showing its texts; the tap is dropped before anything is charged.
    if (!app().saodangflag)
        return;
    if (!calcConsumption())
        return;
    // Lowered only after the charge went through. A refused sweep leaves it up, and the button
    // goes on working.
    app().saodangflag = false;
    statistics();
}

bool LevelsItem::calcConsumption() {
    const bool paid = chargeSweep();
    if (!paid)
        CommonUtil::showText("体力不足", runningScene());
    // The title is redrawn whether or not the charge succeeded; the row may also stand outside a
    // TitleBgLayer.
    if (const auto frame = ancestor<TitleBgLayer>(); frame && frame->resTitle)
        frame->resTitle->updateValue();
    return paid;
}

void LevelsItem::statistics() {
    award_ = grantSweep(levelsId, params);
    const auto texts = sweepTexts(award_);
    Seconds delay{};
    for (const auto& [text, gem] : texts) {
        // The text and gem are copied into the closure, because `texts` is gone by the time the
        // timer fires.
        after(delay, [text = text, gem = gem] { createEquipAddInfo(text, gem.empty() ? 1 : 2, gem); });
        delay += kTextInterval;
    }
    // With three texts they appear at 0, 0.5 and 1 s, and the flag is raised again at 1.5 s. With
    // none, the delay is 0.
    after(delay, [] { app().saodangflag = true; });
    if (const auto frame = ancestor<TitleBgLayer>(); frame && frame->resTitle)
        frame->resTitle->updateValue();
}

void LevelsItem::createEquipAddInfo(std::string_view text, int kind, std::string_view gemId) {
    createInfo(text, kind == 2 ? gemId : std::string_view{});
}

} // namespace tarnvale
