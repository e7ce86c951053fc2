#include "chess/game_info.h"

#include "chess/game_text.h"
#include "chess/players_language.h"
#include "chess/spoken_text.h"
#include "common/accessible_board.h"
#include "common/look.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>

namespace chess {

namespace {
namespace look = common::look::chess;

constexpr int SCROLL_AREA_HEIGHT = 550;
// What the list gives up while the move box is open: below the list there is room for the box and
// two lines of a refusal, and a refusal in a wordy language needs more.
constexpr int MOVE_BOX_ROOM = 80;
} // namespace

ChessGameInfo::ChessGameInfo(QWidget* parent)
    : QWidget(parent), status_label_(new QLabel(status_line(Position()), this)),
      computer_label_(new QLabel(this)), history_label_(new QLabel(tr("Move History:"), this)),
      scroll_area_(new QScrollArea(this)), move_history_(new ChessMoveHistory),
      move_box_(new ChessMoveBox(this)) {
    QFont status_font = status_label_->font();
    status_font.setBold(true);
    status_font.setPointSize(look::STATUS_POINT_SIZE);
    status_label_->setFont(status_font);
    status_label_->setAlignment(Qt::AlignCenter);
    // A long status wraps inside the panel rather than widen it.
    status_label_->setWordWrap(true);
    status_label_->setStyleSheet(look::STATUS_STYLE);

    computer_label_->setAlignment(Qt::AlignCenter);
    computer_label_->setWordWrap(true);
    computer_label_->setStyleSheet(look::COMPUTER_STYLE);
    computer_label_->hide();

    history_label_->setFont(QFont(common::look::ARIAL, look::HISTORY_HEADING_POINT_SIZE, QFont::Bold));
    history_label_->setStyleSheet(look::HISTORY_HEADING_STYLE);

    auto* container = new QWidget;
    auto* container_layout = new QVBoxLayout(container);
    container_layout->setContentsMargins(0, 0, 0, 0);
    container_layout->addWidget(move_history_);

    // The list is read move by move: a node of its own whose items are the moves in words, where
    // the label holds them all in one text.
    common::expose_board(container, tr("Move History"),
                         {[this] { return static_cast<int>(spoken_moves_.size()); },
                          [this](int index) { return spoken_moves_.value(index); },
                          [this](int) { return move_history_->geometry(); },
                          [this] { return spoken_moves_.join(QStringLiteral("; ")); }});
    // The containers are named, so that a screen reader's review meets no blank.
    container->setAccessibleName(tr("Move History"));
    move_history_->setAccessibleName(tr("Move History"));
    scroll_area_->setAccessibleName(tr("Move History"));
    scroll_area_->viewport()->setAccessibleName(tr("Move History"));
    scroll_area_->verticalScrollBar()->setAccessibleName(tr("Scroll the move history"));
    scroll_area_->horizontalScrollBar()->setAccessibleName(tr("Scroll the move history"));
    setAccessibleName(tr("Status and moves"));

    scroll_area_->setWidgetResizable(true);
    scroll_area_->setFixedHeight(SCROLL_AREA_HEIGHT);
    scroll_area_->setStyleSheet(look::MOVE_LIST_SCROLL_STYLE);
    scroll_area_->setWidget(container);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_label_);
    layout->addWidget(computer_label_);
    layout->addWidget(history_label_);
    layout->addWidget(scroll_area_);
    // Below the list, where the stretch makes room for it: opening it moves nothing above.
    layout->addWidget(move_box_);
    layout->addStretch();
    connect(move_box_, &ChessMoveBox::move_entered, this, &ChessGameInfo::move_typed);
    connect(move_box_, &ChessMoveBox::shown_changed, this, [this](bool shown) {
        QScrollBar* bar = scroll_area_->verticalScrollBar();
        const bool at_end = bar->value() == bar->maximum();
        scroll_area_->setFixedHeight(shown ? SCROLL_AREA_HEIGHT - MOVE_BOX_ROOM : SCROLL_AREA_HEIGHT);
        // The newest move stays in sight.
        if (at_end) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            bar->setValue(bar->maximum());
        }
    });
}

QString ChessGameInfo::status_line(const Position& position) {
    return QString::fromStdString(status_text(position, in_players_language));
}

QString ChessGameInfo::claimed_draw_line(DrawClaim claim) {
    return claim == DrawClaim::Repetition ? tr("Draw by Repetition") : tr("Draw by Fifty-Move Rule");
}

void ChessGameInfo::show_game(const Position& position, ListScroll scroll, const PanelView& view) {
    show_moves(position);
    move_history_->mark(view.marked_move);
    if (view.marked_move) {
        // The line of the move marked comes into view.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect line = move_history_->line_rect(*view.marked_move);
        scroll_area_->ensureVisible(0, move_history_->y() + line.center().y(), 0, line.height());
    }
    if (scroll == ListScroll::ToEnd) {
        // The scroll bar learns the list's new height only when the pending layout requests are
        // handled; without this the newest line would stay one step below the view.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QScrollBar* bar = scroll_area_->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
    status_phrases_ = QStringList{view.status ? *view.status : status_line(position)} + view.notes;
    computer_phrases_.clear();
    if (const auto& computer = view.computer) {
        computer_phrases_ << (computer->side == Color::White ? tr("Computer plays White")
                                                             : tr("Computer plays Black"))
                          << tr("(strength %1 of %2)").arg(computer->strength).arg(computer->strongest);
    }
    computer_label_->setVisible(!computer_phrases_.isEmpty());
    show_phrases();
}

namespace {
// The phrases joined into lines as wide as `label` has room for: each line takes the phrases
// that fit on it whole, so that "(viewing move 3)" is not torn in two. A phrase wider than the
// line on its own is left to the label's word wrap.
QString fitted_lines(const QLabel& label, const QStringList& phrases) {
    label.ensurePolished(); // the style sheet's font, which the label is drawn in
    const int room = label.contentsRect().width();
    const QFontMetrics metrics = label.fontMetrics();
    QStringList lines;
    for (const QString& given : phrases) {
        const QString phrase = given.trimmed();
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + ' ' + phrase) <= room)
            lines.back() += ' ' + phrase;
        else
            lines << phrase;
    }
    return lines.join('\n');
}
} // namespace

void ChessGameInfo::show_phrases() {
    status_label_->setText(fitted_lines(*status_label_, status_phrases_));
    computer_label_->setText(fitted_lines(*computer_label_, computer_phrases_));
}

void ChessGameInfo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The labels have their new widths by now: the layout placed them first.
    show_phrases();
}

void ChessGameInfo::show_moves(const Position& position) {
    QStringList written;
    const std::size_t kept = move_history_->show_moves(position, [&](const Position& before,
                                                                     const Move& move) {
        written << QStringLiteral("%1. %2").arg(before.fullmove_number()).arg(SpokenText::move(before, move));
    });
    if (kept == static_cast<std::size_t>(spoken_moves_.size()) && written.isEmpty())
        return;
    spoken_moves_.resize(static_cast<qsizetype>(kept));
    spoken_moves_ += written;
    // A screen reader that holds the list from before reads the new one.
    common::board_changed(scroll_area_->widget());
}

void ChessGameInfo::set_status_lines(int lines) {
    if (lines == status_lines_)
        return;
    status_lines_ = lines;
    status_label_->setMinimumHeight(0);
    if (lines > 1) {
        // The height of one line, as it always was, and room for the others.
        status_label_->setWordWrap(false);
        status_label_->setMinimumHeight(status_label_->sizeHint().height() +
                                        (lines - 1) * status_label_->fontMetrics().lineSpacing());
        status_label_->setWordWrap(true);
    }
}

} // namespace chess
