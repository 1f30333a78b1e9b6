#pragma once

#include "host/ViewClasses.h"

#include <concepts>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

struct PaintContext;

// How views of one class draw themselves, in their own coordinates: `content` under the
// subviews, `overlay` above them; a look that draws its own background says so.
template <class View> struct LookOf {
    void (*content)(PaintContext&, View&) = nullptr;
    void (*overlay)(PaintContext&, View&) = nullptr;
    bool ownBackground = false;
};

// A look as the painter uses it, for a view it was registered for.
class Look {
  public:
    explicit Look(bool ownBackground) : ownBackground(ownBackground) {}
    virtual ~Look() = default;
    virtual void content(PaintContext& ctx, UIView& view) const = 0;
    virtual void overlay(PaintContext& ctx, UIView& view) const = 0;

    const bool ownBackground;
};

// The looks by view class. A view draws with the look registered for its class or, when its
// class has none (an app's own cell), for its nearest base class that has one; a plain view
// draws only its background colour.
class LookRegistry {
  public:
    LookRegistry();

    // Registers (or replaces) the look of one of the platform's view classes: its own, or one
    // of a base class it draws like.
    template <class View, class Drawn = View>
    requires std::derived_from<View, Drawn>
    void add(const LookOf<Drawn>& look) {
        static_assert(isListedIn<View>(PlatformViewClasses{}),
                      "looks are for the platform's view classes (host/ViewClasses.h)");
        insert({&typeid(View), depthIn<View>(PlatformViewClasses{}), &isInstance<View>,
                std::make_shared<Typed<Drawn>>(look)});
    }

    const Look& find(const UIView& view) const;
    // Whether the class has a look registered for itself rather than a base's.
    bool hasOwnLook(const std::type_info& viewClass) const;

  private:
    template <class View> class Typed;

    template <class View> static bool isInstance(const UIView& view) {
        if constexpr (std::is_same_v<View, UIView>) {
            return true;
        } else {
            return dynamic_cast<const View*>(&view) != nullptr;
        }
    }

    struct Entry {
        const std::type_info* viewClass;
        int depth;
        bool (*isInstance)(const UIView&);
        std::shared_ptr<const Look> look;
    };

    void insert(Entry entry);

    // The deepest classes first, so the first that a view is an instance of is its nearest.
    std::vector<Entry> entries_;
    // Each class the painter met, with the look it found (painting is on one thread).
    mutable std::unordered_map<const std::type_info*, const Look*> found_;
};

template <class View> class LookRegistry::Typed final : public Look {
  public:
    explicit Typed(const LookOf<View>& steps) : Look(steps.ownBackground), steps_(steps) {}

    void content(PaintContext& ctx, UIView& view) const override {
        if (steps_.content) {
            steps_.content(ctx, static_cast<View&>(view));
        }
    }
    void overlay(PaintContext& ctx, UIView& view) const override {
        if (steps_.overlay) {
            steps_.overlay(ctx, static_cast<View&>(view));
        }
    }

  private:
    LookOf<View> steps_;
};
