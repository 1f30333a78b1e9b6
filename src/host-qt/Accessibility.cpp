#include "host-qt/Accessibility.h"

#include "host-qt/PhoneWindow.h"
#include "platform/application/UIApplication.h"
#include "platform/views/UIControl.h"
#include "platform/views/UITableViewCell.h"
#include "platform/views/UITextField.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <map>

namespace {
QAccessible::Role roleForKind(const std::string& kind) {
    static const std::map<std::string, QAccessible::Role, std::less<>> roles{
        {"label", QAccessible::StaticText},
        {"button", QAccessible::Button},
        {"barButton", QAccessible::Button},
        {"tab", QAccessible::PageTab},
        {"tabBar", QAccessible::PageTabList},
        {"image", QAccessible::Graphic},
        {"textField", QAccessible::EditableText},
        {"slider", QAccessible::Slider},
        {"table", QAccessible::List},
        {"cell", QAccessible::ListItem},
        {"navigationBar", QAccessible::ToolBar},
        {"alert", QAccessible::AlertMessage},
        {"window", QAccessible::Window},
        {"datePicker", QAccessible::SpinBox},
    };
    auto it = roles.find(kind);
    return it != roles.end() ? it->second : QAccessible::Grouping;
}

bool shows(const UIView& view) {
    return !view.isHidden() && view.alpha() >= 0.01;
}

// Plain containers without a label say nothing; their children stand in their place.
bool exposed(const UIView& view) {
    const std::string kind = view.kind();
    return (kind != "view" && kind != "window" && kind != "scrollView") ||
           view.accessibilityLabel().has_value();
}

void collectExposed(const UIView& view, std::vector<std::shared_ptr<UIView>>& out) {
    for (const auto& sub : view.subviews()) {
        if (!shows(*sub)) {
            continue;
        }
        if (exposed(*sub)) {
            out.push_back(sub);
        } else {
            collectExposed(*sub, out);
        }
    }
}

std::vector<std::shared_ptr<UIView>> topLevelViews() {
    std::vector<std::shared_ptr<UIView>> out;
    for (const auto& window : UIApplication::sharedApplication()->windows()) {
        collectExposed(*window, out);
    }
    return out;
}

QAccessibleInterface* interfaceFor(PhoneWindow& window, const std::shared_ptr<UIView>& view);

template <class Children> int indexIn(const Children& children, const QAccessibleInterface* child);

class ViewAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    ViewAccessible(PhoneWindow& window, const std::shared_ptr<UIView>& view)
        : window_(&window), view_(view) {}

    const UIView* view() const { return view_.lock().get(); }

    bool isValid() const override {
        auto v = view_.lock();
        return window_ && v && v->window() && v->isVisibleInHierarchy();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override {
        auto v = view_.lock();
        if (!window_ || !v) {
            return nullptr;
        }
        for (UIView* up = v->superview(); up; up = up->superview()) {
            if (exposed(*up)) {
                return interfaceFor(*window_, up->sharedAs<UIView>());
            }
        }
        return QAccessible::queryAccessibleInterface(window_.data());
    }
    QAccessibleInterface* child(int index) const override {
        const auto children = childViews();
        if (index < 0 || index >= static_cast<int>(children.size()) || !window_) {
            return nullptr;
        }
        return interfaceFor(*window_, children[static_cast<std::size_t>(index)]);
    }
    int childCount() const override { return static_cast<int>(childViews().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return indexIn(childViews(), child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = childCount() - 1; i >= 0; --i) {
            if (auto* c = child(i); c && c->rect().contains(x, y)) {
                return c;
            }
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        auto v = view_.lock();
        if (!v) {
            return {};
        }
        switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(v->effectiveAccessibilityLabel().value_or(""));
        case QAccessible::Value:
            return QString::fromStdString(v->displayedText().value_or(""));
        case QAccessible::Description:
            return QString::fromStdString(v->kind());
        default:
            return {};
        }
    }
    // A screen reader may set a field's text: it goes through the field's delegate like typing.
    void setText(QAccessible::Text t, const QString& text) override {
        auto field = std::dynamic_pointer_cast<UITextField>(view_.lock());
        if (t != QAccessible::Value || !field || !window_) {
            return;
        }
        window_->deliver([&] {
            field->replaceRange({0, QString::fromStdString(field->text()).size()},
                                text.toStdString());
        });
    }

    QRect rect() const override {
        auto v = view_.lock();
        if (!v || !window_) {
            return {};
        }
        const CGRect r = v->convertRectToView(v->bounds(), nullptr);
        const QRect shown = window_->phoneTransform()
                                .mapRect(QRectF(r.minX(), r.minY(), r.width(), r.height()))
                                .toRect();
        return {window_->mapToGlobal(shown.topLeft()), shown.size()};
    }
    QAccessible::Role role() const override {
        auto v = view_.lock();
        return v ? roleForKind(v->kind()) : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        auto v = view_.lock();
        if (!v) {
            s.invalid = true;
            return s;
        }
        s.invisible = !v->isVisibleInHierarchy();
        if (auto* control = dynamic_cast<const UIControl*>(v.get())) {
            s.disabled = !control->isEnabled();
            s.selected = control->isSelected();
            s.pressed = control->isHighlighted();
        }
        if (auto* cell = dynamic_cast<const UITableViewCell*>(v.get())) {
            s.selectable = true;
            s.selected = cell->isSelected();
        }
        if (auto* field = dynamic_cast<const UITextField*>(v.get())) {
            s.editable = true;
            s.focusable = field->canBecomeFirstResponder();
            s.passwordEdit = field->isSecureTextEntry();
        }
        s.focused = v->isFirstResponder();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        auto v = view_.lock();
        if (!v || !(dynamic_cast<const UIControl*>(v.get()) ||
                    dynamic_cast<const UITableViewCell*>(v.get()))) {
            return {};
        }
        if (dynamic_cast<const UITextField*>(v.get())) {
            return {setFocusAction()};
        }
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        auto v = view_.lock();
        if (!v || !window_ || !actionNames().contains(name)) {
            return;
        }
        // The tap a person would make, through the same input path.
        const CGPoint c = v->convertPointToView({v->bounds().minX() + v->bounds().width() / 2,
                                                 v->bounds().minY() + v->bounds().height() / 2},
                                                nullptr);
        window_->deliver([c] {
            auto app = UIApplication::sharedApplication();
            app->touchDown(c);
            app->touchUp(c);
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    std::vector<std::shared_ptr<UIView>> childViews() const {
        std::vector<std::shared_ptr<UIView>> out;
        if (auto v = view_.lock()) {
            collectExposed(*v, out);
        }
        return out;
    }

    QPointer<PhoneWindow> window_;
    std::weak_ptr<UIView> view_;
};

// The window itself: its children are the exposed views of the platform's windows, and the
// live line edit while a field is being edited (a real widget, with its own caret and text).
class PhoneAccessible : public QAccessibleWidget {
  public:
    explicit PhoneAccessible(PhoneWindow* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override {
        return static_cast<int>(topLevelViews().size()) + (editing() ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        const auto views = topLevelViews();
        if (index >= 0 && index < static_cast<int>(views.size())) {
            return interfaceFor(phone(), views[static_cast<std::size_t>(index)]);
        }
        if (index == static_cast<int>(views.size()) && editing()) {
            return QAccessible::queryAccessibleInterface(phone().textOverlay().lineEdit());
        }
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto views = topLevelViews();
        if (editing() && child && child->object() == phone().textOverlay().lineEdit()) {
            return static_cast<int>(views.size());
        }
        return indexIn(views, child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = childCount() - 1; i >= 0; --i) {
            if (auto* c = child(i); c && c->rect().contains(x, y)) {
                return c;
            }
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Dishfolio") : QAccessibleWidget::text(t);
    }

  private:
    PhoneWindow& phone() const { return *static_cast<PhoneWindow*>(widget()); }
    bool editing() const { return phone().textOverlay().isShown(); }
};

// One interface per live view, kept while the view lives. Qt owns the interfaces; the ids
// are ours to hand out again and to delete when the view is gone.
std::map<const UIView*, QAccessible::Id>& registry() {
    static std::map<const UIView*, QAccessible::Id> ids;
    return ids;
}

QAccessibleInterface* interfaceFor(PhoneWindow& window, const std::shared_ptr<UIView>& view) {
    auto& ids = registry();
    if (auto it = ids.find(view.get()); it != ids.end()) {
        auto* known = dynamic_cast<ViewAccessible*>(QAccessible::accessibleInterface(it->second));
        if (known && known->view() == view.get() && known->window() == window.windowHandle()) {
            return known;
        }
        QAccessible::deleteAccessibleInterface(it->second);
        ids.erase(it);
    }
    auto* made = new ViewAccessible(window, view);
    ids[view.get()] = QAccessible::registerAccessibleInterface(made);
    return made;
}

template <class Children> int indexIn(const Children& children, const QAccessibleInterface* child) {
    const auto* wanted = dynamic_cast<const ViewAccessible*>(child);
    if (!wanted) {
        return -1;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == wanted->view()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<PhoneWindow*>(object)) {
        return new PhoneAccessible(window);
    }
    return nullptr;
}
} // namespace

void installAccessibility() {
    QAccessible::installFactory(factory);
}

void notifyAccessibilityChanged(PhoneWindow& window) {
    auto& ids = registry();
    for (auto it = ids.begin(); it != ids.end();) {
        auto* known = dynamic_cast<ViewAccessible*>(QAccessible::accessibleInterface(it->second));
        if (!known || !known->view()) {
            if (known) {
                QAccessible::deleteAccessibleInterface(it->second);
            }
            it = ids.erase(it);
        } else {
            ++it;
        }
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent event(&window, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}
