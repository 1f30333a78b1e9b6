#include "host-qt/OverlayLineEdit.h"

#include "host-qt/WipedQString.h"

#include <QGuiApplication>
#include <QKeyEvent>

void OverlayLineEdit::setKeepsTextInside(bool keeps) {
    keepsTextInside_ = keeps;
    setContextMenuPolicy(keeps ? Qt::NoContextMenu : Qt::DefaultContextMenu);
    setDragEnabled(false);
}

void OverlayLineEdit::forget(const QString& text, QClipboard::Mode mode) {
    const QString held = QGuiApplication::clipboard()->text(mode);
    if (!held.isEmpty() && text.contains(held)) {
        QGuiApplication::clipboard()->clear(mode);
    }
}

void OverlayLineEdit::wipe(qsizetype historySteps) {
    // The text, and the copy its layout shows (made afresh at each change).
    QString held = text();
    wipeShared(held);
    QString shown = displayText();
    wipeShared(shown);
    // Setting a text empties the undo history but keeps its storage, which the filler's steps
    // then overwrite.
    setText(QString());
    insert(QString(historySteps, u' '));
    setText(QString());
}

// Qt's line edit hands a selection made with keys or the mouse to X's primary selection while
// it handles the event. Taking it back before the event loop runs again means no other program
// can read it: their requests are answered from that loop.
bool OverlayLineEdit::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (keepsTextInside_ && clipboard->supportsSelection() && clipboard->ownsSelection()) {
        forget(text(), QClipboard::Selection);
    }
    return handled;
}

void OverlayLineEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        event->ignore(); // the window hands them to the platform
        return;
    default:
        break;
    }
    if (keepsTextInside_ &&
        (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void OverlayLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The release is where Qt's line edit offers its selection, or pastes X's selection on a
    // middle click; without dragging out it does nothing else.
    if (!keepsTextInside_) {
        QLineEdit::mouseReleaseEvent(event);
    }
}
