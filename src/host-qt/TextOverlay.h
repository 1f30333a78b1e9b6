#pragma once

#include "host-qt/OverlayLineEdit.h"

#include <QPointer>
#include <QTransform>
#include <functional>
#include <memory>

class UITextField;
class QWidget;

// While a platform text field is first responder, a real line edit lies over it, so cursor,
// selection, clipboard and input methods are Qt's own. Every edit goes to the field as a UTF-16
// range and its replacement, and the line edit is put back when the field refuses it. What a
// sensitive field holds never reaches the clipboard or the selection, and every copy of it the
// overlay and its line edit make is overwritten before it is let go.
class TextOverlay {
  public:
    // `afterEdit` runs after each edit, so the window can lay out and repaint. Return, Escape
    // and Tab go on to the host widget, whose keys reach the platform.
    TextOverlay(QWidget& host, std::function<void()> afterEdit);
    ~TextOverlay();
    TextOverlay(const TextOverlay&) = delete;
    TextOverlay& operator=(const TextOverlay&) = delete;

    // Follows the first responder: shows, moves or removes the line edit.
    void sync();
    // Where the phone's points lie in the host widget (a uniform scale and an offset); the line
    // edit is placed and sized through it at the next sync.
    void setPhoneTransform(const QTransform& transform) { phone_ = transform; }
    bool isShown() const { return field_.lock() != nullptr; }
    // Null until the first edit.
    QLineEdit* lineEdit() const { return edit_; }

  private:
    QLineEdit& lineEditForEditing();
    void attach(const std::shared_ptr<UITextField>& field);
    void detach();
    void forgetKeptText();
    // Empties the line edit; a sensitive field's text is wiped from it and from the overlay.
    void clearText();
    // Wipes a sensitive field's copy, unless it is the line edit's own text shared (`live`).
    void letGo(QString& copy, const QString& live = {}) const;
    void place(const UITextField& field);
    void userEdited(const QString& text);
    void selectionMoved();

    QWidget& host_;
    std::function<void()> afterEdit_;
    QTransform phone_;
    double placedScale_ = 0; // the scale the line edit's font and margins were set for
    QPointer<OverlayLineEdit> edit_;
    std::weak_ptr<UITextField> field_;
    // The field's text as the line edit last agreed with it.
    QString shown_;
    // Edits since the line edit was last emptied: as many steps as its undo history may hold.
    qsizetype historySteps_ = 0;
    bool updating_ = false;
};
