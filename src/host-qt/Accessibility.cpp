#include "host-qt/Accessibility.h"

#include "host-qt/PhoneWindow.h"
#include "platform/accessibility/AccessibilityChanges.h"
#include "platform/accessibility/AccessibleTree.h"
#include "platform/application/UIApplication.h"
#include "platform/text/Utf16Range.h"
#include "platform/views/UIScrollView.h"
#include "platform/views/UISlider.h"
#include "platform/views/UITableViewCell.h"
#include "platform/views/UITextField.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <map>

namespace {
QAccessible::Role qtRole(AccessibilityRole role) {
    switch (role) {
    case AccessibilityRole::Group:
        return QAccessible::Grouping;
    case AccessibilityRole::Window:
        return QAccessible::Window;
    case AccessibilityRole::Text:
        return QAccessible::StaticText;
    case AccessibilityRole::Heading:
        return QAccessible::Heading;
    case AccessibilityRole::Button:
        return QAccessible::Button;
    case AccessibilityRole::Tab:
        return QAccessible::PageTab;
    case AccessibilityRole::TabList:
        return QAccessible::PageTabList;
    case AccessibilityRole::ToolBar:
        return QAccessible::ToolBar;
    case AccessibilityRole::Image:
        return QAccessible::Graphic;
    case AccessibilityRole::TextField:
        return QAccessible::EditableText;
    case AccessibilityRole::Slider:
        return QAccessible::Slider;
    case AccessibilityRole::DatePicker:
        return QAccessible::SpinBox;
    case AccessibilityRole::List:
        return QAccessible::List;
    case AccessibilityRole::Row:
        return QAccessible::ListItem;
    case AccessibilityRole::Alert:
        return QAccessible::AlertMessage;
    }
    return QAccessible::Grouping;
}

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

std::vector<std::shared_ptr<UIView>> topLevelViews() {
    std::vector<std::shared_ptr<UIView>> out;
    for (const auto& window : UIApplication::sharedApplication()->windows()) {
        if (isShownInHierarchy(*window)) {
            const auto elements = accessibleChildren(*window);
            out.insert(out.end(), elements.begin(), elements.end());
        }
    }
    return out;
}

QAccessibleInterface* interfaceFor(PhoneWindow& window, const std::shared_ptr<UIView>& view);

template <class Children> int indexIn(const Children& children, const QAccessibleInterface* child);

// One platform view as assistive technology sees it, read from the view's accessibility
// description. It lives as long as the view does, so a client holding it across a push or a
// tab switch still reads it (then as not showing).
class ViewAccessible : public QAccessibleInterface,
                       public QAccessibleActionInterface,
                       public QAccessibleValueInterface,
                       public QAccessibleTextInterface {
  public:
    ViewAccessible(PhoneWindow& window, const std::shared_ptr<UIView>& view)
        : window_(&window), view_(view) {}

    const UIView* view() const { return view_.lock().get(); }

    bool isValid() const override { return window_ && !view_.expired(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override {
        auto v = view_.lock();
        if (!window_ || !v) {
            return nullptr;
        }
        if (UIView* up = accessibleParent(*v)) {
            return interfaceFor(*window_, up->sharedAs<UIView>());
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
        const auto d = describeForAccessibility(*v);
        switch (t) {
        case QAccessible::Name:
            return qt(d.name);
        case QAccessible::Value:
            return qt(d.value.value_or(""));
        case QAccessible::Description:
            // Clients read a button's value nowhere else: the cart button says "In cart" here.
            if (d.hint) {
                return qt(*d.hint);
            }
            return d.role == AccessibilityRole::Button ? qt(d.value.value_or("")) : QString();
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
            field->replaceRange({0, utf16Length(field->text())}, text.toStdString());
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
        return v ? qtRole(describeForAccessibility(*v).role) : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        auto v = view_.lock();
        if (!v) {
            s.invalid = true;
            return s;
        }
        const auto d = describeForAccessibility(*v);
        s.invisible = !v->window() || !isShownInHierarchy(*v);
        s.offscreen = s.invisible || !onScreen(*v);
        s.disabled = d.states.disabled;
        s.selected = d.states.selected;
        s.checked = d.states.checked;
        s.checkable = d.states.checked;
        s.focused = d.states.focused;
        s.editable = d.states.editable;
        s.focusable = d.role == AccessibilityRole::TextField;
        s.selectable = d.role == AccessibilityRole::Row;
        s.passwordEdit = textField() && textField()->isSecureTextEntry();
        if (auto* control = dynamic_cast<const UIControl*>(v.get())) {
            s.pressed = control->isHighlighted();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface*>(this);
        case QAccessible::ValueInterface:
            return slider() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        case QAccessible::TextInterface:
            return textField() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        default:
            return nullptr;
        }
    }

    // Actions: a press is the tap a person would make, through the same input path; a list
    // that scrolls pages up and down, so its rows not yet made can be reached.
    QStringList actionNames() const override {
        auto v = view_.lock();
        if (scrollView()) {
            return {scrollUpAction(), scrollDownAction()};
        }
        if (!v || !(dynamic_cast<const UIControl*>(v.get()) ||
                    dynamic_cast<const UITableViewCell*>(v.get()))) {
            return {};
        }
        if (textField()) {
            return {setFocusAction()};
        }
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        auto v = view_.lock();
        if (!v || !window_ || !actionNames().contains(name)) {
            return;
        }
        if (auto scroll = std::dynamic_pointer_cast<UIScrollView>(v)) {
            const CGFloat page = scroll->bounds().height() * (name == scrollUpAction() ? -1 : 1);
            window_->deliver([&] {
                const CGPoint at = scroll->contentOffset();
                scroll->setContentOffset(
                    {at.x, std::clamp(at.y + page, scroll->minimumContentOffset().y,
                                      scroll->maximumContentOffset().y)});
            });
            return;
        }
        // A row scrolled away is scrolled into view first, as a person would.
        window_->deliver([&] { revealInScrollViews(*v); });
        const CGPoint c = v->convertPointToView(v->bounds().center(), nullptr);
        window_->deliver([c] {
            auto app = UIApplication::sharedApplication();
            app->touchDown(c);
            app->touchUp(c);
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Value: a slider moves as a person's drag would move it, its actions told of the change.
    QVariant currentValue() const override {
        auto* s = slider();
        return s ? QVariant(static_cast<double>(s->value())) : QVariant();
    }
    void setCurrentValue(const QVariant& value) override {
        auto s = std::dynamic_pointer_cast<UISlider>(view_.lock());
        bool ok = false;
        const double wanted = value.toDouble(&ok);
        if (!s || !window_ || !ok || !s->isEnabled()) {
            return;
        }
        window_->deliver([&] {
            const float before = s->value();
            s->setValue(static_cast<float>(
                std::clamp(wanted, double(s->minimumValue()), double(s->maximumValue()))));
            if (s->value() != before) {
                s->sendActionsForControlEvents(UIControlEventValueChanged);
            }
        });
    }
    QVariant maximumValue() const override {
        auto* s = slider();
        return s ? QVariant(static_cast<double>(s->maximumValue())) : QVariant();
    }
    QVariant minimumValue() const override {
        auto* s = slider();
        return s ? QVariant(static_cast<double>(s->minimumValue())) : QVariant();
    }
    QVariant minimumStepSize() const override { return 1.0; }

    // Text: the field's own text and caret, in UTF-16 units, while the field lives; a card
    // number too, since its owner must hear what they typed (events never carry it).
    void selection(int index, int* start, int* end) const override {
        *start = *end = cursorPosition();
        if (auto* f = textField(); f && index == 0 && f->selectedRange().length > 0) {
            *start = static_cast<int>(f->selectedRange().location);
            *end = *start + static_cast<int>(f->selectedRange().length);
        }
    }
    int selectionCount() const override {
        auto* f = textField();
        return f && f->selectedRange().length > 0 ? 1 : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    void setSelection(int, int start, int end) override {
        auto f = std::dynamic_pointer_cast<UITextField>(view_.lock());
        if (f && window_) {
            const int low = std::min(start, end);
            window_->deliver([&] { f->setSelectedRange({low, std::abs(end - start)}); });
        }
    }
    int cursorPosition() const override {
        auto* f = textField();
        return f ? static_cast<int>(f->selectedRange().location + f->selectedRange().length) : 0;
    }
    void setCursorPosition(int position) override { setSelection(0, position, position); }
    QString text(int startOffset, int endOffset) const override {
        const QString all = fieldText();
        const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        const int end = endOffset < 0 ? static_cast<int>(all.size())
                                      : std::clamp(endOffset, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(fieldText().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return cursorPosition(); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = std::max(offset, characterCount());
        return {};
    }

  private:
    std::vector<std::shared_ptr<UIView>> childViews() const {
        auto v = view_.lock();
        return v ? accessibleChildren(*v) : std::vector<std::shared_ptr<UIView>>{};
    }
    const UITextField* textField() const {
        return dynamic_cast<const UITextField*>(view_.lock().get());
    }
    const UISlider* slider() const { return dynamic_cast<const UISlider*>(view_.lock().get()); }
    const UIScrollView* scrollView() const {
        const auto* scroll = dynamic_cast<const UIScrollView*>(view_.lock().get());
        return scroll && scroll->isScrollEnabled() &&
                       scroll->maximumContentOffset().y > scroll->minimumContentOffset().y
                   ? scroll
                   : nullptr;
    }
    QString fieldText() const {
        auto* f = textField();
        return f ? qt(f->text()) : QString();
    }
    static bool onScreen(const UIView& view) {
        const CGRect r = view.convertRectToView(view.bounds(), nullptr);
        const CGSize screen = UIApplication::screenSize();
        return r.maxX() > 0 && r.maxY() > 0 && r.minX() < screen.width && r.minY() < screen.height;
    }

    QPointer<PhoneWindow> window_;
    std::weak_ptr<UIView> view_;
};

// The window itself: its children are the elements of the platform's windows. The line edit
// that lies over a field being edited is not one of them: the field's own object is the one
// element, with the text and caret.
class PhoneAccessible : public QAccessibleWidget {
  public:
    explicit PhoneAccessible(PhoneWindow* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(topLevelViews().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto views = topLevelViews();
        if (index < 0 || index >= static_cast<int>(views.size())) {
            return nullptr;
        }
        return interfaceFor(phone(), views[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return indexIn(topLevelViews(), child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = childCount() - 1; i >= 0; --i) {
            if (auto* c = child(i); c && c->rect().contains(x, y)) {
                return c;
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        auto focused = UIResponder::currentFirstResponder();
        auto view = std::dynamic_pointer_cast<UIView>(focused);
        return view && view->window() ? interfaceFor(phone(), view) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Dishfolio") : QAccessibleWidget::text(t);
    }

  private:
    PhoneWindow& phone() const { return *static_cast<PhoneWindow*>(widget()); }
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

// The line edit over a field is not an element: Qt's own events about it (its focus, and the
// text it inserts, which may be a card number) never reach assistive technology.
QPointer<QObject>& overlayLineEdit() {
    static QPointer<QObject> edit;
    return edit;
}

void filterUpdates(QAccessibleEvent* event) {
    if (overlayLineEdit() && event->object() == overlayLineEdit().data()) {
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterUpdates);
}

AccessibilityChangeTracker& tracker() {
    static AccessibilityChangeTracker changes;
    return changes;
}

void send(QAccessibleEvent&& event) {
    QAccessible::updateAccessibility(&event);
}

void announce(PhoneWindow& window, const AccessibilityChange& change) {
    using Kind = AccessibilityChange::Kind;
    if (!change.view) {
        send(QAccessibleEvent(&window, QAccessible::ObjectReorder));
        return;
    }
    QAccessibleInterface* iface = interfaceFor(window, change.view);
    switch (change.kind) {
    case Kind::Focus:
        send(QAccessibleEvent(iface, QAccessible::Focus));
        break;
    case Kind::NameChanged:
        send(QAccessibleEvent(iface, QAccessible::NameChanged));
        break;
    case Kind::ValueChanged:
        if (auto* slider = dynamic_cast<const UISlider*>(change.view.get())) {
            send(QAccessibleValueChangeEvent(iface, static_cast<double>(slider->value())));
        } else if (auto* field = dynamic_cast<const UITextField*>(change.view.get())) {
            // What is typed into a sensitive field is never put into an event: only the caret.
            if (field->isSensitiveInput()) {
                send(QAccessibleTextCursorEvent(iface, iface->textInterface()->cursorPosition()));
            } else {
                send(QAccessibleTextUpdateEvent(iface, 0, qt(change.before.value.value_or("")),
                                                qt(field->text())));
            }
        } else {
            send(QAccessibleEvent(iface, QAccessible::DescriptionChanged));
        }
        break;
    case Kind::SelectionChanged:
        send(QAccessibleEvent(iface, QAccessible::Selection));
        break;
    case Kind::StateChanged: {
        QAccessible::State changed;
        const auto& now = describeForAccessibility(*change.view).states;
        changed.checked = now.checked != change.before.states.checked;
        changed.disabled = now.disabled != change.before.states.disabled;
        send(QAccessibleStateChangeEvent(iface, changed));
        break;
    }
    case Kind::AlertShown:
        send(QAccessibleEvent(iface, QAccessible::ObjectShow));
        send(QAccessibleEvent(iface, QAccessible::Alert));
        break;
    case Kind::ChildrenChanged:
        send(QAccessibleEvent(iface, QAccessible::ObjectReorder));
        break;
    }
}
} // namespace

void installAccessibility() {
    QAccessible::installFactory(factory);
    QAccessible::installUpdateHandler(filterUpdates);
}

void notifyAccessibilityChanged(PhoneWindow& window) {
    overlayLineEdit() = window.textOverlay().lineEdit();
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
    if (!QAccessible::isActive()) {
        return;
    }
    for (const auto& change : tracker().update(*UIApplication::sharedApplication())) {
        announce(window, change);
    }
}
