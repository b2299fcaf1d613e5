#pragma once

#include "native/db/MailData.h"

#include <map>

namespace tarnvale {

/// The two stamina mails and every mail sent to the player. A deleted mail's record lives on, since its row may still
/// hold it.
class Mailbox {
public:
    Mailbox(DDbManager& db, Save& save);

    /// Makes the records of the mails in the save.
    void load();
    /// The stamina mails, then the others from the newest; none that is withdrawn.
    std::vector<MailData*> list();
    MailData& send(Letter letter);
    void setState(StaminaMail mail, MailState state);

private:
    MailData& addRecord(std::int64_t serial, Letter letter);

    DDbManager& db_;
    Save& save_;
    std::map<std::int64_t, MailData> mails_; ///< By serial number; the stamina mails' are their ids.
};

} // namespace tarnvale
