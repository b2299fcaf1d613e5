#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// The mailbox: the mails of the save, from which the player opens, claims and deletes them.
class MailLayer : public LayerObj {
public:
    /// Brings the stamina mails in or out by the time of day.
    MailLayer();

    void updateValue() override;

protected:
    void onCreate() override;

private:
    void initializeMailList();

    Handle<Node> panel_;
    Handle<ListView> list_;
};

} // namespace tarnvale
