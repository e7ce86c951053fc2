#pragma once

#include "nudgeboard/background_search.h"
#include "nudgeboard/game.h"
#include "nudgeboard/pattern_database.h"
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
// time, plays the solver's path back on Solve, and from a shortest solution marks the tile to move
// on H and shows par on B.
class Nudgeboard : public QWidget {
    Q_OBJECT
public:
    explicit Nudgeboard(QWidget* parent = nullptr);
    ~Nudgeboard() override;

    // The overlay's text for the current moves and clock.
    QString win_text() const;
    void fit_buttons_to_text();
    // Waits for Solve's search and hands its path to the window, as its completion would.
    void wait_for_search();
    // The same for the search for a shortest solution, which H and B ask for.
    void wait_for_shortest();
    // Solve's search has been started and its thread has not yet finished.
    bool search_running() const { return solver.running(); }
    bool shortest_running() const { return shortest.running(); }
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
    // The fewest moves that solve the position B was pressed in; gone at the next move.
    std::optional<int> par;
    // The groups of the pattern databases the shortest solutions are found with; a test may give
    // small ones, which build in moments.
    nudgeboard::Partition partition = nudgeboard::STANDARD_PARTITION;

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
    // H and B: each shows its part of a shortest solution of this position, worked out once.
    void show_hint();
    void show_par();
    void ask_for_shortest();
    void shortest_found(int serial, const std::optional<nudgeboard::Path>& path);
    void show_shortest();
    // Every move and every new game: the hint and par no longer hold, nor any answer on its way.
    void position_changed();
    void search_finished(std::optional<nudgeboard::Path> path);
    // Tells both searches to give up, the tables' build included.
    void stop_searches();

    nudgeboard::BackgroundSearch solver;   // Solve's
    nudgeboard::BackgroundSearch shortest; // a shortest solution's, for H and B
    // Raised at every move: the shortest search under way is for a position that is gone. The
    // databases it may be building are for every position, and go on.
    std::atomic<bool> shortest_stale{false};
    int position_serial = 0; // counts position_changed(), to tell stale answers
    bool hint_wanted = false;
    bool par_wanted = false;
    std::optional<nudgeboard::Path> shortest_path; // of this position, once found
};
