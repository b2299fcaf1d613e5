// The reward centre's lists of rewards that are claimed once each: the recharge milestones, the level rewards and
// the chapter rewards.
#pragma once

#include "app/objects/rewards/Prizes.h"
#include "app/objects/rewards/RewardCentre.h"

namespace tarnvale {

/// A recharge milestone: yuan spent on silver packs.
struct EverytimeRewardRow {
    std::string_view image;
    int price;
    std::string_view name;
    std::vector<Prize> prizes;
};

struct LevelRewardRow {
    std::string image;
    int level;
    Amount silver;
    Amount ticket;
    std::string name;
};

struct ChaptersRewardRow {
    int chapters;
    std::string_view image;
    int levels; ///< The story level whose first difficulty ends the chapter.
    Amount silver;
    std::string_view text;
    std::string_view name;
};

const std::vector<EverytimeRewardRow>& EverytimeReward();
const std::vector<LevelRewardRow>& LevelReward();
const std::vector<ChaptersRewardRow>& ChaptersReward();

/// How each reward stands now.
ClaimState milestoneState(const EverytimeRewardRow& row);
ClaimState levelRewardState(const LevelRewardRow& row);
ClaimState chapterRewardState(const ChaptersRewardRow& row);

/// Pays a reward and marks it claimed, if it is claimable; returns whether it paid.
bool claimMilestone(const EverytimeRewardRow& row);
bool claimLevelReward(const LevelRewardRow& row);
bool claimChapterReward(const ChaptersRewardRow& row);

/// A row or card of such a list: its layout in a widget of a fixed size, and a claim button "lingqu" that follows
/// the reward's state. Every row of a page keeps the page's badge up to date.
class RewardRow : public Widget {
public:
    /// Shows the button by the row's state and the badge by the page's.
    void isShowInter();

protected:
    RewardRow(RewardCentre& centre, int page, Size size, std::string_view layoutFile);

    virtual ClaimState state() const = 0;
    virtual bool claim() = 0;
    /// Whether any reward of the row's page can be claimed.
    virtual bool anyClaimable() const = 0;
    /// Fills the layout from the row.
    virtual void dress(Layout& layout) = 0;

    void onCreate() override;

    RewardCentre& centre_;
    int page_;

private:
    std::string_view layoutFile_;
    Handle<Button> button_;
};

class EverytimeItemNode : public RewardRow {
public:
    static constexpr Size kSize{350, 420};

    EverytimeItemNode(RewardCentre& centre, const EverytimeRewardRow& row, int page)
        : RewardRow(centre, page, kSize, "resources/csb/EverytimeItemNode.csb"), row_(row) {}

protected:
    ClaimState state() const override { return milestoneState(row_); }
    bool claim() override { return claimMilestone(row_); }
    bool anyClaimable() const override;
    void dress(Layout& layout) override;

private:
    const EverytimeRewardRow& row_;
};

class LevelRewardItemNode : public RewardRow {
public:
    static constexpr Size kSize{705, 155};

    LevelRewardItemNode(RewardCentre& centre, const LevelRewardRow& row, int page)
        : RewardRow(centre, page, kSize, "resources/csb/LevelRewaredItemNode.csb"), row_(row) {}

protected:
    ClaimState state() const override { return levelRewardState(row_); }
    bool claim() override { return claimLevelReward(row_); }
    bool anyClaimable() const override;
    void dress(Layout& layout) override;

private:
    const LevelRewardRow& row_;
};

class ChaptersRewardItemNode : public RewardRow {
public:
    static constexpr Size kSize{705, 155};

    ChaptersRewardItemNode(RewardCentre& centre, const ChaptersRewardRow& row, int page)
        : RewardRow(centre, page, kSize, "resources/csb/ChaptersRewardItemNode.csb"), row_(row) {}

protected:
    ClaimState state() const override { return chapterRewardState(row_); }
    bool claim() override { return claimChapterReward(row_); }
    bool anyClaimable() const override;
    void dress(Layout& layout) override;

private:
    const ChaptersRewardRow& row_;
};

/// A page that lists the rows of one of the tables.
template <class Item, auto rows>
class RewardListNode : public RewardPage {
public:
    RewardListNode(RewardCentre& centre, int page, std::string_view layoutFile)
        : RewardPage(centre, page), layoutFile_(layoutFile) {}

    void redraw() override {
        for (const Handle<Node>& row : list_->items())
            if (const auto item = row.template as<Item>())
                item->isShowInter();
    }

protected:
    void onCreate() override {
        const auto layout = add<Layout>(layoutFile_);
        list_ = layout->template require<ListView>("bg/ListView");
        list_->clear();
        for (const auto& row : rows())
            list_->append(create<Item>(centre_, row, page_));
        onBuilt(*layout);
    }
    virtual void onBuilt(Layout&) {}

    Handle<ListView> list_;

private:
    std::string_view layoutFile_;
};

class EverytimeNode : public RewardListNode<EverytimeItemNode, EverytimeReward> {
public:
    EverytimeNode(RewardCentre& centre, int page) : RewardListNode(centre, page, "resources/csb/EverytimeNode.csb") {}

protected:
    void onBuilt(Layout& layout) override;
};

class LevelRewaredNode : public RewardListNode<LevelRewardItemNode, LevelReward> {
public:
    LevelRewaredNode(RewardCentre& centre, int page)
        : RewardListNode(centre, page, "resources/csb/LevelRewaredNode.csb") {}
};

class ChaptersRewardNode : public RewardListNode<ChaptersRewardItemNode, ChaptersReward> {
public:
    ChaptersRewardNode(RewardCentre& centre, int page)
        : RewardListNode(centre, page, "resources/csb/ChaptersRewardNode.csb") {}
};

} // namespace tarnvale
