#pragma once

#include "app/common/Ui.h"
#include "app/configs/Handbook.h"
#include "native/db/DDbManager.h"

namespace tarnvale {

/// The handbook page, as its entries see it.
class HandbookHost {
public:
    /// Shows a unit's words and name.
    virtual void refresh(std::string_view info, std::string_view name) = 0;
    /// Shows a unit's animated figure.
    virtual void createCorpsAnimation(const MonsterData& monster) = 0;

protected:
    ~HandbookHost() = default;
};

/// One unit of the handbook's grid: a grey picture once met, a coloured one in a gold frame once owned, nothing
/// while unknown. A tap shows it in the detail, whatever it is.
class HandbookObject : public Node {
public:
    static constexpr int kMovesOfATap = 10;

    HandbookObject(const HandbookCell& cell, HandbookHost& page, Illustrate state)
        : cell_(&cell), page_(&page), state_(state) {}

    /// The entry heads its column.
    void first();
    /// No entry hangs below this one.
    void bottom();

protected:
    void onCreate() override;

private:
    const HandbookCell* cell_;
    HandbookHost* page_;
    Illustrate state_;
    Handle<Layout> layout_;
};

} // namespace tarnvale
