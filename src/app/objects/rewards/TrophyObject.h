#pragma once

#include "app/common/LayerObj.h"
#include "native/db/TaskData.h"

namespace tarnvale {

/// The trophy page as its rows see it.
class TrophyHost {
public:
    /// Builds the list again from the start, once a claim has been paid.
    virtual void initializeCorpsList() = 0;

protected:
    ~TrophyHost() = default;
};

/// A trophy as a row. A claim sends a silver ingot to the resource bar, and pays when it arrives.
class TrophyObject : public Widget {
public:
    static constexpr Size kSize{480, 130};
    static constexpr Seconds kFlight = 0.8s;

    TrophyObject(CupTaskData& trophy, LayerObj& page, TrophyHost& host, bool guided);

    void claim(bool byBackground);

protected:
    void onCreate() override;

private:
    CupTaskData& trophy_;
    Handle<LayerObj> page_;
    TrophyHost& host_;
    bool guided_; ///< The guide points at this row.
    Handle<Layout> layout_;
    bool running_ = false;
};

} // namespace tarnvale
