#include "Doublix.h"

#include "common/accessible_board.h"
#include "common/announcer.h"
#include "common/caption_width.h"
#include "common/file_writer.h"
#include "common/game_button.h"
#include "common/game_keys.h"
#include "common/look.h"
#include "common/random.h"
#include "common/scores.h"
#include "expectimax.h"
#include "solver.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>

namespace look = common::look::doublix;

namespace doublix {

namespace {

// Room a translated move counter leaves free at the end of its label, before the Restart button.
constexpr int COUNTER_BUTTON_GAP = 8;
// The hint sits right of the score, in the top strip's free corner.
const QRect HINT_RECT(866, 16, 150, 50);
// What Ctrl+R found, in the free corner of the bottom strip, clear of the AI Solver and of the result
// line however far a translated result grows it.
const QRect NOTE_RECT(700, 708, 316, 50);

} // namespace

QColor tile_colors(int value) {
    for (const look::TileFill& entry : look::TILES)
        if (entry.value == value)
            return QColor(entry.rgb);
    return QColor(look::EMPTY_CELL);
}

QColor get_text_color(int value) {
    return value == 2 || value == 4 ? look::DARK_NUMBER : look::LIGHT_NUMBER;
}

// A label and the width its text may take in it.
struct TextPlace {
    QLabel* label;
    int room;
};

// Writes texts smaller, down to `smallest_px`, only when one of them does not fit its room at `px`:
// the counters and the hint have no room to grow, and a translated word may be longer. The labels
// given together keep one size, so that the counters read alike. English keeps the size it has
// always been drawn in until a text outgrows its whole label (a thousand moves).
void fit_text(std::initializer_list<TextPlace> places, const QString& style, int px, int smallest_px,
              bool translated) {
    const auto set_size = [&](int size) {
        for (const TextPlace& place : places)
            if (place.label->styleSheet() != style.arg(size))
                place.label->setStyleSheet(style.arg(size));
    };
    set_size(px);
    const auto all_fit = [&](bool whole_label) {
        return std::all_of(places.begin(), places.end(), [whole_label](const TextPlace& place) {
            return common::caption_width(*place.label, place.label->text()) <=
                   (whole_label ? place.label->width() : place.room);
        });
    };
    if (!translated && all_fit(true))
        return;
    while (!all_fit(false) && px > smallest_px)
        set_size(--px);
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

namespace {

// The cells in reading order, as a listener steps through them: the top row first.
int row_of(int index) {
    return index / CELL_COUNT;
}
int col_of(int index) {
    return index % CELL_COUNT;
}

QRect cell_rect(int index) {
    return {GRID_ORIGINX + col_of(index) * (CELL_SIZE + CELL_PADDING),
            GRID_ORIGINY + row_of(index) * (CELL_SIZE + CELL_PADDING), CELL_SIZE, CELL_SIZE};
}

QString direction_word(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return Doublix::tr("Left");
    case Direction::Right:
        return Doublix::tr("Right");
    case Direction::Up:
        return Doublix::tr("Up");
    case Direction::Down:
        break;
    }
    return Doublix::tr("Down");
}

QString game_over_text() {
    return Doublix::tr("Game Over!");
}

// The hint said aloud has no arrow to read.
QString spoken_hint(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return Doublix::tr("Hint: slide left");
    case Direction::Right:
        return Doublix::tr("Hint: slide right");
    case Direction::Up:
        return Doublix::tr("Hint: slide up");
    case Direction::Down:
        break;
    }
    return Doublix::tr("Hint: slide down");
}

} // namespace

} // namespace doublix

using doublix::Direction;
using doublix::MoveOutcome;

Doublix::Doublix(QWidget* parent) : common::GameWindow(QStringLiteral("Doublix"), Backdrop::Dark, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    game_.new_game(common::rng());

    const auto make_button = [this](const QString& text, const QRect& rect, const QString& background) {
        // A button that kept the focus after a click would take the arrow keys and Space for itself,
        // and the board would stop answering.
        return common::make_game_button(this, text, rect, common::look::flat_button_style(background),
                                        Qt::NoFocus);
    };
    const auto make_label = [this](const QString& text, const QRect& rect, const QString& style) {
        auto* label = new QLabel(text, this);
        label->setGeometry(rect);
        label->setStyleSheet(style);
        return label;
    };

    reset_button_ = make_button(tr("Restart"), QRect(362, 10, 140, 50), look::RESTART_BUTTON);
    connect(reset_button_, &QPushButton::clicked, this, &Doublix::reset_game);
    reset_button_->setAccessibleDescription(tr("Start a new game on a new board"));
    high_score_button_ = make_button(tr("High Scores"), QRect(522, 10, 140, 50), look::HIGH_SCORES_BUTTON);
    high_score_button_->setAccessibleDescription(tr("Show the best scores kept on this computer"));
    connect(high_score_button_, &QPushButton::clicked, this,
            [this] { common::display_high_scores(common::RecordKind::Doublix, this); });
    ai_solve_button_ = make_button(tr("AI Solver"), QRect(442, 708, 140, 50), look::AI_SOLVER_BUTTON);
    ai_solve_button_->setAccessibleDescription(tr("Let the computer play this game out"));
    connect(ai_solve_button_, &QPushButton::clicked, this, &Doublix::greedy_ai);
    result_label_ =
        make_label(doublix::game_over_text(), QRect(362, 708, 300, 50), common::look::RESULT_STYLE);
    result_label_->setAlignment(Qt::AlignCenter);
    result_label_->hide();
    // A translated result wider than its place grows on both sides, staying centred.
    common::grow_to_caption(result_label_, 4, {}, common::Grow::BothWays);
    moves_label_ = make_label(tr("Moves: %1").arg(0), QRect(198, 16, 160, 50),
                              look::COUNTER_STYLE.arg(look::COUNTER_FONT_PX));
    score_label_ = make_label(tr("Score: %1").arg(0), QRect(680, 16, 180, 50),
                              look::COUNTER_STYLE.arg(look::COUNTER_FONT_PX));
    hint_label_ = make_label(QString(), doublix::HINT_RECT, look::HINT_STYLE.arg(look::HINT_FONT_PX));
    hint_label_->hide();
    note_label_ = make_label(QString(), doublix::NOTE_RECT, look::HINT_STYLE.arg(look::NOTE_FONT_PX));
    note_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    note_label_->hide();

    set_up_keys(tr("Doublix keys"),
                {{tr("Arrows  W A S D"), tr("slide the tiles")},
                 {tr("Space"), tr("let the %1 play the game to its end").arg(tr("AI Solver"))},
                 {QStringLiteral("H"), tr("show the best direction to slide")}},
                // The list names the buttons as they read.
                tr("new game (%1 / %2)").arg(tr("Restart"), tr("Play Again")), reset_button_);
    set_keeping(
        {[this] { return kept_text(); },
         common::taking_up(doublix::read_kept, [this](const doublix::KeptGame& kept) { take_up(kept); })});
    keys()->set_high_scores_button(high_score_button_);

    expose_board(tr("Board"), {[] { return doublix::CELL_COUNT * doublix::CELL_COUNT; },
                               [this](int index) { return cell_name(index); }, &doublix::cell_rect,
                               [this] { return describe(); }});
    show();
}

QString Doublix::cell_name(int index) const {
    const int row = doublix::row_of(index);
    const int col = doublix::col_of(index);
    const int value = game_.board()[row][col];
    if (value == 0)
        return tr("row %1, column %2, empty").arg(row + 1).arg(col + 1);
    return tr("row %1, column %2, %3").arg(row + 1).arg(col + 1).arg(value);
}

QString Doublix::describe() const {
    QStringList rows;
    for (const doublix::Row& row : game_.board()) {
        QStringList values;
        // An empty cell is "empty", as a cell's own name says, not a tile numbered 0.
        for (const int value : row)
            values << (value == 0 ? tr("empty") : QString::number(value));
        rows << values.join(QLatin1Char(' '));
    }
    QString said = tr("Rows: %1. Score %2, moves %3.")
                       .arg(rows.join(QStringLiteral("; ")))
                       .arg(game_.points())
                       .arg(game_.moves());
    if (over_shown_)
        said += QLatin1Char(' ') + doublix::game_over_text();
    return said;
}

void Doublix::paintEvent(QPaintEvent*) {
    using namespace doublix;
    QPainter painter(this);
    QFont font(common::look::MONTSERRAT_BOLD);
    font.setPointSize(look::NUMBER_POINT_SIZE);
    font.setWeight(QFont::Bold);

    for (int row = 0; row < CELL_COUNT; ++row) {
        for (int col = 0; col < CELL_COUNT; ++col) {
            const int value = game_.board()[row][col];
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

bool Doublix::key_pressed(QKeyEvent& key) {
    if (const auto direction = common::arrows_and_wasd<Direction>(key.key())) {
        // Play Again has the focus once the game is over: the arrows still slide (or are refused)
        // rather than move the focus about.
        make_move(*direction);
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Space:
        // Play Again, focused at the game over, presses itself.
        if (focusWidget() != nullptr && focusWidget() != this)
            return false;
        greedy_ai();
        return true;
    case Qt::Key_H:
        // The bare letter only: with Ctrl it would be a shortcut.
        if (key.modifiers() != Qt::NoModifier)
            return false;
        show_hint();
        return true;
    default:
        return false;
    }
}

void Doublix::make_move(Direction direction) {
    // The board as the slide leaves it, before the new tile: the one cell where they differ is the
    // new tile.
    doublix::Board slid = game_.board();
    doublix::slide_board(slid, direction);
    const int points_before = game_.points();
    switch (game_.move_tiles(direction, common::rng())) {
    case MoveOutcome::Moved:
        hide_hint();
        changed(slide_words(direction, slid, game_.points() - points_before));
        return;
    case MoveOutcome::Unchanged:
        announce(tr("%1: nothing moves").arg(doublix::direction_word(direction)));
        return;
    case MoveOutcome::GameOver:
        break;
    }
    // The result is news once; a slide asked for after it is refused with the reason.
    const bool known = over_shown_;
    over_shown_ = true;
    changed(known ? common::game_over_refusal() : game_over_words());
    // Recorded after the end shows and is said: the score file's lock may be waited for, and the
    // player should not wait for the result.
    if (!game_saved_) {
        common::save_score(common::RecordKind::Doublix, game_.points(), game_.moves());
        game_saved_ = true;
    }
}

QString Doublix::slide_words(Direction direction, const doublix::Board& slid, int gained) const {
    QString said = tr("%1: score %2").arg(doublix::direction_word(direction)).arg(game_.points());
    if (gained > 0)
        said += tr(", merged for %1").arg(gained);
    for (int index = 0; index < doublix::CELL_COUNT * doublix::CELL_COUNT; ++index) {
        const int row = doublix::row_of(index);
        const int col = doublix::col_of(index);
        if (slid[row][col] == 0 && game_.board()[row][col] != 0)
            said +=
                tr(", new %1 at row %2, column %3").arg(game_.board()[row][col]).arg(row + 1).arg(col + 1);
    }
    return said;
}

QString Doublix::game_over_words() const {
    return tr("%1 Score %2").arg(doublix::game_over_text()).arg(game_.points());
}

void Doublix::greedy_ai() {
    const int moves_before = game_.moves();
    // Every direction the solver picks changes the board, so none of these is refused or ends a game.
    while (const auto direction = doublix::find_best_move(game_.board()))
        game_.move_tiles(*direction, common::rng());
    if (game_.moves() != moves_before)
        hide_hint();
    over_shown_ = true;
    // One announcement for the whole play-out: a listener would drown in one for every move.
    changed(game_over_words());
}

void Doublix::reset_game() {
    if (save_move_history_)
        save_move_history_to_csv();
    doublix::GameState fresh;
    fresh.new_game(common::rng());
    start_from(fresh);
    setFocus();
    announce(tr("New game. %1").arg(describe()));
}

std::optional<std::string> Doublix::kept_text() const {
    // A game not begun, or over and in the score file, is not worth keeping and leaves an older
    // one kept. One the AI Solver played out is kept until a move key records it.
    if (game_.moves() == 0 || game_saved_)
        return std::nullopt;
    return doublix::kept_text(game_, game_saved_);
}

void Doublix::take_up(const doublix::KeptGame& kept) {
    // Played out before it was kept: the game over shows as it did, and the next move key records it.
    show_game(kept.game, kept.recorded, doublix::is_game_over(kept.game.board()));
}

void Doublix::show_note(const QString& note) {
    hide_hint();
    note_label_->setText(note);
    doublix::fit_text({{note_label_, note_label_->width()}}, look::HINT_STYLE, look::NOTE_FONT_PX,
                      look::SMALLEST_FONT_PX, true);
    note_label_->show();
}

void Doublix::start_from(const doublix::GameState& game) {
    show_game(game, false, false);
}

void Doublix::show_game(const doublix::GameState& game, bool recorded, bool over_shown) {
    game_ = game;
    game_saved_ = recorded;
    over_shown_ = over_shown;
    hide_hint();
    changed();
}

bool Doublix::save_move_history_to_csv(const QString& filename) {
    std::string content = "Move Number,Score\r\n";
    for (const auto& [move, points] : game_.move_history())
        content += std::to_string(move) + ',' + std::to_string(points) + "\r\n";
    if (!common::write_file(filename.toLocal8Bit().constData(), content, common::WriteMode::Replace))
        return false;
    std::printf("Move history saved to %s\n", filename.toLocal8Bit().constData());
    std::fflush(stdout);
    return true;
}

void Doublix::show_hint() {
    const auto direction = doublix::best_direction(game_.board());
    if (!direction) {
        hide_hint();
        return;
    }
    hint_label_->setText(doublix::hint_text(*direction));
    announce(doublix::spoken_hint(*direction));
    doublix::fit_text({{hint_label_, hint_label_->width()}}, look::HINT_STYLE, look::HINT_FONT_PX,
                      look::SMALLEST_FONT_PX, tr("\u2190 Left") != QStringLiteral("\u2190 Left"));
    hint_label_->show();
}

void Doublix::hide_hint() {
    hint_label_->hide();
    // The note of Ctrl+R goes with the hint: at the next move or game.
    note_label_->hide();
}

void Doublix::show_state() {
    show_counters();
    reset_button_->setText(over_shown_ ? tr("Play Again") : tr("Restart"));
    ai_solve_button_->setVisible(!over_shown_);
    result_label_->setVisible(over_shown_);
    // What a player does next; a listener hears the button named as the result is spoken.
    if (over_shown_)
        reset_button_->setFocus();
}

void Doublix::show_counters() {
    score_label_->setText(tr("Score: %1").arg(game_.points()));
    moves_label_->setText(tr("Moves: %1").arg(game_.moves()));
    // The move counter ends just short of the Restart button: a longer text keeps clear of it.
    doublix::fit_text({{score_label_, score_label_->width()},
                       {moves_label_, moves_label_->width() - doublix::COUNTER_BUTTON_GAP}},
                      look::COUNTER_STYLE, look::COUNTER_FONT_PX, look::SMALLEST_FONT_PX,
                      tr("Score: %1") != QLatin1String("Score: %1") ||
                          tr("Moves: %1") != QLatin1String("Moves: %1"));
}
