#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/modes/TreasureRules.h"

namespace tarnvale {

/// A draw page: a single draw, a ten-draw and a free draw, paid with tickets or silver. The two pages differ only in
/// their rules and their look.
class TreasureDrawPage : public LayerObj {
public:
    void updateValue() override;

protected:
    struct Look {
        std::string_view layoutFile;
        std::string_view withTicket;     ///< The single draw's picture while a ticket is held...
        std::string_view without;        ///< ...and without one.
        std::string_view tenWithTickets; ///< The ten-draw's picture while ten tickets are held...
        std::string_view tenWithout;     ///< ...and with fewer, when silver pays for the rest.
        std::string_view ticketIcon;     ///< This draw's ticket, small, on the buttons' prices.
        PressScale buttonPress;
        bool opensGuide; ///< The result overlay lets the guide go on in the frame.
    };

    TreasureDrawPage(const TreasureRules& rules, const Table<RaffleRow>& pool, const Look& look);

    void onCreate() override;
    void onEnter() override;

    /// Shows whether the free draw may be used; each page has its own way.
    virtual void showFreeDraw(bool hasTicket, bool freeLeft) = 0;
    /// What the free draw's button hides the moment it is tapped.
    virtual void hideOnFreeDraw() = 0;

    Handle<Layout> layout_;
    Handle<Sprite> oneRaffle_;
    Handle<Node> firstRaffle_;
    Handle<Sprite> tenRaffle_;
    Handle<Label> raffleNum_;
    Handle<Node> raffleLight_;

private:
    /// Writes under a button what a tap on it takes: a free draw, tickets, silver, or tickets and silver.
    void showPrice(Sprite& button, std::int64_t tickets, const DrawCharge* charge) const;
    void oneRaffle();
    void tenRaffle();
    void firstRaffle();
    /// Charges, when the player agrees, and draws.
    void payAndDraw(const DrawCharge& charge, bool ten);
    void shortage(Amount shortfall);
    void showResultLayer(const Batch& batch);

    TreasureDraw draw_;
    Look look_;
};

/// The normal draw.
class TreasureLayer : public TreasureDrawPage {
public:
    TreasureLayer();

protected:
    void onEnter() override;
    void showFreeDraw(bool hasTicket, bool freeLeft) override;
    void hideOnFreeDraw() override;
};

/// The advanced draw, whose free draws are for VIPs.
class TreasureAdvLayer : public TreasureDrawPage {
public:
    TreasureAdvLayer();

protected:
    void showFreeDraw(bool hasTicket, bool freeLeft) override;
    void hideOnFreeDraw() override;
};

} // namespace tarnvale
