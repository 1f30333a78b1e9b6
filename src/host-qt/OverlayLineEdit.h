#pragma once

#include <QClipboard>
#include <QLineEdit>

// The line edit that lies over a text field. Return, Escape and Tab go on to the window, which
// hands them to the platform. Over a field that keeps its text inside (payment
// details) it copies and cuts nothing, offers no selection to other programs (X's primary
// selection) and opens no menu.
class OverlayLineEdit : public QLineEdit {
  public:
    explicit OverlayLineEdit(QWidget* parent) : QLineEdit(parent) {}

    void setKeepsTextInside(bool keeps);
    bool keepsTextInside() const { return keepsTextInside_; }
    // Empties the clipboard or the selection if it holds any part of `text`.
    static void forget(const QString& text, QClipboard::Mode mode);
    // Empties the line edit, its text and its layout's copy overwritten where they lie first,
    // and its undo history by `historySteps` steps of filler, which it then forgets too: Qt
    // frees them as they are.
    void wipe(qsizetype historySteps);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool keepsTextInside_ = false;
};
