/*
 * Moves a mail through its states in the save, paying its attachment on the way to Claimed.
 */
#include "native/db/MailData.h"

#include "engine/system/Clock.h"
#include "native/db/DDbManager.h"

namespace tarnvale {

// key_ must stay declared ahead of state_ and time_, whose initialisers read it.
MailData::MailData(DDbManager& db, Save& save, std::string key, Letter letter)
    : db_(db),
      save_(save),
      key_(std::move(key)),
      letter_(std::move(letter)),
      state_(save, key_ + "state", MailState::Withdrawn),
      time_(save, key_ + "time") {}

void MailData::arrive() {
    const engine::LocalTime now = engine::Clock::current().localTime();
    time_.set(fmt::format("{}-{:02}-{:02} {:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute));
    state_.set(MailState::New);
}

void MailData::read() {
    if (getState() == MailState::New)
        state_.set(MailState::Read);
}

void MailData::obtain() {
    // Withdrawn ranks above Claimed, so a deleted mail whose pointer is still held pays nothing
    // either.
    if (getState() >= MailState::Claimed)
        return;
    if (!getTarget().empty())
        db_.setGemNumAdd(getTarget(), getNum());
    // Vip1 is 4 and Vip2 is 5, so a Vip2 mail takes row 5 - 4 + 1 = 2.
    if (getTrigger() >= MailTrigger::Vip1)
        db_.player().receive(Tables::current().vipPackages.row(int(getTrigger()) - int(MailTrigger::Vip1) + 1));
    state_.set(MailState::Claimed);
}

} // namespace tarnvale
