#include "Doublix.h"

#include "common/file_writer.h"
#include "common/game_button.h"
#include "common/game_keys.h"
#include "common/random.h"
#include "common/scores.h"
#include "solver.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cstdio>
#include <string>
#include <string_view>

namespace doublix {

namespace {

struct TileColor {
    int value;
    QRgb rgb;
};

constexpr TileColor TILE_COLOR_TABLE[] = {
    {0, qRgb(50, 50, 50)},      {2, qRgb(238, 228, 218)},   {4, qRgb(235, 215, 185)},
    {8, qRgb(242, 177, 121)},   {16, qRgb(245, 149, 99)},   {32, qRgb(246, 124, 95)},
    {64, qRgb(246, 94, 59)},    {128, qRgb(237, 207, 114)}, {256, qRgb(237, 204, 97)},
    {512, qRgb(237, 200, 80)},  {1024, qRgb(237, 197, 63)}, {2048, qRgb(60, 179, 113)},
    {4096, qRgb(30, 144, 255)}, {8192, qRgb(138, 43, 226)},
};

const QColor FALLBACK_TILE_COLOR(50, 50, 50);
const QColor DARK_TEXT_COLOR(118, 112, 100);

const QString WINDOW_STYLE = "background-color: #010101;";
const QString BUTTON_STYLE =
    "QPushButton { background-color: %1; border-radius: 5px; font-size: 20px; font-family: Verdana; }";
const QString COUNTER_STYLE = "font-size: %1px; font-weight: bold; color: white;";
constexpr int COUNTER_FONT_PX = 24;
const QString RESULT_STYLE = "font-size: 36px; font-weight: bold; color: white;";
// The hint sits right of the score, in the top strip's free corner, in the colour of the 1024 tile.
const QRect HINT_RECT(866, 16, 150, 50);
const QString HINT_STYLE = "font-size: %1px; font-weight: bold; color: #EDC53F;";
constexpr int HINT_FONT_PX = 24;
constexpr int SMALLEST_FONT_PX = 12;

const QString TILE_FONT_FAMILY = "Montserrat Bold";
constexpr int TILE_FONT_POINT_SIZE = 32;

} // namespace

QColor tile_colors(int value) {
    for (const TileColor& entry : TILE_COLOR_TABLE)
        if (entry.value == value)
            return QColor(entry.rgb);
    return FALLBACK_TILE_COLOR;
}

QColor get_text_color(int value) {
    return value == 2 || value == 4 ? DARK_TEXT_COLOR : QColor(Qt::white);
}

// Writes a label's translated text smaller, down to `smallest_px`, only when it does not fit the
// label's width at `px`: the counters and the hint have no room to grow, and a translated word may be
// longer. English is left exactly as it has always been drawn.
void fit_text(QLabel* label, const QString& style, int px, int smallest_px, bool translated) {
    if (!translated)
        return;
    for (;; --px) {
        label->setStyleSheet(style.arg(px));
        label->ensurePolished();
        if (px <= smallest_px || label->fontMetrics().horizontalAdvance(label->text()) <= label->width())
            return;
    }
}

QString hint_text(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return Doublix::tr("\u2190 Left");
    case Direction::Right:
        return Doublix::tr("\u2192 Right");
    case Direction::Up:
        return Doublix::tr("\u2191 Up");
    case Direction::Down:
        break;
    }
    return Doublix::tr("\u2193 Down");
}

} // namespace doublix

using doublix::Direction;
using doublix::MoveOutcome;

Doublix::Doublix(QWidget* parent) : QWidget(parent) {
    initUI();
    game.new_game(common::rng());

    const auto make_button = [this](const QString& text, const QRect& rect, const QString& background) {
        // A button that kept the focus after a click would take the arrow keys and Space for itself,
        // and the board would stop answering.
        return common::make_game_button(this, text, rect, doublix::BUTTON_STYLE.arg(background), Qt::NoFocus);
    };
    const auto make_label = [this](const QString& text, const QRect& rect, const QString& style) {
        auto* label = new QLabel(text, this);
        label->setGeometry(rect);
        label->setStyleSheet(style);
        return label;
    };

    reset_button = make_button(tr("Restart"), QRect(362, 10, 140, 50), "#E66233");
    connect(reset_button, &QPushButton::clicked, this, &Doublix::reset_game);
    high_score_button = make_button(tr("High Scores"), QRect(522, 10, 140, 50), "#E33266");
    connect(high_score_button, &QPushButton::clicked, this,
            [this] { common::display_high_scores(common::RecordKind::Doublix, this); });
    ai_solve_button = make_button(tr("AI Solver"), QRect(442, 708, 140, 50), "#E99999");
    connect(ai_solve_button, &QPushButton::clicked, this, &Doublix::greedy_ai);
    result_label = make_label(tr("Game Over!"), QRect(362, 708, 300, 50), doublix::RESULT_STYLE);
    result_label->setAlignment(Qt::AlignCenter);
    result_label->hide();
    // A translated result wider than its place grows on both sides, staying centred.
    result_label->ensurePolished();
    if (const int needed = result_label->fontMetrics().horizontalAdvance(result_label->text()) + 20;
        needed > result_label->width()) {
        const QPoint centre = result_label->geometry().center();
        result_label->setGeometry(centre.x() - needed / 2, result_label->y(), needed, result_label->height());
    }
    moves_label = make_label(tr("Moves: %1").arg(0), QRect(198, 16, 160, 50),
                             doublix::COUNTER_STYLE.arg(doublix::COUNTER_FONT_PX));
    score_label = make_label(tr("Score: %1").arg(0), QRect(680, 16, 180, 50),
                             doublix::COUNTER_STYLE.arg(doublix::COUNTER_FONT_PX));
    hint_label = make_label(QString(), doublix::HINT_RECT, doublix::HINT_STYLE.arg(doublix::HINT_FONT_PX));
    hint_label->hide();

    keys = new common::GameKeys(this, tr("Doublix keys"),
                                {{tr("Arrows  W A S D"), tr("slide the tiles")},
                                 {tr("Space"), tr("let the AI Solver play the game to its end")},
                                 {QStringLiteral("H"), tr("show the direction the AI Solver would choose")},
                                 {tr("Ctrl+N"), tr("new game (Restart / Play Again)")},
                                 {tr("Ctrl+Q"), tr("quit")},
                                 {QStringLiteral("F1"), tr("show or hide this list")}},
                                [this](QKeyEvent& key) {
                                    // The bare letter only: with Ctrl it would be a shortcut.
                                    if (key.key() != Qt::Key_H || key.modifiers() != Qt::NoModifier)
                                        return false;
                                    show_hint();
                                    return true;
                                });
    keys->set_new_game_button(reset_button);

    show();
}

void Doublix::initUI() {
    setWindowTitle("Doublix");
    setFixedSize(doublix::W_WIDTH, doublix::W_HEIGHT);
    // A plain QWidget paints its style-sheet background only when asked to.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(doublix::WINDOW_STYLE);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

void Doublix::paintEvent(QPaintEvent*) {
    using namespace doublix;
    QPainter painter(this);
    QFont font(TILE_FONT_FAMILY);
    font.setPointSize(TILE_FONT_POINT_SIZE);
    font.setWeight(QFont::Bold);

    for (int row = 0; row < CELL_COUNT; ++row) {
        for (int col = 0; col < CELL_COUNT; ++col) {
            const int value = game.board()[row][col];
            const int x = GRID_ORIGINX + col * (CELL_SIZE + CELL_PADDING);
            const int y = GRID_ORIGINY + row * (CELL_SIZE + CELL_PADDING);
            painter.setBrush(tile_colors(value));
            painter.setPen(Qt::NoPen);
            painter.drawRoundedRect(QRect(x, y, CELL_SIZE, CELL_SIZE), CORNER_RADIUS, CORNER_RADIUS);
            if (value == 0)
                continue;

            painter.setPen(get_text_color(value));
            painter.setFont(font);
            const QString text = QString::number(value);
            const QFontMetrics metrics = painter.fontMetrics();
            const int w = metrics.horizontalAdvance(text);
            const int h = metrics.height();
            painter.drawText(
                QPoint(x + common::floor_div(CELL_SIZE - w, 2), y + common::floor_div(CELL_SIZE + h - 16, 2)),
                text);
        }
    }
}

void Doublix::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_A:
        make_move(Direction::Left);
        break;
    case Qt::Key_Right:
    case Qt::Key_D:
        make_move(Direction::Right);
        break;
    case Qt::Key_Up:
    case Qt::Key_W:
        make_move(Direction::Up);
        break;
    case Qt::Key_Down:
    case Qt::Key_S:
        make_move(Direction::Down);
        break;
    case Qt::Key_Space:
        greedy_ai();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    update();
}

void Doublix::make_move(Direction direction) {
    switch (game.move_tiles(direction, common::rng())) {
    case MoveOutcome::Moved:
        hide_hint();
        show_counters();
        break;
    case MoveOutcome::Unchanged:
        break;
    case MoveOutcome::GameOver:
        show_game_over();
        if (!game_saved) {
            common::save_score(common::RecordKind::Doublix, game.points(), game.moves());
            game_saved = true;
        }
        break;
    }
}

void Doublix::greedy_ai() {
    while (const auto direction = doublix::find_best_move(game.board())) {
        make_move(*direction);
        update();
    }
    show_game_over();
}

void Doublix::reset_game() {
    if (save_move_history)
        save_move_history_to_csv();
    game.new_game(common::rng());
    game_saved = false;
    hide_hint();
    result_label->hide();
    ai_solve_button->show();
    reset_button->setText(tr("Restart"));
    show_counters();
    setFocus();
    update();
}

bool Doublix::save_move_history_to_csv(const QString& filename) {
    std::string content = "Move Number,Score\r\n";
    for (const auto& [move, points] : game.move_history())
        content += std::to_string(move) + ',' + std::to_string(points) + "\r\n";
    if (!common::write_file(filename.toLocal8Bit().constData(), content, common::WriteMode::Replace))
        return false;
    std::printf("Move history saved to %s\n", filename.toLocal8Bit().constData());
    std::fflush(stdout);
    return true;
}

void Doublix::show_hint() {
    const auto direction = doublix::find_best_move(game.board());
    if (!direction) {
        hide_hint();
        return;
    }
    hint_label->setText(doublix::hint_text(*direction));
    doublix::fit_text(hint_label, doublix::HINT_STYLE, doublix::HINT_FONT_PX, doublix::SMALLEST_FONT_PX,
                      tr("\u2190 Left") != QStringLiteral("\u2190 Left"));
    hint_label->show();
}

void Doublix::hide_hint() {
    hint_label->hide();
}

void Doublix::show_game_over() {
    reset_button->setText(tr("Play Again"));
    ai_solve_button->hide();
    result_label->show();
}

void Doublix::show_counters() {
    score_label->setText(tr("Score: %1").arg(game.points()));
    moves_label->setText(tr("Moves: %1").arg(game.moves()));
    doublix::fit_text(score_label, doublix::COUNTER_STYLE, doublix::COUNTER_FONT_PX,
                      doublix::SMALLEST_FONT_PX, tr("Score: %1") != QLatin1String("Score: %1"));
    doublix::fit_text(moves_label, doublix::COUNTER_STYLE, doublix::COUNTER_FONT_PX,
                      doublix::SMALLEST_FONT_PX, tr("Moves: %1") != QLatin1String("Moves: %1"));
}
