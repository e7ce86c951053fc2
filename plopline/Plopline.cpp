#include "Plopline.h"

#include "computer.h"
#include "menu_config.h"

#include "common/accessible_board.h"
#include "common/announcer.h"
#include "common/caption_width.h"
#include "common/game_button.h"
#include "common/game_keys.h"
#include "common/look.h"
#include "common/random.h"
#include "common/start_menu.h"
#include "common/window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>

using common::W_HEIGHT;
using common::W_WIDTH;
using plopline::COLS;
using plopline::Outcome;
using plopline::RED;
using plopline::ROWS;
using plopline::YELLOW;

namespace look = common::look::plopline;

namespace {

constexpr int TILE_SIZE = 96;
constexpr int SPACING = 12;
constexpr int DISC_SIZE = TILE_SIZE - SPACING;
constexpr int DISC_INSET = SPACING / 2;

constexpr int ANIMATION_INTERVAL_MS = 50;
constexpr int REPLY_DELAY_MS = 500;

constexpr int HINT_PEN = 4;

const QRect RESULT_LABEL_RECT(312, 712, 400, 40);
// Where the result will show, as wide as the room between Menu and Restart allows: the two never
// show together, a hint being for a game still on.
const QRect HINT_LABEL_RECT(305, 712, 414, 40);
const QRect RESTART_BUTTON_RECT(W_WIDTH - 299, 706, 135, 50);

plopline::SolveLimits hint_budget() {
    plopline::SolveLimits budget;
    budget.max_time = plopline::HINT_TIME;
    return budget;
}

const QColor& disc_color(int player) {
    return player == RED ? look::RED_DISC : look::YELLOW_DISC;
}

QString result_text(Outcome outcome) {
    switch (outcome) {
    case Outcome::RedWins:
        return Plopline::tr("Red Player Wins!");
    case Outcome::YellowWins:
        return Plopline::tr("Yellow Player Wins!");
    case Outcome::Draw:
        return Plopline::tr("It's a Draw!");
    case Outcome::Playing:
        break;
    }
    return {};
}

QString hint_text(const plopline::PerfectHint& hint) {
    if (!hint.solved)
        return Plopline::tr("A guess (Master level)");
    switch (hint.winner) {
    case RED:
        return Plopline::tr("Red wins in %n", "with best play, in that many of red's discs",
                            hint.discs_to_win);
    case YELLOW:
        return Plopline::tr("Yellow wins in %n", "with best play, in that many of yellow's discs",
                            hint.discs_to_win);
    default:
        return Plopline::tr("Draw", "with best play from here");
    }
}

QString disc_name(int player) {
    return player == RED ? Plopline::tr("red disc") : Plopline::tr("yellow disc");
}

// The pixel column under the pointer. Positions come as fractions; a pointer a little left of a
// column's first pixel is not in it yet.
int pointer_x(const QMouseEvent* event) {
    return static_cast<int>(std::floor(event->position().x()));
}

} // namespace

struct Plopline::HintSolver {
    std::mutex mutex;
    // Made by the first hint, on the search's thread: its table is large.
    std::unique_ptr<plopline::Solver> solver;
};

Plopline::Plopline(QWidget* parent)
    : common::GameWindow(QStringLiteral("Plopline"), Backdrop::Dark, parent),
      offset_x_((W_WIDTH - TILE_SIZE * COLS) / 2), offset_y_((W_HEIGHT - TILE_SIZE * ROWS) / 2 + 10),
      hint_budget_(hint_budget()), hint_solver_(std::make_shared<HintSolver>()) {
    setMouseTracking(true);

    animation_timer_.setInterval(ANIMATION_INTERVAL_MS);
    connect(&animation_timer_, &QTimer::timeout, this, &Plopline::animate_piece);

    result_label_ = new QLabel(this);
    result_label_->setGeometry(RESULT_LABEL_RECT);
    result_label_->setAlignment(Qt::AlignCenter);
    result_label_->setStyleSheet(common::look::RESULT_STYLE);

    hint_label_ = new QLabel(this);
    hint_label_->setGeometry(HINT_LABEL_RECT);
    hint_label_->setAlignment(Qt::AlignCenter);
    hint_label_->setStyleSheet(look::HINT_STYLE);
    hint_label_->hide();

    menu_ = new common::StartMenu(this, plopline::MENU, [this] { return static_cast<int>(level_); });
    connect(menu_, &common::StartMenu::reset_requested, this, &Plopline::reset_game);
    connect(menu_, &common::StartMenu::level_chosen, this,
            [this](int value) { level_ = static_cast<plopline::Level>(value); });

    restart_button_ = common::make_game_button(this, tr("Restart"), RESTART_BUTTON_RECT, look::BUTTON_STYLE);
    connect(restart_button_, &QPushButton::clicked, this, &Plopline::reset_game);
    restart_button_->setAccessibleDescription(tr("Start a new game at the same level"));
    // A longer caption widens it as the menu's buttons widen, to the right: the line under the grid
    // keeps its whole width.
    common::grow_to_caption(restart_button_, 0);

    // Last, so that the start menu lies above every other child.
    attach_start_menu(menu_);

    set_up_keys(tr("Plopline keys"),
                {{tr("Left Right"), tr("move the disc above the grid")},
                 {tr("Down Return Space"), tr("drop it")},
                 {tr("1 to 7"), tr("drop into that column")},
                 {tr("Ctrl+Z"), tr("take back your last move")},
                 {QStringLiteral("H"), tr("outline the best column and say how the game ends")}},
                tr("new game (Restart)"), restart_button_, [this] { undo_move(); });
    set_keeping({[this] { return kept_text(); },
                 common::taking_up(plopline::read_kept, [this](const plopline::KeptGame& kept) {
                     // At its own level; the start menu, if it shows, goes as after "Play".
                     level_ = kept.level;
                     start_from(kept.game);
                 })});

    // The cells in reading order, top row first, as a listener steps through them.
    expose_board(tr("Grid"), {[] { return ROWS * COLS; },
                              [this](int index) { return cell_name(index / COLS, index % COLS); },
                              [this](int index) {
                                  return QRect(offset_x_ + TILE_SIZE * (index % COLS) + DISC_INSET,
                                               offset_y_ + TILE_SIZE * (index / COLS) + DISC_INSET, DISC_SIZE,
                                               DISC_SIZE);
                              },
                              [this] { return describe(); }});
    show();
}

QString Plopline::cell_name(int row, int col) const {
    const int cell = game_.board()[row][col];
    const QString what = cell == plopline::EMPTY ? tr("empty") : disc_name(cell);
    return tr("column %1, row %2, %3").arg(col + 1).arg(ROWS - row).arg(what);
}

QString Plopline::describe() const {
    QStringList columns;
    for (int col = 0; col < COLS; ++col) {
        QStringList discs;
        for (int row = ROWS - 1; row >= 0; --row)
            if (const int cell = game_.board()[row][col]; cell != plopline::EMPTY)
                discs << (cell == RED ? tr("red") : tr("yellow"));
        columns << tr("column %1: %2")
                       .arg(col + 1)
                       .arg(discs.isEmpty() ? tr("empty") : discs.join(QStringLiteral(", ")));
    }
    QString state = result_text(game_.outcome());
    if (!game_.is_over())
        state = game_.current_player() == RED ? tr("Red to play.") : tr("Yellow to play.");
    return columns.join(QStringLiteral("; ")) + QStringLiteral(". ") + state;
}

QString Plopline::landing_words(int row, int col) const {
    QString said =
        tr("%1 in column %2, row %3").arg(disc_name(game_.board()[row][col])).arg(col + 1).arg(ROWS - row);
    if (game_.is_over())
        said += QStringLiteral(". ") + result_text(game_.outcome());
    return said;
}

int Plopline::get_column_from_position(int x) const {
    const int right_edge = offset_x_ + TILE_SIZE * COLS;
    // The right edge itself still belongs to the last column.
    if (x == right_edge)
        return COLS - 1;
    const int col = common::floor_div(x - offset_x_, TILE_SIZE);
    return col >= 0 && col < COLS ? col : -1;
}

void Plopline::drop_piece(int col) {
    if (animating() || game_.is_over())
        return;
    const int row = game_.board().get_next_open_row(col);
    if (row < 0)
        return;
    animation_col_ = col;
    animation_target_row_ = row;
    animation_current_row_ = -1;
    animation_timer_.start();
    clear_hint();
    ask_for_reply();
}

std::optional<Plopline::FallingDisc> Plopline::falling_disc() const {
    if (!animating())
        return std::nullopt;
    return FallingDisc{animation_col_, animation_current_row_, animation_target_row_};
}

void Plopline::ask_for_reply() {
    // None is ever cancelled: each one looks at the game again when it comes.
    replies_.take();
    QTimer::singleShot(REPLY_DELAY_MS, this, &Plopline::handle_ai_turn);
}

void Plopline::handle_ai_turn() {
    const std::optional<common::Ticket> reply = replies_.next();
    // None on its way, or one that answers a move an undo took back.
    if (!reply || !replies_.current(*reply))
        return;
    // Due while its own disc still falls (a busy event loop): the computer moves at the landing.
    if (animating() && replies_.latest(*reply)) {
        reply_at_landing_ = reply;
        return;
    }
    ai_move();
}

void Plopline::animate_piece() {
    ++animation_current_row_;
    update();
    if (animation_current_row_ < animation_target_row_)
        return;

    // The disc has landed: only now does it enter the game.
    animation_timer_.stop();
    const plopline::PlayResult result = game_.play(animation_col_);
    selected_col_ = -1;
    changed(result.placed ? landing_words(result.row, animation_col_) : QString());

    if (const auto reply = std::exchange(reply_at_landing_, std::nullopt); reply && replies_.current(*reply))
        ai_move();
}

void Plopline::start_from(const plopline::Game& game) {
    // Replies on their way answer the game being left: the new game's first comes after its own
    // full delay.
    replies_.invalidate_all();
    game_ = game;
    selected_col_ = -1;
    // A fall in progress ends with the game it belonged to; otherwise its disc would land in
    // the new grid.
    animation_timer_.stop();
    reply_at_landing_.reset();
    clear_hint();
    changed();
    if (game_.computer_to_move(level_))
        ask_for_reply();
}

std::optional<std::string> Plopline::kept_text() const {
    plopline::Game kept = game_;
    // The disc in the air belongs to the game already: it lands, whatever comes.
    if (animating())
        kept.play(animation_col_);
    // A game not begun or already over leaves an older one kept.
    if (!kept.under_way())
        return std::nullopt;
    return plopline::kept_text(kept, level_);
}

void Plopline::show_note(const QString& note) {
    // In the hint's place under the grid, standing in for a result there until the next move.
    clear_hint();
    result_label_->hide();
    hint_label_->setText(note);
    hint_label_->show();
}

void Plopline::show_state() {
    result_label_->setText(result_text(game_.outcome()));
    // What a player does next; a listener hears the button named as the result is spoken.
    if (game_.is_over())
        restart_button_->setFocus();
}

void Plopline::reset_game() {
    start_from(plopline::Game());
}

bool Plopline::person_may_drop() const {
    return !game_.is_over() && !animating() && !game_.computer_to_move(level_) && !under_start_menu();
}

void Plopline::ai_move() {
    if (!game_.computer_to_move(level_))
        return;
    selected_col_ = -1;
    update();
    play_column(plopline::choose_column(game_.board(), level_, common::rng()));
}

void Plopline::play_column(int col) {
    if (col < 0)
        return;
    selected_col_ = col;
    update();
    drop_piece(col);
}

void Plopline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw_board(painter);
}

void Plopline::draw_board(QPainter& painter) const {
    painter.setPen(Qt::NoPen);
    const auto disc_rect = [this](int col, int y) {
        return QRect(offset_x_ + TILE_SIZE * col + DISC_INSET, y, DISC_SIZE, DISC_SIZE);
    };
    const auto row_y = [this](int row) { return offset_y_ + TILE_SIZE * row + DISC_INSET; };

    painter.setBrush(look::BOARD);
    painter.drawRect(offset_x_ - SPACING, offset_y_ - SPACING, TILE_SIZE * COLS + 2 * SPACING,
                     TILE_SIZE * ROWS + 2 * SPACING);

    if (!game_.is_over() && selected_col_ >= 0 && !animating()) {
        painter.setBrush(disc_color(game_.current_player()));
        painter.drawEllipse(disc_rect(selected_col_, offset_y_ - TILE_SIZE - 5));
    }

    const plopline::Board& board = game_.board();
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < COLS; ++col) {
            painter.setBrush(look::HOLE);
            painter.drawEllipse(disc_rect(col, row_y(row)));
            if (const int cell = board[row][col]; cell != plopline::EMPTY) {
                painter.setBrush(disc_color(cell));
                painter.drawEllipse(disc_rect(col, row_y(row)));
            }
        }
    }

    if (hint_col_ >= 0) {
        painter.setPen(QPen(look::HINT_FRAME, HINT_PEN));
        painter.setBrush(Qt::NoBrush);
        // In the board's margin around the column's holes, clear of the discs.
        painter.drawRect(offset_x_ + TILE_SIZE * hint_col_ + HINT_PEN / 2, offset_y_ + HINT_PEN / 2,
                         TILE_SIZE - HINT_PEN, TILE_SIZE * ROWS - HINT_PEN);
        painter.setPen(Qt::NoPen);
    }

    // The falling disc is the mover's: the turn passes only when it lands.
    if (animating()) {
        const int y =
            animation_current_row_ < 0 ? offset_y_ - TILE_SIZE + DISC_INSET : row_y(animation_current_row_);
        painter.setBrush(disc_color(game_.current_player()));
        painter.drawEllipse(disc_rect(animation_col_, y));
    }
}

void Plopline::mouseMoveEvent(QMouseEvent* event) {
    const int col = get_column_from_position(pointer_x(event));
    if (col == selected_col_ || animating())
        return;
    // The preview stays still while the computer is to move.
    if (game_.computer_to_move(level_))
        return;
    selected_col_ = col;
    update();
}

void Plopline::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int col = get_column_from_position(pointer_x(event));
    if (col != -1 || game_.is_over())
        person_drops(col);
}

void Plopline::person_drops(int col) {
    if (game_.is_over()) {
        announce(common::game_over_refusal());
        return;
    }
    // Yellow is the computer's colour in a computer level: the person waits for its reply, which is
    // what a listener hears next.
    if (!person_may_drop() || col < 0)
        return;
    if (game_.board().get_next_open_row(col) < 0) {
        announce(tr("Column %1 is full").arg(col + 1));
        return;
    }
    drop_piece(col);
}

bool Plopline::key_pressed(QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Left:
        move_preview(-1);
        return true;
    case Qt::Key_Right:
        move_preview(1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // After the end they press the focused button (Restart), as on any button.
        if (game_.is_over())
            return false;
        [[fallthrough]];
    case Qt::Key_Down:
        if (selected_col_ >= 0 || game_.is_over())
            person_drops(selected_col_);
        return true;
    case Qt::Key_H:
        show_hint();
        return true;
    default:
        break;
    }
    // A column by its number, counted from the left.
    if (key.key() >= Qt::Key_1 && key.key() < Qt::Key_1 + COLS) {
        person_drops(key.key() - Qt::Key_1);
        return true;
    }
    return false;
}

void Plopline::move_preview(int step) {
    // The preview shows exactly when a drop is possible.
    if (!person_may_drop())
        return;
    selected_col_ = selected_col_ < 0 ? COLS / 2 : std::clamp(selected_col_ + step, 0, COLS - 1);
    update();
}

void Plopline::undo_move() {
    if (!animating() && game_.moves().empty())
        return;
    // Whatever reply is on its way answers a move that is about to go.
    replies_.invalidate_all();
    // A falling disc is not in the game yet: ending its fall takes it back, and when it was the
    // person's, that is all there is to take back.
    const bool persons_disc_fell = animating() && !game_.computer_to_move(level_);
    animation_timer_.stop();
    if (!persons_disc_fell)
        game_.take_back(level_);
    clear_hint();
    changed(tr("Move taken back. %1").arg(describe()));
}

void Plopline::show_hint() {
    if (!person_may_drop() || hint_pending_ || hint_col_ >= 0)
        return;
    hint_pending_ = true;
    hint_search_.start([this, ticket = hint_tickets_.take(), shared = hint_solver_, board = game_.board(),
                        to_move = game_.current_player(),
                        limits = hint_budget_](const common::SearchStop& stop) mutable {
        plopline::PerfectHint hint;
        {
            const std::lock_guard lock(shared->mutex);
            if (!shared->solver)
                shared->solver = std::make_unique<plopline::Solver>(plopline::HINT_TABLE_BITS);
            limits.stop = &stop.unwanted;
            hint = plopline::perfect_hint(*shared->solver, board, to_move, limits);
        }
        if (stop.unwanted)
            return;
        hint_answers_->post([this, ticket, hint] { hint_found(ticket, hint); });
    });
}

void Plopline::hint_found(common::Ticket ticket, const plopline::PerfectHint& hint) {
    if (!hint_tickets_.current(ticket))
        return;
    hint_pending_ = false;
    if (hint.column < 0)
        return;
    hint_col_ = hint.column;
    hint_label_->setText(hint_text(hint));
    hint_label_->show();
    update();
    announce(tr("Hint: column %1. %2").arg(hint.column + 1).arg(hint_label_->text()));
}

void Plopline::clear_hint() {
    hint_tickets_.invalidate_all();
    hint_search_.abandon();
    hint_pending_ = false;
    hint_col_ = -1;
    hint_label_->clear();
    hint_label_->hide();
    // The line under the grid shows the result again, after a note of Ctrl+R's.
    result_label_->show();
}
