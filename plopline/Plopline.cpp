#include "Plopline.h"

#include "menu_config.h"

#include "common/game_button.h"
#include "common/game_keys.h"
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

using common::W_HEIGHT;
using common::W_WIDTH;
using plopline::COLS;
using plopline::Outcome;
using plopline::RED;
using plopline::ROWS;
using plopline::YELLOW;

namespace {

constexpr int TILE_SIZE = 96;
constexpr int SPACING = 12;
constexpr int DISC_SIZE = TILE_SIZE - SPACING;
constexpr int DISC_INSET = SPACING / 2;

constexpr int ANIMATION_INTERVAL_MS = 50;
constexpr int REPLY_DELAY_MS = 500;

const QColor HOLE_COLOR(0, 0, 0);
const QColor RED_COLOR(224, 0, 0);
const QColor YELLOW_COLOR(224, 224, 0);
const QColor HINT_COLOR(255, 255, 255);
constexpr int HINT_PEN = 4;

const QRect RESULT_LABEL_RECT(312, 712, 400, 40);
const QRect RESTART_BUTTON_RECT(W_WIDTH - 299, 706, 135, 50);

const char* const WINDOW_STYLE = "background-color: #010101;";
const char* const RESULT_LABEL_STYLE = "font-size: 36px; font-weight: bold; color: white;";

const QColor& disc_color(int player) {
    return player == RED ? RED_COLOR : YELLOW_COLOR;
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

// The pixel column under the pointer. Positions come as fractions; a pointer a little left of a
// column's first pixel is not in it yet.
int pointer_x(const QMouseEvent* event) {
    return static_cast<int>(std::floor(event->position().x()));
}

} // namespace

Plopline::Plopline(QWidget* parent)
    : QWidget(parent), offset_x((W_WIDTH - TILE_SIZE * COLS) / 2),
      offset_y((W_HEIGHT - TILE_SIZE * ROWS) / 2 + 10) {
    setWindowTitle(QStringLiteral("Plopline"));
    setFixedSize(W_WIDTH, W_HEIGHT);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(WINDOW_STYLE));
    setMouseTracking(true);

    animation_timer.setInterval(ANIMATION_INTERVAL_MS);
    connect(&animation_timer, &QTimer::timeout, this, &Plopline::animate_piece);

    result_label = new QLabel(this);
    result_label->setGeometry(RESULT_LABEL_RECT);
    result_label->setAlignment(Qt::AlignCenter);
    result_label->setStyleSheet(QString::fromLatin1(RESULT_LABEL_STYLE));

    menu = new common::StartMenu(this, plopline::MENU);
    connect(menu, &common::StartMenu::reset_requested, this, &Plopline::reset_game);
    // The menu's text becomes a level here, once per choice.
    // A text that names no level has nobody answering, as "Local".
    const auto take_level = [this](const QString& text) {
        level_ = plopline::level_from_name(text.toStdString()).value_or(plopline::Level::Local);
    };
    take_level(menu->level());
    connect(menu, &common::StartMenu::level_chosen, this, take_level);

    restart_button =
        common::make_game_button(this, tr("Restart"), RESTART_BUTTON_RECT, plopline::BUTTON_STYLE);
    connect(restart_button, &QPushButton::clicked, this, &Plopline::reset_game);

    // Last, so that the start menu lies above every other child.
    init_menu();

    keys = new common::GameKeys(this, tr("Plopline keys"),
                                {{tr("Left Right"), tr("move the disc above the grid")},
                                 {tr("Down Return Space"), tr("drop it")},
                                 {tr("1 to 7"), tr("drop into that column")},
                                 {tr("Ctrl+Z"), tr("take back your last move")},
                                 {QStringLiteral("H"), tr("outline the column the Master level would play")},
                                 {tr("Ctrl+N"), tr("new game (Restart)")},
                                 {tr("Ctrl+Q"), tr("quit")},
                                 {QStringLiteral("F1"), tr("show or hide this list")}},
                                [this](QKeyEvent& key) { return key_pressed(key); });
    keys->set_new_game_button(restart_button);
    keys->set_undo([this] { undo_move(); });
    // Under the start menu the keys stay with its buttons, as they always have.
    keys->set_covered([this] { return !menu_screen()->isHidden(); });
}

int Plopline::get_column_from_position(int x) const {
    const int right_edge = offset_x + TILE_SIZE * COLS;
    // The right edge itself still belongs to the last column.
    if (x == right_edge)
        return COLS - 1;
    const int col = common::floor_div(x - offset_x, TILE_SIZE);
    return col >= 0 && col < COLS ? col : -1;
}

void Plopline::drop_piece(int col) {
    if (animating || game.is_over())
        return;
    const int row = game.board().get_next_open_row(col);
    if (row < 0)
        return;
    animating = true;
    animation_col = col;
    animation_target_row = row;
    animation_current_row = -1;
    animation_timer.start();
    hint_col = -1;

    // Every accepted drop gets its own reply timer; none is ever cancelled, each one looks at
    // the game again when it fires.
    const int serial = ++drop_serial;
    QTimer::singleShot(REPLY_DELAY_MS, this, [this, serial] { on_reply_timer(serial); });
}

void Plopline::on_reply_timer(int serial) {
    if (serial <= replies_dropped_through)
        return;
    // A reply due while its own disc still falls (a busy event loop) waits for the landing, so
    // the computer never loses its turn.
    if (animating && serial == drop_serial) {
        reply_after_landing = true;
        return;
    }
    handle_ai_turn();
}

void Plopline::animate_piece() {
    ++animation_current_row;
    update();
    if (animation_current_row < animation_target_row)
        return;

    // The disc has landed: only now does it enter the game.
    animation_timer.stop();
    animating = false;
    const plopline::PlayResult result = game.play(animation_col);
    selected_col = -1;
    update();
    if (result.placed && result.outcome != Outcome::Playing)
        result_label->setText(result_text(result.outcome));

    if (reply_after_landing) {
        reply_after_landing = false;
        handle_ai_turn();
    }
}

void Plopline::reset_game() {
    game.reset();
    selected_col = -1;
    result_label->clear();
    // A fall in progress ends with the game it belonged to; otherwise its disc would land in
    // the new, empty grid.
    animation_timer.stop();
    animating = false;
    reply_after_landing = false;
    hint_col = -1;
    update();
}

bool Plopline::computer_to_move() const {
    return level_ != plopline::Level::Local && game.current_player() == YELLOW;
}

bool Plopline::person_may_drop() const {
    return !game.is_over() && !animating && !computer_to_move() && menu_screen()->isHidden();
}

void Plopline::handle_ai_turn() {
    if (game.is_over() || !computer_to_move())
        return;
    selected_col = -1;
    update();
    ai_move();
}

void Plopline::ai_move() {
    play_column(plopline::choose_column(game.board(), level_, common::rng()));
}

void Plopline::play_column(int col) {
    if (col < 0)
        return;
    selected_col = col;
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
        return QRect(offset_x + TILE_SIZE * col + DISC_INSET, y, DISC_SIZE, DISC_SIZE);
    };
    const auto row_y = [this](int row) { return offset_y + TILE_SIZE * row + DISC_INSET; };

    painter.setBrush(board_color);
    painter.drawRect(offset_x - SPACING, offset_y - SPACING, TILE_SIZE * COLS + 2 * SPACING,
                     TILE_SIZE * ROWS + 2 * SPACING);

    if (!game.is_over() && selected_col >= 0 && !animating) {
        painter.setBrush(disc_color(game.current_player()));
        painter.drawEllipse(disc_rect(selected_col, offset_y - TILE_SIZE - 5));
    }

    const plopline::Board& board = game.board();
    for (int row = 0; row < ROWS; ++row) {
        for (int col = 0; col < COLS; ++col) {
            painter.setBrush(HOLE_COLOR);
            painter.drawEllipse(disc_rect(col, row_y(row)));
            if (const int cell = board[row][col]; cell != plopline::EMPTY) {
                painter.setBrush(disc_color(cell));
                painter.drawEllipse(disc_rect(col, row_y(row)));
            }
        }
    }

    if (hint_col >= 0) {
        painter.setPen(QPen(HINT_COLOR, HINT_PEN));
        painter.setBrush(Qt::NoBrush);
        // In the board's margin around the column's holes, clear of the discs.
        painter.drawRect(offset_x + TILE_SIZE * hint_col + HINT_PEN / 2, offset_y + HINT_PEN / 2,
                         TILE_SIZE - HINT_PEN, TILE_SIZE * ROWS - HINT_PEN);
        painter.setPen(Qt::NoPen);
    }

    // The falling disc is the mover's: the turn passes only when it lands.
    if (animating) {
        const int y =
            animation_current_row < 0 ? offset_y - TILE_SIZE + DISC_INSET : row_y(animation_current_row);
        painter.setBrush(disc_color(game.current_player()));
        painter.drawEllipse(disc_rect(animation_col, y));
    }
}

void Plopline::mouseMoveEvent(QMouseEvent* event) {
    const int col = get_column_from_position(pointer_x(event));
    if (col == selected_col || animating)
        return;
    // The preview stays still while the computer is to move.
    if (computer_to_move())
        return;
    selected_col = col;
    update();
}

void Plopline::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || game.is_over())
        return;
    // Yellow is the computer's colour in a computer level: the person waits for its reply.
    if (computer_to_move())
        return;
    const int col = get_column_from_position(pointer_x(event));
    if (col != -1)
        drop_piece(col);
}

void Plopline::init_menu() {
    menu->build_overlay();
}

QWidget* Plopline::menu_screen() const {
    return menu->screen();
}

QPushButton* Plopline::menu_button() const {
    return menu->menu_button();
}

void Plopline::toggle_menu() {
    menu->toggle();
}

void Plopline::select_difficulty() {
    menu->select_difficulty();
}

void Plopline::set_difficulty(const QString& level) {
    menu->choose(level);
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
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (selected_col >= 0 && person_may_drop())
            drop_piece(selected_col);
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_6:
    case Qt::Key_7:
        if (person_may_drop())
            drop_piece(key.key() - Qt::Key_1);
        return true;
    case Qt::Key_H:
        show_hint();
        return true;
    default:
        return false;
    }
}

void Plopline::move_preview(int step) {
    // The preview shows exactly when a drop is possible.
    if (!person_may_drop())
        return;
    selected_col = selected_col < 0 ? COLS / 2 : std::clamp(selected_col + step, 0, COLS - 1);
    update();
}

void Plopline::undo_move() {
    if (!animating && game.moves().empty())
        return;
    // Whatever reply is on its way answers a move that is about to go.
    replies_dropped_through = drop_serial;
    reply_after_landing = false;
    // Two people take back one move each; against the computer, back to the person's turn.
    const auto persons = [this](int player) { return level_ == plopline::Level::Local || player == RED; };
    bool done = false;
    if (animating) {
        // A falling disc is not in the game yet: ending its fall takes it back.
        animation_timer.stop();
        animating = false;
        done = persons(game.current_player());
    }
    while (!done) {
        const auto move = game.undo();
        if (!move)
            break;
        done = persons(move->player);
    }
    hint_col = -1;
    result_label->clear();
    update();
}

void Plopline::show_hint() {
    if (!person_may_drop())
        return;
    hint_col = plopline::hint_column(game.board(), game.current_player());
    update();
}
