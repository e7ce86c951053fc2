#include "Gridmark.h"

#include "bot.h"
#include "common/accessible_board.h"
#include "common/announcer.h"
#include "common/caption_width.h"
#include "common/game_button.h"
#include "common/game_keys.h"
#include "common/look.h"
#include "common/random.h"
#include "common/start_menu.h"
#include "common/window.h"
#include "menu_config.h"
#include "perfect.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

using gridmark::Cell;
using gridmark::CELL_COUNT;

namespace look = common::look::gridmark;

namespace {

constexpr int CELL_SIZE = 200;
constexpr int GRID_ORIGINX = (common::W_WIDTH - CELL_SIZE * CELL_COUNT) / 2;
constexpr int GRID_ORIGINY = 100;
constexpr int PADDING = static_cast<int>(CELL_SIZE * 0.16);
constexpr int PEN_WIDTH = 20;

constexpr int BOT_REPLY_MS = 600;

// The keyboard cursor and the hint are outlines inside a cell, clear of the grid lines and of the
// ends of a cross; the hint sits inside the cursor so that both show when they share a cell.
constexpr int CURSOR_INSET = 16;
constexpr int HINT_INSET = 30;
constexpr int OUTLINE_WIDTH = 6;

const QRect RESET_BUTTON_RECT(338, 20, 150, 55);
const QRect RESULT_LABEL_RECT(362, 712, 300, 50);

// A cell's number, as on the number pad and its keys: 7 8 9 the top row.
int pad_number(Cell cell) {
    return (CELL_COUNT - 1 - cell.row) * CELL_COUNT + cell.col + 1;
}

// The cells in reading order, as a listener steps through them.
Cell cell_of_index(int index) {
    return {index / CELL_COUNT, index % CELL_COUNT};
}

QRect cell_rect(Cell cell) {
    return {GRID_ORIGINX + CELL_SIZE * cell.col, GRID_ORIGINY + CELL_SIZE * cell.row, CELL_SIZE, CELL_SIZE};
}

QString result_text(gridmark::Outcome outcome) {
    switch (outcome) {
    case gridmark::Outcome::CrossWins:
        return Gridmark::tr("X Wins!");
    case gridmark::Outcome::NoughtWins:
        return Gridmark::tr("O Wins!");
    case gridmark::Outcome::Draw:
        return Gridmark::tr("It's a Draw!");
    case gridmark::Outcome::Playing:
        break;
    }
    return {};
}

QPen mark_pen(const QColor& colour) {
    return QPen(colour, PEN_WIDTH, Qt::SolidLine, Qt::RoundCap);
}

} // namespace

Gridmark::Gridmark(QWidget* parent) : common::GameWindow(QStringLiteral("Gridmark"), Backdrop::Dark, parent) {
    setMouseTracking(true);

    reset_button_ = common::make_game_button(this, tr("Restart"), RESET_BUTTON_RECT,
                                             common::look::flat_button_style(look::RESTART_BUTTON));
    connect(reset_button_, &QPushButton::clicked, this, &Gridmark::reset_game);
    reset_button_->setAccessibleDescription(tr("Start a new game at the same level"));
    // Room for either caption it shows; a longer one widens it leftward, so that the gap to the Menu
    // button stays.
    common::grow_to_caption(reset_button_, 0, {tr("Restart"), tr("Play Again")}, common::Grow::Leftward);

    menu_ = new common::StartMenu(this, gridmark::MENU, [this] { return static_cast<int>(level_); });
    connect(menu_, &common::StartMenu::reset_requested, this, &Gridmark::reset_game);
    connect(menu_, &common::StartMenu::level_chosen, this,
            [this](int value) { level_ = static_cast<gridmark::Level>(value); });

    result_label_ = new QLabel(this);
    result_label_->setGeometry(RESULT_LABEL_RECT);
    result_label_->setAlignment(Qt::AlignCenter);
    result_label_->setStyleSheet(common::look::RESULT_STYLE);
    // A longer result widens the line on both sides, so that it stays centred under the grid.
    common::grow_to_caption(result_label_, 0,
                            {result_text(gridmark::Outcome::CrossWins),
                             result_text(gridmark::Outcome::NoughtWins),
                             result_text(gridmark::Outcome::Draw)},
                            common::Grow::BothWays);

    // Last, so that the start menu lies above every other child.
    attach_start_menu(menu_);

    set_up_keys(tr("Gridmark keys"),
                {{tr("1 to 9"), tr("place a mark in the cell where the number pad has it")},
                 {tr("Arrows"), tr("move the outline over the grid")},
                 {tr("Return Space"), tr("place a mark in the outlined cell")},
                 {tr("Ctrl+Z"), tr("take back your last move")},
                 {QStringLiteral("H"), tr("outline the best cell")}},
                // The list names the button as it reads.
                tr("new game (%1 / %2)").arg(tr("Restart"), tr("Play Again")), reset_button_,
                [this] { undo_move(); });
    set_keeping({[this] { return kept_text(); },
                 common::taking_up(gridmark::read_kept, [this](const gridmark::KeptGame& kept) {
                     // At its own level; the start menu, if it shows, goes as after "Play".
                     level_ = kept.level;
                     start_from(kept.game);
                 })});

    expose_board(tr("Grid"),
                 {[] { return CELL_COUNT * CELL_COUNT; },
                  [this](int index) { return cell_name(cell_of_index(index)); },
                  [](int index) { return cell_rect(cell_of_index(index)); }, [this] { return describe(); }});
    show();
}

QString Gridmark::cell_name(Cell cell) const {
    switch (game_.at(cell)) {
    case gridmark::CROSS:
        return tr("cell %1, cross").arg(pad_number(cell));
    case gridmark::NOUGHT:
        return tr("cell %1, nought").arg(pad_number(cell));
    default:
        return tr("cell %1, empty").arg(pad_number(cell));
    }
}

QString Gridmark::describe() const {
    QStringList crosses;
    QStringList noughts;
    for (int index = 0; index < CELL_COUNT * CELL_COUNT; ++index) {
        const Cell cell = cell_of_index(index);
        if (game_.at(cell) == gridmark::CROSS)
            crosses << QString::number(pad_number(cell));
        else if (game_.at(cell) == gridmark::NOUGHT)
            noughts << QString::number(pad_number(cell));
    }
    const auto cells = [](const QStringList& numbers) {
        return numbers.isEmpty() ? tr("none") : numbers.join(QStringLiteral(", "));
    };
    const QString state = game_.is_over()                   ? result_text(game_.outcome())
                          : game_.turn() == gridmark::CROSS ? tr("X to play.")
                                                            : tr("O to play.");
    return tr("X on %1; O on %2. %3").arg(cells(crosses), cells(noughts), state);
}

QString Gridmark::last_mark_words() const {
    const Cell cell = game_.moves().back();
    QString said = game_.at(cell) == gridmark::CROSS ? tr("X in cell %1").arg(pad_number(cell))
                                                     : tr("O in cell %1").arg(pad_number(cell));
    if (game_.is_over())
        said += QStringLiteral(". ") + result_text(game_.outcome());
    return said;
}

std::optional<Cell> Gridmark::cell_at(QPointF pos) {
    const Cell cell{common::floor_div(static_cast<int>(std::floor(pos.y())) - GRID_ORIGINY, CELL_SIZE),
                    common::floor_div(static_cast<int>(std::floor(pos.x())) - GRID_ORIGINX, CELL_SIZE)};
    if (!gridmark::Board::on_board(cell))
        return std::nullopt;
    return cell;
}

void Gridmark::start_from(const gridmark::Game& game) {
    // Replies on their way answer the game being left: the new game's first comes after its own
    // full delay.
    replies_.invalidate_all();
    game_ = game;
    // A new game looks as it always has until an arrow is pressed again.
    key_cursor_.reset();
    hint_.reset();
    changed();
    if (game_.bot_to_move(level_))
        start_bot_reply();
}

void Gridmark::reset_game() {
    start_from(gridmark::Game());
}

std::optional<std::string> Gridmark::kept_text() const {
    // A game not begun or already over leaves an older one kept.
    if (!game_.under_way())
        return std::nullopt;
    return gridmark::kept_text(game_, level_);
}

void Gridmark::show_note(const QString& note) {
    // Wider than a result, the line grows on both sides and stays centred under the grid.
    common::grow_to_caption(result_label_, 0, {note}, common::Grow::BothWays);
    result_label_->setText(note);
}

void Gridmark::show_state() {
    result_label_->setText(result_text(game_.outcome()));
    if (!game_.is_over()) {
        reset_button_->setText(tr("Restart"));
        return;
    }
    reset_button_->setText(tr("Play Again"));
    // What a player does next; a listener hears the button named as the result is spoken.
    reset_button_->setFocus();
}

void Gridmark::start_bot_reply() {
    replies_.take();
    QTimer::singleShot(BOT_REPLY_MS, this, &Gridmark::make_bot_move);
}

void Gridmark::make_bot_move() {
    // Replies come in the order they were asked for, so the ones an undo dropped come first.
    const auto reply = replies_.next();
    if (!reply || !replies_.current(*reply))
        return;
    const auto cell = gridmark::choose_cell(game_, level_, common::rng());
    if (!cell || game_.play(*cell) != gridmark::MoveResult::Placed)
        return;
    hint_.reset();
    changed(last_mark_words());
}

bool Gridmark::person_may_play() const {
    // A finished game takes no marks. O's marks belong to the bot in a computer level: between a
    // cross and the bot's nought a press would place O for it and the pending reply would find
    // nothing to do.
    return !game_.is_over() && !game_.bot_to_move(level_);
}

bool Gridmark::place_mark(Cell cell) {
    if (game_.play(cell) != gridmark::MoveResult::Placed)
        return false;
    hint_.reset();
    changed(last_mark_words());
    return true;
}

void Gridmark::say_refused(Cell cell) {
    // While the bot is to move its reply is what comes next: nothing to add.
    if (game_.is_over())
        announce(common::game_over_refusal());
    else if (game_.at(cell) != gridmark::EMPTY)
        announce(tr("Cell %1 is taken").arg(pad_number(cell)));
}

void Gridmark::mousePressEvent(QMouseEvent* event) {
    const auto cell = cell_at(event->position());
    if (!person_may_play()) {
        if (cell)
            say_refused(*cell);
        return;
    }
    if (cell && !place_mark(*cell))
        say_refused(*cell);

    // Every press in a computer level asks for a reply while a cell is empty, even one that placed
    // nothing or won the game: the reply looks at the game again when it comes.
    if (computer_level() && game_.board().has_empty_cell())
        start_bot_reply();
}

void Gridmark::place_by_key(Cell cell) {
    if (!person_may_play() || !place_mark(cell)) {
        say_refused(cell);
        return;
    }
    if (computer_level() && game_.board().has_empty_cell())
        start_bot_reply();
}

void Gridmark::move_cursor(int rows, int cols) {
    // The first arrow only brings the outline up, on the centre cell.
    if (!key_cursor_)
        key_cursor_ = Cell{1, 1};
    else
        key_cursor_ = Cell{std::clamp(key_cursor_->row + rows, 0, CELL_COUNT - 1),
                           std::clamp(key_cursor_->col + cols, 0, CELL_COUNT - 1)};
    update();
}

void Gridmark::undo_move() {
    if (game_.take_back(level_) == 0)
        return;
    // Every reply on its way answers a mark that is gone.
    replies_.invalidate_all();
    hint_.reset();
    changed(tr("Mark taken back. %1").arg(describe()));
}

void Gridmark::show_hint() {
    if (!person_may_play())
        return;
    hint_ = gridmark::perfect_cell(game_);
    update();
    if (hint_)
        announce(tr("Hint: cell %1").arg(pad_number(*hint_)));
}

bool Gridmark::key_pressed(QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Left:
        move_cursor(0, -1);
        return true;
    case Qt::Key_Right:
        move_cursor(0, 1);
        return true;
    case Qt::Key_Up:
        move_cursor(-1, 0);
        return true;
    case Qt::Key_Down:
        move_cursor(1, 0);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // After the end they press the focused button (Play Again), as on any button.
        if (game_.is_over())
            return false;
        if (key_cursor_)
            place_by_key(*key_cursor_);
        return true;
    case Qt::Key_H:
        show_hint();
        return true;
    default:
        break;
    }
    if (key.key() >= Qt::Key_1 && key.key() <= Qt::Key_9) {
        // As on the number pad: 7 8 9 the top row, 1 2 3 the bottom one.
        const int n = key.key() - Qt::Key_1;
        place_by_key({CELL_COUNT - 1 - n / CELL_COUNT, n % CELL_COUNT});
        return true;
    }
    return false;
}

void Gridmark::mouseMoveEvent(QMouseEvent* event) {
    const auto cell = cell_at(event->position());
    const bool playable = !game_.is_over() && cell && game_.at(*cell) == gridmark::EMPTY;
    setCursor(playable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Gridmark::paintEvent(QPaintEvent*) {
    QPainter painter(this);

    const QPen grid_pen(look::GRID_LINES, PEN_WIDTH, Qt::SolidLine, Qt::RoundCap);
    painter.setBrush(Qt::NoBrush);
    for (int r = 0; r < CELL_COUNT; ++r) {
        for (int c = 0; c < CELL_COUNT; ++c) {
            const int x = GRID_ORIGINX + CELL_SIZE * c;
            const int y = GRID_ORIGINY + CELL_SIZE * r;
            painter.setPen(grid_pen);
            painter.drawRect(x, y, CELL_SIZE, CELL_SIZE);

            const int value = game_.at({r, c});
            if (value == gridmark::EMPTY)
                continue;
            const QColor colour = game_.is_winning_square(r, c) ? look::WINNING_MARKS
                                  : value == gridmark::CROSS    ? look::CROSS
                                                                : look::NOUGHT;
            painter.setPen(mark_pen(colour));
            const int near = PADDING;
            const int far = CELL_SIZE - PADDING;
            if (value == gridmark::CROSS) {
                painter.drawLine(x + near, y + near, x + far, y + far);
                painter.drawLine(x + far, y + near, x + near, y + far);
            } else {
                painter.drawEllipse(x + near, y + near, far - near, far - near);
            }
        }
    }

    const auto outline = [&](Cell cell, const QColor& colour, Qt::PenStyle style, int inset) {
        painter.setPen(QPen(colour, OUTLINE_WIDTH, style, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRect(GRID_ORIGINX + CELL_SIZE * cell.col, GRID_ORIGINY + CELL_SIZE * cell.row,
                               CELL_SIZE, CELL_SIZE)
                             .adjusted(inset, inset, -inset, -inset));
    };
    if (key_cursor_)
        outline(*key_cursor_, look::CURSOR, Qt::SolidLine, CURSOR_INSET);
    if (hint_)
        outline(*hint_, look::HINT, Qt::DashLine, HINT_INSET);
}
