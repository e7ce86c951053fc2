#pragma once

#include "chess/rules/position.h"
#include "chess/rules/types.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>

namespace chess {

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
    // running. The answer comes as move_found, or failed when there is none to be had.
    void search(const Position& game);
    // Stops a running search; the move it then gives is ignored.
    void stop();
    bool searching() const { return searching_; }

signals:
    void move_found(chess::Move move);
    // The engine could not be started, stopped running, or answered with no legal move. It is not
    // started again on its own; the next search tries.
    void failed();

private:
    void start_process();
    void send(const QByteArray& line);
    void read_lines();
    void answer(const QByteArray& line);
    void fail();

    QString program_;
    QProcess* process_ = nullptr; // none while no engine runs
    bool ready_ = false;          // the engine has said uciok; lines before that wait in pending_
    QList<QByteArray> pending_;
    int strength_ = 3;
    int strength_sent_ = 0;
    bool searching_ = false;
    // Searches stopped or left behind whose answers are still to come.
    int answers_to_ignore_ = 0;
    Position searched_;
};

} // namespace chess
