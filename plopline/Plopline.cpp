#include "Plopline.h"

#include "computer.h"
#include "menu_config.h"
#include "minimax.h"

#include "common/random.h"
#include "common/start_menu.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

using plopline::COLS;
using plopline::RED;
using plopline::ROWS;
using plopline::YELLOW;

namespace {

constexpr int W_WIDTH = 1024;
constexpr int W_HEIGHT = 768;
constexpr int TILE_SIZE = 96;
constexpr int SPACING = 12;
constexpr int DISC_SIZE = TILE_SIZE - SPACING;
constexpr int DISC_INSET = SPACING / 2;

constexpr int ANIMATION_INTERVAL_MS = 50;
constexpr int REPLY_DELAY_MS = 500;

const QColor HOLE_COLOR(0, 0, 0);
const QColor RED_COLOR(224, 0, 0);
const QColor YELLOW_COLOR(224, 224, 0);

const QRect RESULT_LABEL_RECT(312, 712, 400, 40);
const QRect RESTART_BUTTON_RECT(W_WIDTH - 299, 706, 135, 50);

const char* const WINDOW_STYLE = "background-color: #010101;";
const char* const RESULT_LABEL_STYLE = "font-size: 36px; font-weight: bold; color: white;";

const QColor& disc_color(int player) {
    return player == RED ? RED_COLOR : YELLOW_COLOR;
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
    menu_button = menu->menu_button();
    connect(menu, &common::StartMenu::reset_requested, this, &Plopline::reset_game);
    connect(menu, &common::StartMenu::level_chosen, this,
            [this](const QString& level) { difficulty = level; });

    restart_button = new QPushButton(QStringLiteral("Restart"), this);
    restart_button->setGeometry(RESTART_BUTTON_RECT);
    restart_button->setStyleSheet(QString::fromLatin1(plopline::BUTTON_STYLE));
    restart_button->setCursor(Qt::PointingHandCursor);
    connect(restart_button, &QPushButton::clicked, this, &Plopline::reset_game);

    // Last, so that the start menu lies above every other child.
    init_menu();
}

int Plopline::get_column_from_position(int x) const {
    if (x < offset_x || x > offset_x + TILE_SIZE * COLS)
        return -1;
    // The right edge itself still belongs to the last column.
    return std::min((x - offset_x) / TILE_SIZE, COLS - 1);
}

void Plopline::drop_piece(int col) {
    if (animating || win_flag != 0)
        return;
    const int row = board.get_next_open_row(col);
    if (row < 0)
        return;
    animating = true;
    animation_col = col;
    animation_target_row = row;
    animation_current_row = -1;
    animation_timer.start();

    // Every accepted drop gets its own reply timer; none is ever cancelled, each one looks at
    // the game again when it fires.
    const int serial = ++drop_serial;
    QTimer::singleShot(REPLY_DELAY_MS, this, [this, serial] { on_reply_timer(serial); });
}

void Plopline::on_reply_timer(int serial) {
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

    animation_timer.stop();
    animating = false;
    board[animation_target_row][animation_col] = current_player;
    selected_col = -1;
    update();
    if (board.check_win(animation_target_row, animation_col)) {
        win_flag = current_player;
        result_label->setText(current_player == RED ? QStringLiteral("Red Player Wins!")
                                                    : QStringLiteral("Yellow Player Wins!"));
    } else if (board.check_draw()) {
        win_flag = -1;
        result_label->setText(QStringLiteral("It's a Draw!"));
    } else {
        current_player = plopline::other_player(current_player);
    }

    if (reply_after_landing) {
        reply_after_landing = false;
        handle_ai_turn();
    }
}

void Plopline::reset_game() {
    board.clear();
    current_player = RED;
    selected_col = -1;
    win_flag = 0;
    result_label->clear();
    // A fall in progress ends with the game it belonged to; otherwise its disc would land in
    // the new, empty grid.
    animation_timer.stop();
    animating = false;
    reply_after_landing = false;
    update();
}

void Plopline::handle_ai_turn() {
    if (win_flag != 0 || !computer_level() || current_player != YELLOW)
        return;
    selected_col = -1;
    update();
    ai_move();
}

void Plopline::ai_move() {
    if (difficulty == QLatin1String("Easy"))
        ai_easy();
    else if (difficulty == QLatin1String("Medium"))
        ai_medium();
    else if (difficulty == QLatin1String("Hard") || difficulty == QLatin1String("Master"))
        ai_minimax();
}

void Plopline::ai_easy() {
    play_column(plopline::ai_easy(board, common::rng()));
}

void Plopline::ai_medium() {
    play_column(plopline::ai_medium(board, current_player, common::rng()));
}

void Plopline::ai_minimax() {
    const auto level = difficulty == QLatin1String("Hard") ? plopline::Level::Hard : plopline::Level::Master;
    play_column(plopline::ai_minimax(board, level).column);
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

    if (win_flag == 0 && selected_col >= 0 && !animating) {
        painter.setBrush(disc_color(current_player));
        painter.drawEllipse(disc_rect(selected_col, offset_y - TILE_SIZE - 5));
    }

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

    if (animating) {
        const int y =
            animation_current_row < 0 ? offset_y - TILE_SIZE + DISC_INSET : row_y(animation_current_row);
        painter.setBrush(disc_color(current_player));
        painter.drawEllipse(disc_rect(animation_col, y));
    }
}

void Plopline::mouseMoveEvent(QMouseEvent* event) {
    const int col = get_column_from_position(event->position().toPoint().x());
    if (col == selected_col || animating)
        return;
    // The preview stays still while the computer is to move.
    if (computer_level() && current_player == YELLOW)
        return;
    selected_col = col;
    update();
}

void Plopline::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || win_flag != 0)
        return;
    // Yellow is the computer's colour in a computer level: the person waits for its reply.
    if (computer_level() && current_player == YELLOW)
        return;
    const int col = get_column_from_position(event->position().toPoint().x());
    if (col != -1)
        drop_piece(col);
}

void Plopline::init_menu() {
    menu->build_overlay();
    menu_screen = menu->screen();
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
