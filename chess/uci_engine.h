#pragma once

#include "chess/rules/position.h"
#include "chess/rules/types.h"
#include "chess/uci_reply.h"
#include "common/ticket.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <deque>
#include <optional>

namespace chess {

// Why the engine gave no move.
enum class EngineFailure {
    NotFound,    // it could not be started: not installed, or not a program
    Exited,      // it ended on its own, with an exit status
    Crashed,     // it was ended by a signal
    IllegalMove, // it answered with a move that cannot be played in the game it was given
};

// A chess engine run as a child process and spoken to in UCI. Nothing here waits for the engine:
// its answers arrive through the event loop, so the window stays live while it thinks.
class UciEngine : public QObject {
    Q_OBJECT
public:
    static constexpr int WEAKEST = 1;
    static constexpr int STRONGEST = 5;

    // `program` is the engine to run: a path, or a name looked up on the PATH.
    explicit UciEngine(QString program, QObject* parent = nullptr);
    ~UciEngine() override;

    // The installed engine the window plays with: stockfish on the PATH or where Debian puts it.
    static QString installed_program();

    // From WEAKEST to STRONGEST; the middle one at the start. It takes effect from the next search.
    void set_strength(int strength);
    int strength() const { return strength_; }

    // Asks for a move for the side to move in `game`, starting the engine first if it is not
    // running; a search under way is stopped first. The answer comes as move_found, or failed when
    // there is none to be had.
    void search(const Position& game);
    // Asks for the best move for the side to move in `game`, at full strength whatever the
    // opponent's, in a short search. The answer comes as hint_found, or failed; like search, it
    // stops whatever search is under way.
    void hint(const Position& game);
    // Drops every answer still to come: a search under way is told to stop, and the move it then
    // gives plays nowhere.
    void stop();
    // A search is under way whose answer will come as move_found.
    bool searching() const;
    // A search is under way whose answer will come as hint_found.
    bool hinting() const;

signals:
    void move_found(chess::Move move);
    // The best move found and the engine's last judgement of the position, for the side to move;
    // none if it gave no score.
    void hint_found(chess::Move move, std::optional<chess::UciScore> score);
    // The engine could not be started, stopped running, or answered with no legal move; the exit
    // status counts for Exited only. It is not started again on its own; the next search tries.
    void failed(chess::EngineFailure failure, int exit_status);

private:
    // What a search is asked for: the computer's move at its strength, or the best move for a hint.
    enum class Asked { Move, Hint };

    void ask(const Position& game, Asked asked);
    // A search is under way whose answer is still to be used.
    bool asking() const;
    void start_process();
    void send(const QByteArray& line);
    void read_lines();
    void answer(const QByteArray& line);
    // Ends the engine's process, which is not waited for, and reports why.
    void fail(EngineFailure failure, int exit_status = 0);

    QString program_;
    QProcess* process_ = nullptr; // none while no engine runs
    bool ready_ = false;          // the engine has said uciok; lines before that wait in pending_
    QList<QByteArray> pending_;
    int strength_ = 3;
    // The Skill Level the engine was last told, which hints and moves change; none since it started.
    std::optional<int> skill_sent_;
    // A search asked for: the ticket its answer must still hold to be played, the game asked
    // about, which the answer is read in, and the engine's judgement so far.
    struct Question {
        common::Ticket ticket;
        Position game;
        Asked asked;
        std::optional<UciScore> score;
    };
    // The engine answers each "go" with one "bestmove", in the order asked: so the oldest question
    // here is the one the next answer belongs to, whether it was stopped since or not.
    std::deque<Question> questions_;
    common::TicketOffice tickets_;
};

} // namespace chess
