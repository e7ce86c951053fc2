#include "Gridmark.h"

#include "bot.h"
#include "common/start_menu.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>

using gridmark::Cell;
using gridmark::CELL_COUNT;

namespace {

constexpr int CELL_SIZE = 200;
constexpr int W_WIDTH = 1024;
constexpr int W_HEIGHT = 768;
constexpr int GRID_ORIGINX = (W_WIDTH - CELL_SIZE * CELL_COUNT) / 2;
constexpr int GRID_ORIGINY = 100;
constexpr int PADDING = static_cast<int>(CELL_SIZE * 0.16);
constexpr int PEN_WIDTH = 20;

constexpr int BOT_REPLY_MS = 600;

const QColor BACKGROUND(2, 2, 2);
const QColor GRID_COLOUR(225, 225, 225);
const QColor CROSS_COLOUR(255, 0, 150);
const QColor NOUGHT_COLOUR(0, 255, 150);
const QColor WINNING_COLOUR(176, 38, 255);

const QRect RESET_BUTTON_RECT(338, 20, 150, 55);
const QRect RESULT_LABEL_RECT(362, 712, 300, 50);
const char* const RESET_BUTTON_STYLE =
    "background-color: #C81212; border-radius: 5px; font-size: 20px; font-family: Verdana;";
const char* const RESULT_LABEL_STYLE = "font-size: 36px; font-weight: bold; color: white;";

const common::MenuConfig& menu_config() {
    static const common::MenuConfig config{
        {QStringLiteral("Local"), QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard")},
        QStringLiteral("12px"),
        QStringLiteral("❌⭕❌\nGridmark\n⭕❌⭕"),
        QStringLiteral("green"),
        QStringLiteral("blue"),
        QStringLiteral("red"),
        QRect(538, 20, 150, 55),
        QStringLiteral(
            "background-color: #4EB812; border-radius: 5px; font-size: 20px; font-family: Verdana;"),
    };
    return config;
}

QPen mark_pen(const QColor& colour) {
    return QPen(colour, PEN_WIDTH, Qt::SolidLine, Qt::RoundCap);
}

} // namespace

Gridmark::Gridmark(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Gridmark"));
    setFixedSize(W_WIDTH, W_HEIGHT);
    center_on_screen();
    setMouseTracking(true);

    reset_button = new QPushButton(QStringLiteral("Restart"), this);
    reset_button->setGeometry(RESET_BUTTON_RECT);
    reset_button->setStyleSheet(QString::fromLatin1(RESET_BUTTON_STYLE));
    reset_button->setCursor(Qt::PointingHandCursor);
    connect(reset_button, &QPushButton::clicked, this, &Gridmark::reset_game);

    menu_button = common::make_menu_button(this, menu_config(), [this] { toggle_menu(); });

    result_label = new QLabel(this);
    result_label->setGeometry(RESULT_LABEL_RECT);
    result_label->setAlignment(Qt::AlignCenter);
    result_label->setStyleSheet(QString::fromLatin1(RESULT_LABEL_STYLE));

    init_menu();
    show();
}

void Gridmark::center_on_screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Gridmark::init_menu() {
    menu_screen = common::make_menu_screen(
        this, menu_config(), [this] { toggle_menu(); }, [this] { select_difficulty(); });
}

void Gridmark::toggle_menu() {
    common::toggle_menu(menu_screen, [this] { reset_game(); });
}

void Gridmark::select_difficulty() {
    common::run_difficulty_dialog(menu_config(), [this](const QString& level) { set_difficulty(level); });
}

void Gridmark::set_difficulty(const QString& level) {
    difficulty = level;
    common::print_selected_difficulty(difficulty);
}

std::optional<Cell> Gridmark::cell_at(QPointF pos) {
    const int x = static_cast<int>(std::floor(pos.x()));
    const int y = static_cast<int>(std::floor(pos.y()));
    const int grid_size = CELL_SIZE * CELL_COUNT;
    if (x < GRID_ORIGINX || x >= GRID_ORIGINX + grid_size || y < GRID_ORIGINY ||
        y >= GRID_ORIGINY + grid_size)
        return std::nullopt;
    return Cell{(y - GRID_ORIGINY) / CELL_SIZE, (x - GRID_ORIGINX) / CELL_SIZE};
}

void Gridmark::reset_game() {
    clear();
    winner = false;
    reset_button->setText(QStringLiteral("Restart"));
    result_label->clear();
    update();
}

void Gridmark::determine_after_move() {
    const auto line = winning_line();
    if (!line)
        return;
    winner = true;
    result_label->setText(line->owner == gridmark::CROSS ? QStringLiteral("X Wins!")
                                                         : QStringLiteral("O Wins!"));
    reset_button->setText(QStringLiteral("Play Again"));
}

void Gridmark::start_bot_reply() {
    ++pending_replies;
    QTimer::singleShot(BOT_REPLY_MS, this, &Gridmark::make_bot_move);
}

void Gridmark::make_bot_move() {
    if (pending_replies > 0)
        --pending_replies;
    if (winner || turn != gridmark::NOUGHT || !has_empty_cell())
        return;
    const auto cell = gridmark::get_bot_move(*this, difficulty.toStdString());
    if (!cell || !place_mark(*cell))
        return;
    determine_after_move();
    update();
}

void Gridmark::mousePressEvent(QMouseEvent* event) {
    if (winner)
        return;
    // O's marks belong to the bot in a computer level: between a cross and the bot's nought a
    // press would place O for it and the pending reply would find nothing to do.
    if (computer_level() && turn == gridmark::NOUGHT)
        return;
    if (const auto cell = cell_at(event->position()); cell && place_mark(*cell))
        determine_after_move();
    update();

    const bool empty_cell_left = has_empty_cell();
    if (!empty_cell_left && !winner) {
        result_label->setText(QStringLiteral("It's a Draw!"));
        reset_button->setText(QStringLiteral("Play Again"));
    }
    if (computer_level() && empty_cell_left)
        start_bot_reply();
}

void Gridmark::mouseMoveEvent(QMouseEvent* event) {
    const auto cell = cell_at(event->position());
    const bool playable = !winner && cell && at(*cell) == gridmark::EMPTY;
    setCursor(playable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Gridmark::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), BACKGROUND);

    const QPen grid_pen(GRID_COLOUR, PEN_WIDTH, Qt::SolidLine, Qt::RoundCap);
    painter.setBrush(Qt::NoBrush);
    for (int r = 0; r < CELL_COUNT; ++r) {
        for (int c = 0; c < CELL_COUNT; ++c) {
            const int x = GRID_ORIGINX + CELL_SIZE * c;
            const int y = GRID_ORIGINY + CELL_SIZE * r;
            painter.setPen(grid_pen);
            painter.drawRect(x, y, CELL_SIZE, CELL_SIZE);

            const int value = board[r][c];
            if (value == gridmark::EMPTY)
                continue;
            const QColor colour = is_winning_square(r, c)    ? WINNING_COLOUR
                                  : value == gridmark::CROSS ? CROSS_COLOUR
                                                             : NOUGHT_COLOUR;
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
}
