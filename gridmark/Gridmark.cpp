#include "Gridmark.h"

#include "bot.h"
#include "common/game_button.h"
#include "common/random.h"
#include "common/start_menu.h"
#include "common/window.h"
#include "menu_config.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>

using common::W_HEIGHT;
using common::W_WIDTH;
using gridmark::Cell;
using gridmark::CELL_COUNT;

namespace {

constexpr int CELL_SIZE = 200;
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

QPen mark_pen(const QColor& colour) {
    return QPen(colour, PEN_WIDTH, Qt::SolidLine, Qt::RoundCap);
}

} // namespace

Gridmark::Gridmark(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Gridmark"));
    setFixedSize(W_WIDTH, W_HEIGHT);
    center_on_screen();
    setMouseTracking(true);

    reset_button = common::make_game_button(this, QStringLiteral("Restart"), RESET_BUTTON_RECT,
                                            QString::fromLatin1(RESET_BUTTON_STYLE));
    connect(reset_button, &QPushButton::clicked, this, &Gridmark::reset_game);

    menu_ = new common::StartMenu(this, gridmark::MENU);
    connect(menu_, &common::StartMenu::reset_requested, this, &Gridmark::reset_game);
    // The menu's text becomes a level here, once per choice.
    const auto take_level = [this](const QString& text) {
        if (const auto level = gridmark::parse_level(text.toStdString()))
            level_ = *level;
    };
    take_level(menu_->level());
    connect(menu_, &common::StartMenu::level_chosen, this, take_level);

    result_label = new QLabel(this);
    result_label->setGeometry(RESULT_LABEL_RECT);
    result_label->setAlignment(Qt::AlignCenter);
    result_label->setStyleSheet(QString::fromLatin1(RESULT_LABEL_STYLE));

    // Last, so that the start menu lies above every other child.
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
    menu_->build_overlay();
}

QWidget* Gridmark::menu_screen() const {
    return menu_->screen();
}

QPushButton* Gridmark::menu_button() const {
    return menu_->menu_button();
}

void Gridmark::toggle_menu() {
    menu_->toggle();
}

void Gridmark::select_difficulty() {
    menu_->select_difficulty();
}

void Gridmark::set_difficulty(const QString& level) {
    menu_->choose(level);
}

std::optional<Cell> Gridmark::cell_at(QPointF pos) {
    const Cell cell{common::floor_div(static_cast<int>(std::floor(pos.y())) - GRID_ORIGINY, CELL_SIZE),
                    common::floor_div(static_cast<int>(std::floor(pos.x())) - GRID_ORIGINX, CELL_SIZE)};
    if (!gridmark::Board::on_board(cell))
        return std::nullopt;
    return cell;
}

void Gridmark::start_from(const gridmark::Game& game) {
    game_ = game;
    show_outcome();
    update();
}

void Gridmark::reset_game() {
    start_from(gridmark::Game());
}

void Gridmark::show_outcome() {
    switch (game_.outcome()) {
    case gridmark::Outcome::Playing:
        result_label->clear();
        reset_button->setText(QStringLiteral("Restart"));
        return;
    case gridmark::Outcome::CrossWins:
        result_label->setText(QStringLiteral("X Wins!"));
        break;
    case gridmark::Outcome::NoughtWins:
        result_label->setText(QStringLiteral("O Wins!"));
        break;
    case gridmark::Outcome::Draw:
        result_label->setText(QStringLiteral("It's a Draw!"));
        break;
    }
    reset_button->setText(QStringLiteral("Play Again"));
}

void Gridmark::start_bot_reply() {
    ++pending_replies_;
    QTimer::singleShot(BOT_REPLY_MS, this, &Gridmark::make_bot_move);
}

void Gridmark::make_bot_move() {
    if (pending_replies_ > 0)
        --pending_replies_;
    const auto cell = gridmark::choose_cell(game_, level_, common::rng());
    if (!cell || game_.play(*cell) != gridmark::MoveResult::Placed)
        return;
    show_outcome();
    update();
}

void Gridmark::mousePressEvent(QMouseEvent* event) {
    // A finished game takes no presses: no mark, and no reply to wait for.
    if (game_.is_over())
        return;
    // O's marks belong to the bot in a computer level: between a cross and the bot's nought a
    // press would place O for it and the pending reply would find nothing to do.
    if (game_.bot_to_move(level_))
        return;
    if (const auto cell = cell_at(event->position());
        cell && game_.play(*cell) == gridmark::MoveResult::Placed)
        show_outcome();
    update();

    // Every press in a computer level asks for a reply while a cell is empty, even one that placed
    // nothing or won the game: the reply looks at the game again when it comes.
    if (computer_level() && game_.board().has_empty_cell())
        start_bot_reply();
}

void Gridmark::mouseMoveEvent(QMouseEvent* event) {
    const auto cell = cell_at(event->position());
    const bool playable = !game_.is_over() && cell && game_.at(*cell) == gridmark::EMPTY;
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

            const int value = game_.at({r, c});
            if (value == gridmark::EMPTY)
                continue;
            const QColor colour = game_.is_winning_square(r, c) ? WINNING_COLOUR
                                  : value == gridmark::CROSS    ? CROSS_COLOUR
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
