#include "Nudgeboard.h"

#include "common/random.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace nudgeboard;

namespace {

constexpr int CELL_SIZE = 160;
constexpr int W_WIDTH = 1024;
constexpr int W_HEIGHT = 768;
constexpr int GRID_ORIGINX = (W_WIDTH - CELL_SIZE * CELL_COUNT) / 2;
constexpr int GRID_ORIGINY = 60;
constexpr int GRID_SIZE = CELL_SIZE * CELL_COUNT;

constexpr int CLOCK_TICK_MS = 100;
constexpr int PLAYBACK_TICK_MS = 600;

const QColor GRID_COLOUR(100, 100, 100);
const QColor MOVES_COLOUR(60, 120, 255);
const QColor TEXT_COLOUR(232, 232, 232);
const QColor BLANK_COLOUR(138, 43, 226);
const QColor OVERLAY_COLOUR(128, 128, 128);

const QString BUTTON_STYLE = QStringLiteral("QPushButton { background-color: %1; border: 1px solid black; "
                                            "border-radius: 5px; font-size: 19px; }");

// The grid cell under a window point, or (-1, -1) off the grid.
Cell cell_at(QPoint point) {
    if (point.x() < GRID_ORIGINX || point.x() >= GRID_ORIGINX + GRID_SIZE || point.y() < GRID_ORIGINY ||
        point.y() >= GRID_ORIGINY + GRID_SIZE)
        return {};
    return {(point.y() - GRID_ORIGINY) / CELL_SIZE, (point.x() - GRID_ORIGINX) / CELL_SIZE};
}

int floor_div(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

Nudgeboard::Nudgeboard(QWidget* parent) : QWidget(parent) {
    clear_board();
    setMouseTracking(true);
    initUI();
    initialize_board();

    solution_timer = new QTimer(this);
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &Nudgeboard::update_time);
    elapsed_time = 0;
    timer->start(CLOCK_TICK_MS);

    reset_button = new QPushButton("Reset", this);
    reset_button->setGeometry(W_WIDTH - 268, GRID_ORIGINY - 46, 78, 39);
    reset_button->setStyleSheet(BUTTON_STYLE.arg("#cc6666"));
    reset_button->setCursor(Qt::PointingHandCursor);
    connect(reset_button, &QPushButton::clicked, this, &Nudgeboard::play_again);

    solve_button = new QPushButton("Solve", this);
    solve_button->setGeometry(W_WIDTH - 354, GRID_ORIGINY - 46, 78, 39);
    solve_button->setStyleSheet(BUTTON_STYLE.arg("#66cc66"));
    solve_button->setCursor(Qt::PointingHandCursor);
    connect(solve_button, &QPushButton::clicked, this, &Nudgeboard::display_solution);

    show();
}

Nudgeboard::~Nudgeboard() {
    cancel_search = true;
    if (search_thread.joinable())
        search_thread.join();
}

void Nudgeboard::initUI() {
    setWindowTitle("Nudgeboard");
    setFixedSize(W_WIDTH, W_HEIGHT);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("background-color: #010101;");
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(floor_div(available.width() - W_WIDTH, 2), floor_div(available.height() - W_HEIGHT, 2));
    }
}

void Nudgeboard::clear_board() {
    for (auto& row : board)
        row.fill(-1);
}

void Nudgeboard::initialize_board() {
    order = random_solvable_order(common::rng());
    board = board_from_order(order);
}

void Nudgeboard::check_win() {
    if (!is_goal(board))
        return;
    win = true;
    reset_button->hide();
    solve_button->hide();
    update();
}

void Nudgeboard::update_time() {
    elapsed_time += CLOCK_TICK_MS;
    update();
}

QString Nudgeboard::win_text() const {
    return QString("CONGRATULATIONS \n\n You solved the puzzle in %1 seconds \n using %2 moves! \n\n Click "
                   "anywhere to play again.")
        .arg(elapsed_time / 1000)
        .arg(moves);
}

void Nudgeboard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(QFont("Arial", 18));
    painter.fillRect(QRect(GRID_ORIGINX, GRID_ORIGINY, GRID_SIZE, GRID_SIZE), GRID_COLOUR);

    painter.setPen(MOVES_COLOUR);
    painter.drawText(QPoint(192, 45), QString("Moves: %1").arg(moves));
    const int seconds = elapsed_time / 1000;
    const int tenths = (elapsed_time % 1000) / 100;
    painter.setPen(TEXT_COLOUR);
    painter.drawText(QPoint(372, 45), QString("Time: %1.%2 seconds").arg(seconds).arg(tenths));
    painter.drawText(QPoint(264, 742), "Order the cells chronologically to win!");

    QFont numbers("Montserrat Bold", 20);
    numbers.setBold(true);
    painter.setFont(numbers);
    for (int r = 0; r < CELL_COUNT; ++r)
        for (int c = 0; c < CELL_COUNT; ++c) {
            const int value = board[r][c];
            const int x = GRID_ORIGINX + CELL_SIZE * c;
            const int y = GRID_ORIGINY + CELL_SIZE * r;
            if (value != 0)
                painter.drawText(
                    QPoint(x + CELL_SIZE / 2 - 12 - (value >= 10 ? 10 : 0), y + CELL_SIZE / 2 + 12),
                    QString::number(value));
            else
                painter.fillRect(QRect(x + 2, y + 2, 159, 159), BLANK_COLOUR);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(x, y, CELL_SIZE, CELL_SIZE);
            painter.drawRect(x - 1, y - 1, CELL_SIZE + 2, CELL_SIZE + 2);
        }

    if (win) {
        // The clock stops when the overlay first shows, so it reads what the overlay says.
        timer->stop();
        painter.fillRect(rect(), OVERLAY_COLOUR);
        painter.setPen(Qt::white);
        painter.setFont(QFont("Arial", 28));
        painter.drawText(rect(), Qt::AlignCenter, win_text());
    }
}

void Nudgeboard::mousePressEvent(QMouseEvent* event) {
    if (solving)
        return;
    if (win) {
        play_again();
        return;
    }
    const Cell cell = cell_at(event->position().toPoint());
    if (cell.row < 0)
        return;
    const std::optional<int> shifted = slide_tiles(board, cell.row, cell.col);
    if (!shifted)
        return;
    moves += *shifted;
    check_win();
    update();
}

void Nudgeboard::mouseMoveEvent(QMouseEvent* event) {
    const Cell cell = cell_at(event->position().toPoint());
    const Cell blank = find_empty_cell(board);
    const bool slidable = cell.row >= 0 && blank.row >= 0 && (cell.row == blank.row || cell.col == blank.col);
    setCursor(slidable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Nudgeboard::display_solution() {
    if (solving)
        return;
    solving = true;
    solve_button->setEnabled(false);
    reset_button->setEnabled(false);
    repaint();

    if (search_thread.joinable())
        search_thread.join();
    search_thread = std::thread([this, start = board] {
        std::optional<Path> path = a_star_search(start, &cancel_search);
        // Queued to the window's thread; a window being destroyed has joined this thread first,
        // and Qt drops events still posted to it.
        QMetaObject::invokeMethod(
            this, [this, path = std::move(path)]() mutable { search_finished(std::move(path)); },
            Qt::QueuedConnection);
    });
}

void Nudgeboard::wait_for_search() {
    if (search_thread.joinable())
        search_thread.join();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void Nudgeboard::search_finished(std::optional<Path> path) {
    if (search_thread.joinable())
        search_thread.join();
    // The search cannot fail for a board dealt and slid here; if it ever did, nothing is played.
    solution_path = path.value_or(Path{});
    disconnect(solution_timer, &QTimer::timeout, this, &Nudgeboard::solution_step);
    connect(solution_timer, &QTimer::timeout, this, &Nudgeboard::solution_step);
    solution_timer->start(PLAYBACK_TICK_MS);
}

void Nudgeboard::solution_step() {
    const std::size_t length = solution_path ? solution_path->size() : 0;
    if (static_cast<std::size_t>(solution_index) < length) {
        apply_path(board, Path{(*solution_path)[static_cast<std::size_t>(solution_index)]});
        ++moves;
        ++solution_index;
        update();
        return;
    }
    solving = false;
    solution_timer->stop();
    solve_button->setEnabled(true);
    reset_button->setEnabled(true);
    check_win();
}

void Nudgeboard::play_again() {
    clear_board();
    moves = 0;
    win = false;
    solution_path = Path{};
    solution_index = 0;
    initialize_board();
    reset_button->show();
    solve_button->show();
    elapsed_time = 0;
    timer->start(CLOCK_TICK_MS);
    update();
}
