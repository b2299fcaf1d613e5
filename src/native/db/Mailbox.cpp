/*
 * Keeps the mail records in a map by serial, while sent letters and the states live in the save
 * under keys such as mail.3.title. The constructor seats the two stamina mails from the tables,
 * load rebuilds sent mails from their entries, and send adds a new one. load has to run before
 * send, or a new mail could take a serial that a saved one already uses.
 */
#include "native/db/Mailbox.h"

#include "native/db/Serials.h"
#include "native/tables/Tables.h"

namespace tarnvale {
namespace {

constexpr std::string_view kSection = "mail.";

std::string keyOf(std::int64_t serial) {
    return fmt::format("{}{}.", kSection, serial);
}

/// Hands each field of `letter` to `visit`, with the name it is saved under.
void forEachField(Letter& letter, const auto& visit) {
    visit("title", letter.title);
    visit("sender", letter.sender);
    visit("content", letter.content);
    visit("trigger", letter.trigger);
    visit("item", letter.item);
    visit("num", letter.num);
}

} // namespace

Mailbox::Mailbox(DDbManager& db, Save& save) : db_(db), save_(save) {
    for (const StaminaMail mail : {StaminaMail::Noon, StaminaMail::Evening}) {
        const StaminaMailRow& row = Tables::current().staminaMails.row(int(mail));
        addRecord(int(mail), {.title = row.title, .content = row.content, .item = row.item, .num = row.num});
    }
}

MailData& Mailbox::addRecord(std::int64_t serial, Letter letter) { // NOLINT(performance-unnecessary-value-param): moved
    return mails_.try_emplace(serial, db_, save_, keyOf(serial), std::move(letter)).first->second;
}

void Mailbox::load() {
    for (const std::int64_t serial : serialsIn(save_, kSection)) {
        // The stamina mails save their state in the same section, so their serials turn up here
        // too; their letters come from the tables.
        if (mails_.contains(serial))
            continue;
        Letter letter;
        // A field without an entry keeps the default that Letter gives it.
        forEachField(letter,
                     [&](const char* name, auto& field) { field = Stored(save_, keyOf(serial) + name, field).get(); });
        addRecord(serial, std::move(letter));
    }
}

std::vector<MailData*> Mailbox::list() {
    std::vector<MailData*> mails;
    std::ptrdiff_t staminaMails = 0;
    for (auto& [serial, mail] : mails_) {
        if (mail.getState() == MailState::Withdrawn)
            continue;
        // Serials ascend, so inserting right behind the stamina mails turns the rest around: 1, 2,
        // 3, 4 come out as 1, 2, 4, 3.
        mails.insert(mails.begin() + staminaMails, &mail);
        if (serial <= int(StaminaMail::Evening))
            ++staminaMails;
    }
    return mails;
}

MailData& Mailbox::send(Letter letter) {
    // The constructor's two records keep the map from being empty, so the first mail sent gets 3.
    const std::int64_t serial = mails_.rbegin()->first + 1;
    // Has to come before addRecord, which moves the letter away.
    forEachField(letter,
                 [&](const char* name, const auto& field) { Stored(save_, keyOf(serial) + name, field).set(field); });
    MailData& mail = addRecord(serial, std::move(letter));
    mail.arrive();
    return mail;
}

void Mailbox::setState(StaminaMail mail, MailState state) {
    MailData& record = mails_.at(int(mail));
    // arrive stamps the time as well as the state.
    if (state == MailState::New)
        record.arrive();
    else
        record.state_.set(state);
}

} // namespace tarnvale
