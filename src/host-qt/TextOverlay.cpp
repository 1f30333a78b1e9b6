#include "host-qt/TextOverlay.h"

#include "host-qt/QtDrawing.h"
#include "host-qt/TextEdit.h"
#include "host-qt/WipedQString.h"
#include "host/ViewLooks.h"
#include "platform/application/UIApplication.h"
#include "platform/text/WipedText.h"
#include "platform/views/UITextField.h"

#include <QPalette>
#include <limits>

namespace {
// A line edit without frame keeps this much space around its text margins.
constexpr int kLineEditOwnMargin = 2;

Qt::Alignment alignmentOf(NSTextAlignment a) {
    switch (a) {
    case NSTextAlignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case NSTextAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case NSTextAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

Qt::InputMethodHints hintsFor(const UITextField& field) {
    Qt::InputMethodHints hints;
    if (field.isSensitiveInput()) {
        // No memory and no predictions (Qt's dictionary lookup, its spell checking too); the
        // capitalisation stays the field's own.
        hints |= Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    }
    if (field.autocorrectionType() == UITextAutocorrectionType::No) {
        hints |= Qt::ImhNoPredictiveText;
    }
    if (field.autocapitalizationType() == UITextAutocapitalizationType::None) {
        hints |= Qt::ImhNoAutoUppercase;
    }
    if (field.keyboardType() == UIKeyboardType::NumberPad) {
        hints |= Qt::ImhDigitsOnly;
    }
    return hints;
}
} // namespace

TextOverlay::TextOverlay(QWidget& host, std::function<void()> afterEdit)
    : host_(host), afterEdit_(std::move(afterEdit)) {}

TextOverlay::~TextOverlay() {
    delete edit_.data();
}

QLineEdit& TextOverlay::lineEditForEditing() {
    if (edit_) {
        return *edit_;
    }
    // Made on first edit: a line edit starts the font machinery, which a launch need not wait for.
    edit_ = new OverlayLineEdit(&host_);
    edit_->hide();
    edit_->setFrame(false);
    // Qt's line edit keeps 32,767 characters by default and drops the rest of a paste without a
    // word; the field holds any length.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(edit_, &QLineEdit::textChanged, [this](const QString& text) {
        if (!updating_) {
            userEdited(text);
        }
    });
    QObject::connect(edit_, &QLineEdit::cursorPositionChanged, [this] { selectionMoved(); });
    QObject::connect(edit_, &QLineEdit::selectionChanged, [this] { selectionMoved(); });
    return *edit_;
}

void TextOverlay::sync() {
    auto field = UIApplication::sharedApplication()->keyboardField();
    if (!field) {
        detach();
        return;
    }
    if (field != field_.lock()) {
        attach(field);
    } else if (QString text = QString::fromStdString(field->text()); text != shown_) {
        // The app set the text itself.
        updating_ = true;
        clearText();
        shown_ = text;
        edit_->setText(shown_);
        edit_->setCursorPosition(static_cast<int>(field->selectedRange().location));
        updating_ = false;
    } else {
        letGo(text);
    }
    place(*field);
    if (!edit_->hasFocus()) {
        edit_->setFocus(Qt::OtherFocusReason);
    }
}

void TextOverlay::attach(const std::shared_ptr<UITextField>& field) {
    lineEditForEditing();
    forgetKeptText();
    updating_ = true;
    clearText();
    field_ = field;
    edit_->setKeepsTextInside(field->isSensitiveInput());
    shown_ = QString::fromStdString(field->text());
    edit_->setText(shown_);
    const NSRange selection = field->selectedRange();
    edit_->setSelection(static_cast<int>(selection.location), static_cast<int>(selection.length));
    if (selection.length == 0) {
        edit_->setCursorPosition(static_cast<int>(selection.location));
    }
    edit_->setPlaceholderText(QString::fromStdString(field->placeholder().value_or("")));
    edit_->setAlignment(alignmentOf(field->textAlignment()));
    edit_->setEchoMode(field->isSecureTextEntry() ? QLineEdit::Password : QLineEdit::Normal);
    edit_->setInputMethodHints(hintsFor(*field));
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, toQColor(field->textColor()));
    palette.setColor(QPalette::PlaceholderText, toQColor(placeholderColor()));
    edit_->setPalette(palette);
    placedScale_ = 0;
    updating_ = false;
    edit_->show();
    host_.update();
}

void TextOverlay::detach() {
    if (!edit_ || (field_.expired() && !edit_->isVisible())) {
        return;
    }
    forgetKeptText();
    const bool hadFocus = edit_->hasFocus();
    edit_->hide();
    updating_ = true;
    clearText();
    updating_ = false;
    field_.reset();
    if (hadFocus) {
        host_.setFocus(Qt::OtherFocusReason);
    }
    host_.update();
}

void TextOverlay::forgetKeptText() {
    if (edit_->keepsTextInside()) {
        // However a part of it got there, it does not outlive the field's editing.
        OverlayLineEdit::forget(shown_, QClipboard::Clipboard);
        OverlayLineEdit::forget(shown_, QClipboard::Selection);
    }
}

void TextOverlay::clearText() {
    if (edit_->keepsTextInside()) {
        edit_->wipe(historySteps_);
        wipeShared(shown_);
    } else {
        shown_.clear();
        edit_->clear();
    }
    // The line edit's undo history starts again at its first step.
    historySteps_ = 0;
}

void TextOverlay::letGo(QString& copy, const QString& live) const {
    if (edit_->keepsTextInside() && copy.constData() != live.constData()) {
        wipeShared(copy);
    }
}

void TextOverlay::place(const UITextField& field) {
    const CGRect r = field.convertRectToView(field.bounds(), nullptr);
    const QRect geometry =
        phone_.mapRect(QRectF(r.minX(), r.minY(), r.width(), r.height())).toRect();
    if (edit_->geometry() != geometry) {
        edit_->setGeometry(geometry);
    }
    const double scale = phone_.m11();
    if (scale == placedScale_) {
        return;
    }
    placedScale_ = scale;
    edit_->setFont(systemFont(field.fontSize() * scale));
    const QRectF text = toQRectF(textFieldTextRect(field));
    edit_->setTextMargins(
        static_cast<int>(text.left() * scale) - kLineEditOwnMargin, 0,
        static_cast<int>((field.bounds().width() - text.right()) * scale) - kLineEditOwnMargin, 0);
}

void TextOverlay::userEdited(const QString& text) {
    auto field = field_.lock();
    if (!field) {
        return;
    }
    TextEdit change = textEditBetween(shown_, text, edit_->cursorPosition());
    // Qt's undo history keeps a step for each unit typed or removed, and one between edits.
    historySteps_ += change.range.length + change.replacement.size() + 2;
    std::string typed = typedText(change.replacement);
    const WipedOnExit typedWiped(typed);
    letGo(change.replacement, text);
    const bool applied = field->replaceRange(change.range, typed);
    QString now = QString::fromStdString(field->text());
    letGo(shown_, text);
    if (!applied || now != text) {
        // Refused (or changed by the app): the line edit shows what the field holds.
        updating_ = true;
        QString attempted = edit_->text();
        letGo(attempted);
        edit_->setText(now);
        const long cursor =
            applied ? field->selectedRange().location : change.range.location + change.range.length;
        edit_->setCursorPosition(static_cast<int>(std::min<long>(cursor, now.size())));
        updating_ = false;
    }
    shown_ = now;
    afterEdit_();
}

void TextOverlay::selectionMoved() {
    auto field = field_.lock();
    if (!field || updating_) {
        return;
    }
    const NSRange shown = edit_->hasSelectedText()
                              ? NSRange{edit_->selectionStart(), edit_->selectionLength()}
                              : NSRange{edit_->cursorPosition(), 0};
    field->setSelectedRange(shown);
    const NSRange kept = field->selectedRange();
    const QString text = edit_->text();
    const auto splitsPair = [&](long at) {
        return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() &&
               text.at(at).isLowSurrogate();
    };
    if (kept == shown ||
        !(splitsPair(shown.location) || splitsPair(shown.location + shown.length))) {
        return;
    }
    // The line edit stopped inside an emoji's surrogate pair; the field widened the range to
    // whole characters, and the line edit follows, so the next key cannot split the pair.
    updating_ = true;
    const bool caretAtStart = edit_->hasSelectedText() && edit_->cursorPosition() == shown.location;
    if (kept.length == 0) {
        edit_->setCursorPosition(static_cast<int>(kept.location));
    } else if (caretAtStart) {
        edit_->setSelection(static_cast<int>(kept.location + kept.length),
                            -static_cast<int>(kept.length));
    } else {
        edit_->setSelection(static_cast<int>(kept.location), static_cast<int>(kept.length));
    }
    updating_ = false;
}
