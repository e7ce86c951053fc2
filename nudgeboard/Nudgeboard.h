#pragma once

#include "nudgeboard/game.h"
#include "nudgeboard/solver.h"

#include <QWidget>
#include <atomic>
#include <optional>
#include <thread>

class QPushButton;
class QTimer;

// The sliding-tile puzzle window: holds one game, turns presses into slides, counts time, and
// plays the solver's path back on Solve.
class Nudgeboard : public QWidget {
    Q_OBJECT
public:
    explicit Nudgeboard(QWidget* parent = nullptr);
    ~Nudgeboard() override;

    // The overlay's text for the current moves and clock.
    QString win_text() const;
    // Waits for a running search and hands its path to the window, as its completion would.
    void wait_for_search();
    // A search has been started and its thread has not yet finished.
    bool search_running() const { return search_active.load(); }

    // The board, the moves and the outcome; everything below it is the window's own.
    nudgeboard::Game game;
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
    void closeEvent(QCloseEvent* event) override;

private:
    void initUI();
    void initialize_board();
    // A won game hides both buttons; the overlay shows at the next paint.
    void show_win();
    void search_finished(std::optional<nudgeboard::Path> path);

    // The search runs on its own thread so the window keeps painting and the clock keeps
    // ticking; closing the window raises the flag and the search gives up within moments.
    std::thread search_thread;
    std::atomic<bool> cancel_search{false};
    std::atomic<bool> search_active{false};
};
