#pragma once

#include "nudgeboard/background_search.h"
#include "nudgeboard/game.h"
#include "nudgeboard/solver.h"

#include <QWidget>
#include <optional>

class QKeyEvent;
class QPushButton;
class QTimer;

namespace common {
class GameKeys;
}

// The sliding-tile puzzle window: holds one game, turns presses and arrow keys into slides, counts
// time, plays the solver's path back on Solve and marks the tile to move on H.
class Nudgeboard : public QWidget {
    Q_OBJECT
public:
    explicit Nudgeboard(QWidget* parent = nullptr);
    ~Nudgeboard() override;

    // The overlay's text for the current moves and clock.
    QString win_text() const;
    // Waits for the running searches (Solve's and the hint's) and hands their results to the
    // window, as their completion would.
    void wait_for_search();
    // Solve's search has been started and its thread has not yet finished.
    bool search_running() const { return solver.running(); }
    bool hint_running() const { return hinter.running(); }
    // The arrow keys and the way each slides; nothing for any other key.
    static std::optional<nudgeboard::Direction> direction_for_key(int key);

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
    common::GameKeys* keys = nullptr;
    // The tile to move first from the position the hint was asked for; gone at the next move.
    std::optional<nudgeboard::Cell> hint_cell;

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
    // What a press or an arrow did, on screen.
    void show_slide(const nudgeboard::SlideResult& slid);
    bool key_pressed(QKeyEvent& key);
    void slide_by_key(nudgeboard::Direction direction);
    void show_hint();
    void hint_found(int serial, const std::optional<nudgeboard::Path>& path);
    // Every move and every new game: the hint no longer holds, nor any answer still on its way.
    void position_changed();
    void search_finished(std::optional<nudgeboard::Path> path);

    nudgeboard::BackgroundSearch solver; // Solve's
    nudgeboard::BackgroundSearch hinter; // H's
    int position_serial = 0;             // counts position_changed(), to tell stale answers
};
