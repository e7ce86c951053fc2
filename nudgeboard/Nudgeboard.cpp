#include "Nudgeboard.h"

#include "common/accessible_board.h"
#include "common/caption_width.h"
#include "common/game_button.h"
#include "common/game_keys.h"
#include "common/look.h"
#include "common/random.h"
#include "common/window.h"
#include "nudgeboard/optimal_solver.h"
#include "nudgeboard/pattern_file.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace nudgeboard;
using common::W_HEIGHT;
using common::W_WIDTH;

namespace look = common::look::nudgeboard;

namespace {

constexpr int CELL_SIZE = 160;
constexpr int GRID_ORIGINX = (W_WIDTH - CELL_SIZE * CELL_COUNT) / 2;
constexpr int GRID_ORIGINY = 60;
constexpr int GRID_SIZE = CELL_SIZE * CELL_COUNT;

constexpr int CLOCK_TICK_MS = 100;
constexpr int PLAYBACK_TICK_MS = 600;

// The line above the grid: the move counter, then the clock.
constexpr int STATUS_BASELINE = 45;
constexpr int MOVES_X = 192;
constexpr int TIME_X = 372;
// The least room between the move counter and the clock.
constexpr int STATUS_GAP = 16;
// Par sits left of the move counter, on its baseline, in the margin beside the grid.
constexpr int PAR_RIGHT = GRID_ORIGINX - 20;
// Why par and the hint wait, when the tables must be built first.
const QRect TABLES_NOTE(GRID_ORIGINX + GRID_SIZE + 16, GRID_ORIGINY, W_WIDTH - GRID_ORIGINX - GRID_SIZE - 32,
                        GRID_SIZE);
constexpr int HINT_PEN = 6;
constexpr int HINT_INSET = 10; // from the cell's edge to the middle of the mark's line

// The grid cell under a pointer position, or (-1, -1) off the grid. The pixel is the one the
// pointer is in, so a position a fraction left of the grid stays off it.
Cell cell_at(QPointF position) {
    const int x = static_cast<int>(std::floor(position.x()));
    const int y = static_cast<int>(std::floor(position.y()));
    const Cell cell{common::floor_div(y - GRID_ORIGINY, CELL_SIZE),
                    common::floor_div(x - GRID_ORIGINX, CELL_SIZE)};
    if (cell.row < 0 || cell.row >= CELL_COUNT || cell.col < 0 || cell.col >= CELL_COUNT)
        return {};
    return cell;
}

// The cells in reading order, as a listener steps through them: the top row first.
Cell cell_of_index(int index) {
    return {index / CELL_COUNT, index % CELL_COUNT};
}

QRect cell_rect(int index) {
    const Cell cell = cell_of_index(index);
    return {GRID_ORIGINX + CELL_SIZE * cell.col, GRID_ORIGINY + CELL_SIZE * cell.row, CELL_SIZE, CELL_SIZE};
}

} // namespace

Nudgeboard::Nudgeboard(QWidget* parent)
    : common::GameWindow(QStringLiteral("Nudgeboard"), Backdrop::Dark, parent) {
    setMouseTracking(true);
    game_.new_game(common::rng());

    solution_timer_ = new QTimer(this);
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &Nudgeboard::update_time);
    timer_->start(CLOCK_TICK_MS);

    reset_button_ =
        common::make_game_button(this, tr("Reset"), QRect(W_WIDTH - 268, GRID_ORIGINY - 46, 78, 39),
                                 look::BUTTON_STYLE.arg(look::RESET_BUTTON));
    connect(reset_button_, &QPushButton::clicked, this, &Nudgeboard::play_again);
    reset_button_->setAccessibleDescription(tr("Deal a new puzzle"));

    solve_button_ =
        common::make_game_button(this, tr("Solve"), QRect(W_WIDTH - 354, GRID_ORIGINY - 46, 78, 39),
                                 look::BUTTON_STYLE.arg(look::SOLVE_BUTTON));
    connect(solve_button_, &QPushButton::clicked, this, &Nudgeboard::display_solution);
    solve_button_->setAccessibleDescription(tr("Let the computer solve the puzzle from here, move by move"));
    fit_buttons_to_text();

    set_up_keys(tr("Nudgeboard keys"),
                {{tr("Arrow keys"), tr("slide the tile beside the gap into it")},
                 {QStringLiteral("H"), tr("mark the first tile to move in a shortest solution")},
                 {QStringLiteral("B"), tr("show par: the fewest moves that solve this position")}},
                tr("new game (%1)").arg(tr("Reset")), reset_button_);
    set_keeping({[this] { return kept_text(); },
                 common::taking_up(read_kept, [this](const KeptGame& kept) { take_up(kept); })});
    expose_board(tr("Board"), {[] { return CELLS; }, [this](int index) { return cell_name(index); },
                               &cell_rect, [this] { return describe(); }});

    show();
}

QString Nudgeboard::cell_name(int index) const {
    const Cell cell = cell_of_index(index);
    const int value = game_.board()[cell.row][cell.col];
    if (value == 0)
        return tr("empty at row %1, column %2").arg(cell.row + 1).arg(cell.col + 1);
    return tr("tile %1 at row %2, column %3").arg(value).arg(cell.row + 1).arg(cell.col + 1);
}

QString Nudgeboard::describe() const {
    QStringList rows;
    for (const auto& row : game_.board()) {
        QStringList values;
        for (const int value : row)
            values << (value == 0 ? tr("empty") : QString::number(value));
        rows << values.join(QLatin1Char(' '));
    }
    return tr("Rows: %1. Moves: %2. %3")
        .arg(rows.join(QStringLiteral("; ")))
        .arg(game_.moves())
        .arg(game_.won() ? tr("Solved.") : tr("Not solved yet."));
}

QString Nudgeboard::solved_text() const {
    return tr("Solved in %1 moves, %2 seconds!").arg(game_.moves()).arg(elapsed_time_ / 1000);
}

QString Nudgeboard::way_word(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return tr("left");
    case Direction::Right:
        return tr("right");
    case Direction::Up:
        return tr("up");
    case Direction::Down:
        break;
    }
    return tr("down");
}

QString Nudgeboard::moved_words(const Board& before) const {
    const Cell from = find_empty_cell(game_.board());
    const Cell to = find_empty_cell(before);
    if (from == to)
        return {};
    // The tiles move from the cell that is now empty toward the one that was, nearest it first.
    const QString way = way_word(to.col < from.col   ? Direction::Left
                                 : to.col > from.col ? Direction::Right
                                 : to.row < from.row ? Direction::Up
                                                     : Direction::Down);
    const int steps = std::max(std::abs(to.col - from.col), std::abs(to.row - from.row));
    QStringList tiles;
    for (int step = 1; step <= steps; ++step) {
        const int row = to.row + (from.row - to.row) * step / steps;
        const int col = to.col + (from.col - to.col) * step / steps;
        tiles << QString::number(before[row][col]);
    }
    QString said = tiles.size() == 1 ? tr("tile %1 moved %2").arg(tiles.front(), way)
                                     : tr("tiles %1 moved %2").arg(tiles.join(QStringLiteral(", ")), way);
    if (game_.won())
        said += QStringLiteral(". ") + solved_text();
    return said;
}

Nudgeboard::~Nudgeboard() {
    // The searches post their results to this window: they end before any of it goes. Told to give
    // up, each does within moments.
    stop_searches();
    solver_.wait();
    shortest_.wait();
}

void Nudgeboard::stop_searches() {
    solver_.close();
    shortest_.close();
    shortest_tickets_.invalidate_all();
    shortest_searching_ = false;
}

void Nudgeboard::show_state() {
    for (QPushButton* button : {reset_button_, solve_button_}) {
        button->setVisible(!game_.won());
        button->setEnabled(!solving_);
    }
}

void Nudgeboard::stop_clock_if_won() {
    if (game_.won())
        timer_->stop();
}

void Nudgeboard::start_from(const Game& game) {
    stop_solving();
    position_changed();
    game_ = game;
    // What the last Solve found was for the game left.
    solution_path_ = Path{};
    if (!timer_->isActive())
        timer_->start(CLOCK_TICK_MS);
    changed();
}

std::optional<std::string> Nudgeboard::kept_text() const {
    // A game not begun or won is not worth keeping, and leaves an older one kept. The board a
    // playback has just solved is won one tick later.
    if (game_.moves() == 0 || game_.won() || nudgeboard::is_goal(game_.board()))
        return std::nullopt;
    return nudgeboard::kept_text(game_, elapsed_time_);
}

void Nudgeboard::take_up(const KeptGame& kept) {
    // The clock first: the game goes on from the time it was kept at.
    elapsed_time_ = kept.elapsed_ms;
    start_from(kept.game);
}

void Nudgeboard::show_note(const QString& note) {
    kept_note_ = note;
    update();
}

bool Nudgeboard::clock_running() const {
    return timer_->isActive();
}

bool Nudgeboard::playing_back() const {
    return solution_timer_->isActive();
}

void Nudgeboard::update_time() {
    elapsed_time_ += CLOCK_TICK_MS;
    // Only the clock's line changes: the board and a listener have nothing new to hear ten times a
    // second.
    update();
}

void Nudgeboard::fit_buttons_to_text() {
    // A translated caption may be wider than its button: the two grow leftward, keeping Reset's right
    // edge and the gap between them, into the free space above the grid. English fits as it is.
    const auto needed = [](QPushButton* button) { return common::caption_width(*button, button->text(), 6); };
    const QRect reset = reset_button_->geometry();
    const QRect solve = solve_button_->geometry();
    const int gap = reset.left() - solve.right() - 1;
    const int reset_width = std::max(reset.width(), needed(reset_button_));
    const int solve_width = std::max(solve.width(), needed(solve_button_));
    reset_button_->setGeometry(reset.right() + 1 - reset_width, reset.top(), reset_width, reset.height());
    solve_button_->setGeometry(reset_button_->x() - gap - solve_width, solve.top(), solve_width,
                               solve.height());
}

QString Nudgeboard::note_text() const {
    if (par_)
        return tr("Par: %1").arg(*par_);
    // A shortest solution can take a while, the tables' first build longer still: the key shows at
    // once that it was heard.
    if (shortest_searching_ && par_wanted_)
        return tr("Par: \u2026");
    if (shortest_searching_ && hint_wanted_)
        return tr("Hint: \u2026");
    return {};
}

QString Nudgeboard::win_text() const {
    return tr("CONGRATULATIONS \n\n You solved the puzzle in %1 seconds \n using %2 moves! \n\n Click "
              "anywhere to play again.")
        .arg(elapsed_time_ / 1000)
        .arg(game_.moves());
}

void Nudgeboard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(QFont(common::look::ARIAL, look::TEXT_POINT_SIZE));
    painter.fillRect(QRect(GRID_ORIGINX, GRID_ORIGINY, GRID_SIZE, GRID_SIZE), look::TILES);

    painter.setPen(look::MOVE_COUNTER);
    const QString moves = tr("Moves: %1").arg(game_.moves());
    painter.drawText(QPoint(MOVES_X, STATUS_BASELINE), moves);
    const int seconds = elapsed_time_ / 1000;
    const int tenths = (elapsed_time_ % 1000) / 100;
    painter.setPen(look::TEXT);
    // A long count, or a longer word for it, pushes the clock along so that the two never run together.
    const int time_x =
        std::max(TIME_X, MOVES_X + painter.fontMetrics().horizontalAdvance(moves) + STATUS_GAP);
    painter.drawText(QPoint(time_x, STATUS_BASELINE), tr("Time: %1.%2 seconds").arg(seconds).arg(tenths));
    painter.drawText(QPoint(264, 742), tr("Order the cells chronologically to win!"));
    if (const QString note = note_text(); !note.isEmpty()) {
        painter.setPen(look::HINT);
        painter.drawText(QPoint(PAR_RIGHT - painter.fontMetrics().horizontalAdvance(note), STATUS_BASELINE),
                         note);
        painter.setPen(look::TEXT);
    }

    // In the free margin right of the grid: why par and the hint wait, until the tables are built, and
    // what Ctrl+R found.
    QStringList notes;
    if (building_tables_)
        notes << tr(
            "The solver's tables file is missing or damaged: building the tables, which takes a while.");
    if (!kept_note_.isEmpty())
        notes << kept_note_;
    if (!notes.isEmpty()) {
        painter.setPen(look::HINT);
        painter.drawText(TABLES_NOTE, Qt::TextWordWrap, notes.join(QStringLiteral("\n\n")));
        painter.setPen(look::TEXT);
    }

    QFont numbers(common::look::MONTSERRAT_BOLD, look::TILE_POINT_SIZE);
    numbers.setBold(true);
    painter.setFont(numbers);
    for (int r = 0; r < CELL_COUNT; ++r)
        for (int c = 0; c < CELL_COUNT; ++c) {
            const int value = game_.board()[r][c];
            const int x = GRID_ORIGINX + CELL_SIZE * c;
            const int y = GRID_ORIGINY + CELL_SIZE * r;
            if (value != 0)
                painter.drawText(
                    QPoint(x + CELL_SIZE / 2 - 12 - (value >= 10 ? 10 : 0), y + CELL_SIZE / 2 + 12),
                    QString::number(value));
            else
                painter.fillRect(QRect(x + 2, y + 2, 159, 159), look::EMPTY_CELL);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(x, y, CELL_SIZE, CELL_SIZE);
            painter.drawRect(x - 1, y - 1, CELL_SIZE + 2, CELL_SIZE + 2);
        }

    if (hint_cell_) {
        painter.setPen(QPen(look::HINT, HINT_PEN));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(GRID_ORIGINX + CELL_SIZE * hint_cell_->col + HINT_INSET,
                         GRID_ORIGINY + CELL_SIZE * hint_cell_->row + HINT_INSET, CELL_SIZE - 2 * HINT_INSET,
                         CELL_SIZE - 2 * HINT_INSET);
    }

    if (game_.won()) {
        painter.fillRect(rect(), look::WON_SCREEN);
        painter.setPen(look::WON_WORDS);
        painter.setFont(QFont(common::look::ARIAL, look::WIN_POINT_SIZE));
        painter.drawText(rect(), Qt::AlignCenter, win_text());
    }
}

void Nudgeboard::mousePressEvent(QMouseEvent* event) {
    if (solving_)
        return;
    if (game_.won()) {
        play_again();
        return;
    }
    const Cell cell = cell_at(event->position());
    const Board before = game_.board();
    show_slide(game_.slide(cell.row, cell.col), before);
}

void Nudgeboard::show_slide(const SlideResult& slid, const Board& before) {
    if (!slid.accepted)
        return;
    if (slid.tiles > 0)
        position_changed();
    stop_clock_if_won();
    changed(moved_words(before));
}

bool Nudgeboard::key_pressed(QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (const std::optional<Direction> direction = direction_for_key(key.key())) {
        slide_by_key(*direction);
        return true;
    }
    if (key.key() == Qt::Key_H) {
        show_hint();
        return true;
    }
    if (key.key() == Qt::Key_B) {
        show_par();
        return true;
    }
    return false;
}

std::optional<Direction> Nudgeboard::direction_for_key(int key) {
    switch (key) {
    case Qt::Key_Left:
        return Direction::Left;
    case Qt::Key_Right:
        return Direction::Right;
    case Qt::Key_Up:
        return Direction::Up;
    case Qt::Key_Down:
        return Direction::Down;
    default:
        return std::nullopt;
    }
}

void Nudgeboard::slide_by_key(Direction direction) {
    // Keys play only where a press on the grid would slide.
    if (solving_ || game_.won())
        return;
    const Board before = game_.board();
    const SlideResult slid = game_.slide_toward(direction);
    if (!slid.accepted)
        announce(tr("No tile can slide %1").arg(way_word(direction)));
    show_slide(slid, before);
}

void Nudgeboard::position_changed() {
    kept_note_.clear();
    hint_cell_.reset();
    par_.reset();
    hint_wanted_ = false;
    par_wanted_ = false;
    shortest_path_.reset();
    shortest_tickets_.invalidate_all();
    shortest_searching_ = false;
    shortest_.abandon();
}

void Nudgeboard::show_hint() {
    // Refused where a move is: nothing to hint during Solve or after a win.
    if (solving_ || game_.won())
        return;
    hint_wanted_ = true;
    ask_for_shortest();
}

void Nudgeboard::show_par() {
    if (solving_ || game_.won())
        return;
    par_wanted_ = true;
    ask_for_shortest();
}

void Nudgeboard::ask_for_shortest() {
    if (shortest_path_) {
        show_shortest();
        return;
    }
    // Whether its thread has ended or not, the search asked for first answers this key too.
    if (shortest_searching_)
        return;
    shortest_searching_ = true;
    // The note left of the move counter says at once that the key was heard.
    update();
    // A search for a position that is gone may still be stopping: this one starts beside it.
    shortest_.start([this, ticket = shortest_tickets_.take(), start = game_.board(),
                     groups = partition_](const common::SearchStop& stop) {
        std::optional<Path> path;
        // The tables serve every later position too: only a closing window stops their build. They
        // come from the file installed with the game; without it the player is told why par waits.
        // (A test's small groups are not in the file, and build in moments.)
        const auto building = [this, standard = groups == STANDARD_PARTITION](TablesFile) {
            if (!standard)
                return;
            answers_->post([this] {
                building_tables_ = true;
                update();
            });
        };
        if (const auto databases = loaded_databases(groups, &stop.closing, building))
            path = optimal_search(start, *databases, &stop.unwanted);
        answers_->post([this, ticket, path = std::move(path)] { shortest_found(ticket, path); });
    });
}

void Nudgeboard::shortest_found(common::Ticket ticket, const std::optional<Path>& path) {
    // Whichever position it was for, the tables are there now.
    building_tables_ = false;
    update();
    if (!shortest_tickets_.current(ticket))
        return;
    shortest_searching_ = false;
    // Nothing comes back for a board without a solution, or for tables that were not built.
    if (!path)
        return;
    shortest_path_ = path;
    show_shortest();
}

void Nudgeboard::show_shortest() {
    if (solving_ || game_.won())
        return;
    if (hint_wanted_ && !shortest_path_->empty())
        hint_cell_ = Cell{shortest_path_->front() / CELL_COUNT, shortest_path_->front() % CELL_COUNT};
    if (par_wanted_)
        par_ = static_cast<int>(shortest_path_->size());
    QStringList said;
    if (hint_cell_)
        said << tr("Hint: move tile %1").arg(game_.board()[hint_cell_->row][hint_cell_->col]);
    if (par_)
        said << tr("Par: %1 moves").arg(*par_);
    update();
    if (!said.isEmpty())
        announce(said.join(QStringLiteral(". ")));
}

void Nudgeboard::mouseMoveEvent(QMouseEvent* event) {
    const bool slidable = game_.in_line_with_blank(cell_at(event->position()));
    setCursor(slidable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Nudgeboard::closeEvent(QCloseEvent* event) {
    // A closed window may live on (a dialog's parent, a test); its searches have nobody to play for.
    stop_searches();
    common::GameWindow::closeEvent(event);
}

void Nudgeboard::display_solution() {
    if (solving_)
        return;
    solving_ = true;
    changed();

    solver_.start(
        [this, ticket = solve_tickets_.take(), start = game_.board()](const common::SearchStop& stop) {
            std::optional<Path> path = a_star_search(start, &stop.unwanted);
            // Handed to the window's thread; a window being destroyed has joined this thread first,
            // and answers still waiting go with it.
            answers_->post([this, ticket, path = std::move(path)]() mutable {
                search_finished(ticket, std::move(path));
            });
        });
}

void Nudgeboard::wait_for_search() {
    solver_.wait();
    answers_->take_all();
}

void Nudgeboard::wait_for_shortest() {
    shortest_.wait();
    answers_->take_all();
}

void Nudgeboard::search_finished(common::Ticket ticket, std::optional<Path> path) {
    if (!solve_tickets_.current(ticket))
        return;
    // The search cannot fail for a board dealt and slid here; if it ever did, nothing is played.
    solution_path_ = path.value_or(Path{});
    solution_index_ = 0;
    disconnect(solution_timer_, &QTimer::timeout, this, &Nudgeboard::solution_step);
    connect(solution_timer_, &QTimer::timeout, this, &Nudgeboard::solution_step);
    solution_timer_->start(PLAYBACK_TICK_MS);
}

void Nudgeboard::solution_step() {
    const std::size_t length = solution_path_ ? solution_path_->size() : 0;
    if (static_cast<std::size_t>(solution_index_) < length) {
        const Board before = game_.board();
        game_.move_blank((*solution_path_)[static_cast<std::size_t>(solution_index_)]);
        ++solution_index_;
        position_changed();
        changed(moved_words(before));
        return;
    }
    solving_ = false;
    solution_timer_->stop();
    game_.check_win();
    stop_clock_if_won();
    changed(game_.won() ? solved_text() : QString());
}

void Nudgeboard::stop_solving() {
    if (!solving_)
        return;
    solve_tickets_.invalidate_all();
    solver_.abandon();
    solving_ = false;
    solution_timer_->stop();
}

void Nudgeboard::play_again() {
    Game dealt;
    dealt.new_game(common::rng());
    // A new game's clock reads nought, and its first tick comes a whole tick from now.
    elapsed_time_ = 0;
    timer_->stop();
    start_from(dealt);
}
