#include "chess/move_box.h"

#include "common/look.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace chess {

namespace {
namespace look = common::look::chess;

// The longest move, "exd8=Q#", with room for spaces and a slip of the finger.
constexpr int MAX_TYPED = 16;
} // namespace

ChessMoveBox::ChessMoveBox(QWidget* parent)
    : QWidget(parent), line_(new QLineEdit(this)), reply_(new QLabel(this)) {
    auto* prompt = new QLabel(tr("Move:"), this);
    prompt->setStyleSheet(look::MOVE_BOX_PROMPT_STYLE);
    prompt->setBuddy(line_);

    line_->setMaxLength(MAX_TYPED);
    line_->setStyleSheet(look::MOVE_BOX_LINE_STYLE);
    line_->setPlaceholderText(tr("Nf3 or g1f3"));
    line_->setAccessibleName(tr("Move"));
    line_->setAccessibleDescription(tr("Type a move, such as Nf3, exd5, O-O, e8=N or g1f3. Return plays it, "
                                       "Escape clears it, and Escape again closes the box."));

    reply_->setStyleSheet(look::MOVE_BOX_REFUSAL_STYLE);
    reply_->setWordWrap(true);
    reply_->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(prompt);
    row->addWidget(line_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(reply_);

    connect(line_, &QLineEdit::returnPressed, this, [this] { emit move_entered(line_->text()); });
    // A refusal speaks of the text it was given; edited, the text is another.
    connect(line_, &QLineEdit::textEdited, this, [this] {
        reply_->clear();
        reply_->hide();
    });
    hide();
}

void ChessMoveBox::open() {
    if (!typing() && window()->focusWidget() != line_)
        focus_before_ = window()->focusWidget();
    const bool was_hidden = isHidden();
    show();
    line_->setFocus(Qt::ShortcutFocusReason);
    if (was_hidden)
        emit shown_changed(true);
}

bool ChessMoveBox::typing() const {
    return isVisible() && window()->focusWidget() == line_;
}

void ChessMoveBox::escape() {
    if (!line_->text().isEmpty() || !reply_->text().isEmpty()) {
        clear();
        return;
    }
    hide();
    emit shown_changed(false);
    // Back where the keys were: a button focused by the box's closing would take Space.
    if (focus_before_ && focus_before_->isVisible())
        focus_before_->setFocus(Qt::ShortcutFocusReason);
    else
        window()->setFocus(Qt::ShortcutFocusReason);
}

void ChessMoveBox::keyPressEvent(QKeyEvent* event) {
    // The line has no use for Escape and leaves it to the box.
    const auto modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        escape();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChessMoveBox::refuse(const QString& reason) {
    reply_->setText(reason);
    reply_->show();
}

void ChessMoveBox::clear() {
    line_->clear();
    reply_->clear();
    reply_->hide();
}

} // namespace chess
