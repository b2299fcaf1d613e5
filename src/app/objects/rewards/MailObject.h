#pragma once

#include "app/common/LayerObj.h"
#include "native/db/MailData.h"

namespace tarnvale {

/// A row of the mailbox. A tap opens the mail; a claimed mail swiped to the left shows its delete button.
class MailObject : public Widget {
public:
    static constexpr Size kSize{980, 100};

    /// `page` is the mailbox, which rebuilds its list after a delete.
    MailObject(LayerObj& page, MailData& mail, std::function<void()> deleted);

    /// The detail page has claimed the mail.
    void markClaimed();

protected:
    void onCreate() override;

private:
    void showDelete(bool shown);

    Handle<LayerObj> page_;
    MailData& mail_;
    std::function<void()> deleted_;
    Handle<Layout> layout_;
    Handle<Node> delete_;
    Vec2 deletePlace_;
    float startX_ = 0;
    bool tap_ = false;
    int moves_ = 0;
};

/// The page of one mail: what it says and what it brings, and the button that claims it.
class MailObjectLayer : public LayerObj {
public:
    MailObjectLayer(MailData& mail, MailObject& row) : mail_(mail), row_(&row) {}

protected:
    void onCreate() override;

private:
    void claim();

    MailData& mail_;
    Handle<MailObject> row_;
    Handle<Button> claim_;
};

} // namespace tarnvale
