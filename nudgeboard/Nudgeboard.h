#pragma once

#include "nudgeboard/puzzle.h"
#include "nudgeboard/solver.h"

#include <QWidget>
#include <atomic>
#include <optional>
#include <thread>

class QPushButton;
class QTimer;

// The sliding-tile puzzle window: deals a solvable board, slides tiles on clicks, counts moves and
// time, and plays the solver's path back on Solve.
class Nudgeboard : public QWidget {
    Q_OBJECT
public:
    explicit Nudgeboard(QWidget* parent = nullptr);
    ~Nudgeboard() override;

    // The overlay's text for the current moves and clock.
    QString win_text() const;
    // Waits for a running search and hands its path to the window, as its completion would.
    void wait_for_search();

    nudgeboard::Board board;
    nudgeboard::Order order{};
    int moves = 0;
    bool win = false;
    bool solving = false;
    std::optional<nudgeboard::Path> solution_path;
    int solution_index = 0;
    QTimer* solution_timer = nullptr;
    QTimer* timer = nullptr;
    int elapsed_time = 0;
    QPushButton* reset_button = nullptr;
    QPushButton* solve_button = nullptr;

public slots:
    void play_again();
    void display_solution();
    void update_time();
    void solution_step();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void initUI();
    void initialize_board();
    void check_win();
    void clear_board();
    void search_finished(std::optional<nudgeboard::Path> path);

    // The search runs on its own thread so the window keeps painting and the clock keeps
    // ticking; closing the window raises the flag and the search gives up within moments.
    std::thread search_thread;
    std::atomic<bool> cancel_search{false};
};
