#pragma once

#include "common/answers.h"
#include "common/background_search.h"
#include "common/game_window.h"
#include "common/ticket.h"
#include "nudgeboard/game.h"
#include "nudgeboard/pattern_database.h"
#include "nudgeboard/solver.h"

#include <optional>
#include <string>

class QKeyEvent;
class QPushButton;
class QTimer;

// The sliding-tile puzzle window: holds one game, turns presses and arrow keys into slides, counts
// time, plays the solver's path back on Solve, and from a shortest solution marks the tile to move
// on H and shows par on B. The rules are the nudgeboard::Game it holds; the searches run beside
// the window and hand their answers back with a ticket, which a move or a new game invalidates.
class Nudgeboard : public common::GameWindow {
    Q_OBJECT
public:
    explicit Nudgeboard(QWidget* parent = nullptr);
    ~Nudgeboard() override;

    // The board, the moves and the outcome; everything else here is the window's own.
    const nudgeboard::Game& game() const { return game_; }
    // Takes up a game where it stands, as tests set up a position: a Solve under way stops and its
    // answer and its path are dropped, the hint and par go, and it is a game being played with both
    // buttons shown and the clock going on from where it stands. Not won until a win test finds the
    // goal.
    void start_from(const nudgeboard::Game& game);
    // The clock in milliseconds, a whole number of 100 ms ticks; the winning move stops it, so that
    // the overlay and the spoken result read it as it stood then.
    int elapsed_time() const { return elapsed_time_; }
    bool clock_running() const;
    // From Solve until the playback's last tick; clicks, keys and both buttons are dead meanwhile.
    bool solving() const { return solving_; }
    // Solve's path has come and is being played, one move per tick.
    bool playing_back() const;
    // The positions the blank moves into, as the last Solve's search returned them: none before
    // the first Solve, empty once another game is dealt or taken up.
    const std::optional<nudgeboard::Path>& solution_path() const { return solution_path_; }
    // The tile to move first from the position the hint was asked for; gone at the next move.
    std::optional<nudgeboard::Cell> hint_cell() const { return hint_cell_; }
    // The fewest moves that solve the position B was pressed in; gone at the next move.
    std::optional<int> par() const { return par_; }

    QPushButton* reset_button() const { return reset_button_; }
    QPushButton* solve_button() const { return solve_button_; }

    // What shows left of the move counter: par once known, and from the press of B or H until the
    // answer comes, that it is being worked out. Empty when there is nothing to show.
    QString note_text() const;
    // What Ctrl+R found when it took nothing up, right of the grid until the next move or game.
    QString kept_note() const { return kept_note_; }
    // The overlay's text for the current moves and clock.
    QString win_text() const;
    // The arrow keys and the way each slides; nothing for any other key.
    static std::optional<nudgeboard::Direction> direction_for_key(int key);

public slots:
    // Reset, or a click on the won board: a new deal, its clock from nought.
    void play_again();
    void display_solution();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What only a test does: NudgeboardTestAccess (tests/nudgeboard/) reaches these.
    friend struct NudgeboardTestAccess;
    // A tick of the clock's 100 ms timer; a test gives ticks to let time pass.
    void update_time();
    // A tick of the playback's 600 ms timer: the next move of the path, or after the last one the
    // end of Solve and the win test.
    void solution_step();
    // The groups of the pattern databases the shortest solutions are found with, from the next H or
    // B on; a test may give small ones, which build in moments.
    void set_partition(const nudgeboard::Partition& partition) { partition_ = partition; }

    // Waits for Solve's search and hands its path to the window, as its arrival would.
    // The window itself never waits for a search.
    void wait_for_search();
    // The same for the search for a shortest solution, which H and B ask for.
    void wait_for_shortest();
    // Solve's search has been started and its thread has not yet finished.
    bool search_running() const { return solver_.running(); }
    bool shortest_running() const { return shortest_.running(); }

    // A translated caption may be wider than its button: the two grow leftward.
    void fit_buttons_to_text();
    // The buttons as the game stands: both hidden under a win's overlay, both dead during Solve.
    void show_state() override;
    // The clock stands from the winning move on, so that it reads what the overlay says.
    void stop_clock_if_won();
    // What a press or an arrow did, on screen.
    void show_slide(const nudgeboard::SlideResult& slid, const nudgeboard::Board& before);
    // What a screen reader says: a cell by its tile and place, the whole board, and the tiles a
    // move slid (with the win it brought; nothing when no tile moved).
    QString cell_name(int index) const;
    QString describe() const override;
    QString moved_words(const nudgeboard::Board& before) const;
    // The way tiles go, as the spoken sentences name it ("left").
    static QString way_word(nudgeboard::Direction direction);
    QString solved_text() const;
    bool key_pressed(QKeyEvent& key) override;
    void slide_by_key(nudgeboard::Direction direction);
    // H and B: each shows its part of a shortest solution of this position, worked out once.
    void show_hint();
    void show_par();
    void ask_for_shortest();
    void shortest_found(common::Ticket ticket, const std::optional<nudgeboard::Path>& path);
    void show_shortest();
    // Every move and every new game: the hint and par no longer hold, nor any answer on its way.
    void position_changed();
    void search_finished(common::Ticket ticket, std::optional<nudgeboard::Path> path);
    // Ends a Solve under way, its search's answer dropped and its playback stopped.
    void stop_solving();
    // Tells every search to give up, the tables' build included.
    void stop_searches();
    // Kept when the window closes, if it is under way; taken up by Ctrl+R with its moves and its
    // clock.
    std::optional<std::string> kept_text() const;
    void take_up(const nudgeboard::KeptGame& kept);
    // What Ctrl+R found when it took nothing up, in the margin right of the grid until the next
    // move or game.
    void show_note(const QString& note) override;

    nudgeboard::Game game_;
    bool solving_ = false;
    std::optional<nudgeboard::Path> solution_path_;
    // The next move of the path to play.
    int solution_index_ = 0;
    QTimer* solution_timer_ = nullptr;
    QTimer* timer_ = nullptr;
    int elapsed_time_ = 0;
    QPushButton* reset_button_ = nullptr;
    QPushButton* solve_button_ = nullptr;
    std::optional<nudgeboard::Cell> hint_cell_;
    std::optional<int> par_;
    nudgeboard::Partition partition_ = nudgeboard::STANDARD_PARTITION;

    common::BackgroundSearch solver_;                      // Solve's
    common::BackgroundSearch shortest_;                    // shortest solutions', for H and B
    common::Answers* answers_ = new common::Answers(this); // both's, on the window's thread
    // Solve's search carries a ticket; taking up another game invalidates it.
    common::TicketOffice solve_tickets_;
    // A shortest search carries a ticket of the position it is for; every move invalidates them.
    common::TicketOffice shortest_tickets_;
    // A search for this position is under way: a second key waits for its answer, not a second one.
    bool shortest_searching_ = false;
    bool hint_wanted_ = false;
    bool par_wanted_ = false;
    std::optional<nudgeboard::Path> shortest_path_; // of this position, once found
    // The tables' file did not serve and they are being built: the window says so meanwhile.
    bool building_tables_ = false;
    QString kept_note_;
};
