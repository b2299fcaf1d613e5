#pragma once

#include "native/db/Record.h"
#include "native/rules/Price.h"
#include "native/save/Stored.h"

namespace tarnvale {

class DDbManager;

// Saves hold the numbers of these three enums.
enum class MailState { New = 0, Read = 1, Claimed = 2, Withdrawn = 3 };
enum class MailTrigger { Purchase = 1, Activity, Advert, Vip1, Vip2, Vip3 };
enum class StaminaMail { Noon = 1, Evening = 2 };

/// What a mail says and brings.
struct Letter {
    std::string title;
    std::string sender = "系统";
    std::string content;
    MailTrigger trigger = MailTrigger::Purchase;
    std::string item; ///< A resource or a gem; empty for none.
    Amount num = 1;
};

/// A mail in the mailbox.
class MailData : public Record {
public:
    /// `key` is the prefix of its entries in the save. Without them it is withdrawn.
    MailData(DDbManager& db, Save& save, std::string key, Letter letter);

    const std::string& getTitle() const { return letter_.title; }
    const std::string& getSender() const { return letter_.sender; }
    const std::string& getContent() const { return letter_.content; }
    MailTrigger getTrigger() const { return letter_.trigger; }
    /// The attached item, or "" for none.
    const std::string& getTarget() const { return letter_.item; }
    Amount getNum() const { return letter_.num; }
    /// When it arrived, as "2026-03-02 12:30".
    std::string getTime() const { return time_.get(); }
    MailState getState() const { return state_.get(); }

    void read();
    /// Pays the attachment and, for a VIP mail, that level's package; only ever once.
    void obtain();
    /// A stamina mail returns in its next window.
    void deleteMail() { save_.eraseUnder(key_); }

private:
    friend class Mailbox;

    /// Puts it into the mailbox as new.
    void arrive();

    DDbManager& db_;
    Save& save_;
    std::string key_;
    Letter letter_;
    Stored<MailState> state_;
    Stored<std::string> time_;
};

} // namespace tarnvale
