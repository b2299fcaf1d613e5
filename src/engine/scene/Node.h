#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Scheduler.h"
#include "engine/system/Color.h"
#include "engine/system/LiveCount.h"

#include <string>

namespace engine {

class Renderer;

inline constexpr Vec2 kAnchorCentre{0.5f, 0.5f};

/// Makes a node: constructs it, then runs its `onCreate`.
template <class T, class... Args>
std::unique_ptr<T> create(Args&&... args);

/// One thing in the scene: it has a place in its parent, children, actions, timers and touch listeners.
///
/// A parent owns its children; everything else holds a `Handle`. A removed node leaves the stage at once but is
/// destroyed at the end of the frame, so a handler may remove its own node and go on using it.
class Node : public Tracked {
public:
    /// Where and in what colour a node is drawn, after all that its ancestors do to it.
    struct Placement {
        Transform transform;
        Color tint;
    };

    /// What a node shows, for tests and tools.
    struct Content {
        std::string picture;
        std::string text;
    };

    Node();
    virtual ~Node();

    /// How many nodes exist, on the stage or off it, including those removed but not yet destroyed.
    static std::size_t liveCount() { return LiveCount<Node>::now(); }

    // The tree.

    template <class T>
    Handle<T> addChild(std::unique_ptr<T> child) {
        Handle<T> handle = child.get();
        adopt(std::move(child));
        return handle;
    }
    template <class T>
    Handle<T> addChild(std::unique_ptr<T> child, int z) {
        child->setZ(z);
        return addChild(std::move(child));
    }
    /// Creates a node and adds it.
    template <class T, class... Args>
    Handle<T> add(Args&&... args) {
        return addChild(create<T>(std::forward<Args>(args)...));
    }
    /// Harmless on a node that has no parent.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order. The list is a copy, so the tree may be changed while it is walked.
    std::vector<Node*> children() const;
    std::size_t childCount() const { return children_.size(); }
    Handle<Node> childByName(std::string_view name) const;
    Handle<Node> childByTag(int tag) const;
    /// The nearest descendant of that name; "a/b" is the nearest "b" under the nearest "a". Empty when there is none.
    Handle<Node> find(std::string_view path) const;
    /// Like `find`, but throws `Error` when there is no such descendant or it is no `T`.
    template <class T = Node>
    Handle<T> require(std::string_view path) const {
        Handle<T> found = find(path).template as<T>();
        if (!found)
            refuse(path, typeid(T));
        return found;
    }
    /// The nearest ancestor that is a `T`, which may be an interface. Empty when there is none.
    template <class T>
    Handle<T> ancestor() const {
        for (Node* node = parent_; node; node = node->parent_)
            if (dynamic_cast<T*>(node))
                return Handle<Node>(node).template as<T>();
        return nullptr;
    }
    bool isWithin(const Node& other) const { return this == &other || (parent_ && parent_->isWithin(other)); }
    /// Whether the node is part of the running scene.
    bool isOnStage() const { return onStage_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Children of negative z are drawn under their parent; equal z keeps the order of adding.
    int z() const { return z_; }
    void setZ(int z);

    // Its place.

    /// Where the anchor lies in the parent.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    /// The point that the node is placed by, and scales and turns about, as a fraction of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return size_; }
    /// From then on the node keeps this size, whatever it shows.
    void setContentSize(Size size);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Degrees turned like a book's page about the vertical line through the anchor; at ±90 it is edge-on.
    float turn() const { return turn_; }
    void setTurn(float degrees) { turn_ = degrees; }

    /// The node's own rectangle in its own coordinates, which start at its bottom left corner.
    Rect localBounds() const { return {{}, size_}; }
    Rect boundsInParent() const { return transformToParent().bounds(localBounds()); }
    Rect boundsOnScreen() const { return transformToScreen().bounds(localBounds()); }
    Transform transformToParent() const;
    Transform transformToScreen() const;
    Vec2 toScreen(Vec2 local) const { return transformToScreen() * local; }
    Vec2 fromScreen(Vec2 screen) const;
    /// Where the anchor lies on the screen.
    Vec2 screenPosition() const { return toScreen(size_.at(anchor_)); }
    /// Whether a point of the screen lies in the node's rectangle, and in a part that no ancestor clips away.
    bool hits(Vec2 screen) const;

    // Its look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it is on the stage, and it and all its ancestors are visible.
    bool isShown() const { return onStage_ && visible_ && (!parent_ || parent_->isShown()); }
    /// From 0 to 255; it fades the children too.
    std::uint8_t opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_.a = toChannel(float(opacity)); }
    /// Multiplies the node's own colours, and its children's only after `setTintsChildren`.
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    void setTintsChildren(bool tints) { tintsChildren_ = tints; }
    /// Whether the node and its children are cut off at the node's rectangle.
    bool clips() const { return clips_; }
    void setClips(bool clips) { clips_ = clips; }

    /// Draws the node and its descendants.
    void render(Renderer& renderer, const Placement& parent) const;
    /// The name of the node's class, without its namespace.
    std::string className() const { return nameOf(typeid(*this)); }
    virtual Content content() const { return {}; }

    // Time. Actions and timers wait until the node is on the stage, and end when it leaves.

    Scheduled run(const Action& action) { return schedule(action, Performance::Kind::Action); }
    /// Timers go on.
    void stopAllActions();
    bool hasActions() const;
    Scheduled after(Seconds delay, std::function<void()> callback);
    /// An interval shorter than a frame fires as often as it is due.
    Scheduled every(Seconds interval, std::function<void()> callback);
    Scheduled everyFrame(std::function<void(Seconds elapsed)> callback);
    /// Holds the node's own actions and timers; its children's go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Touches.

    /// The listener lives as long as the node; of two on one node, the newer hears first.
    TouchListener& listen(TouchListener listener);
    bool listens() const { return firstListener_ < listeners_.size(); }
    /// The node's listeners are offered no more touches.
    void removeListeners() { firstListener_ = listeners_.size(); }
    /// Neither a deaf node nor its descendants hear any touch.
    void setDeaf(bool deaf) { deaf_ = deaf; }
    bool hearsTouches() const { return onStage_ && !deaf_ && (!parent_ || parent_->hearsTouches()); }

protected:
    /// For a base class that has work to do between the constructors and its subclasses' `onCreate`.
    virtual void prepare() {}
    /// The node is fully constructed, but has no parent yet.
    virtual void onCreate() {}
    /// The node has joined the running scene, and so have the children that it had.
    virtual void onEnter() {}
    /// The node has left the running scene, and so have its children. It still has its parent.
    virtual void onExit() {}
    virtual void onResize() {}

    /// Draws the node itself.
    virtual void draw(Renderer&, const Placement&) const {}
    /// Draws the node between its children of negative and of other z.
    virtual void drawTree(Renderer& renderer, const Placement& own, const Placement& inherited) const;

    /// The size of what the node shows, which is its size unless it was given one.
    void setNaturalSize(Size size);
    /// Makes `position` that of the bottom left corner; the node still scales and turns about its anchor.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }

private:
    template <class T, class... Args>
    friend std::unique_ptr<T> create(Args&&...);
    friend class Director;
    friend class Scheduler;
    friend class TouchDispatcher;

    static std::string nameOf(const std::type_info& type);
    [[noreturn]] void refuse(std::string_view path, const std::type_info& wanted) const;

    void adopt(std::unique_ptr<Node> child);
    const std::vector<std::unique_ptr<Node>>& sortedChildren() const;
    void enterStage();
    void leaveStage();
    Scheduled schedule(const Action& action, Performance::Kind kind);
    void joinScheduler();

    // What every frame reads comes first, to share a cache line.
    std::vector<std::shared_ptr<Performance>> performances_;
    bool onStage_ = false;
    bool paused_ = false;
    bool scheduled_ = false;
    bool visible_ = true;
    float rotation_ = 0;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    Color color_;
    float turn_ = 0;

    bool entered_ = false;
    bool sizeGiven_ = false;
    bool placedByCorner_ = false;
    bool tintsChildren_ = false;
    bool clips_ = false;
    bool deaf_ = false;
    mutable bool childrenUnsorted_ = false;
    int z_ = 0;
    int tag_ = 0;
    std::uint64_t arrival_ = 0;
    std::uint64_t arrivals_ = 0;

    Node* parent_ = nullptr;
    mutable std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<TouchListener>> listeners_;
    std::size_t firstListener_ = 0; ///< Those before it are removed, but kept for whoever refers to them.
    std::string name_;
    [[no_unique_address]] LiveCount<Node> census_;
};

template <class T, class... Args>
std::unique_ptr<T> create(Args&&... args) {
    auto node = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).prepare();
    static_cast<Node&>(*node).onCreate();
    return node;
}

} // namespace engine
