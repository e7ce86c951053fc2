#include "chess/uci_engine.h"

#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <utility>

namespace chess {

namespace {
// About a second a move: quick enough to play against, and far stronger than needed at full skill.
constexpr int THINKING_MS = 1000;
// The engine's "Skill Level" option, 0 to 20, for each strength from the weakest up.
constexpr std::array<int, UciEngine::STRONGEST> SKILL_LEVELS = {0, 5, 10, 15, 20};

// The UCI line that sets up a game: its first position and the moves played since.
QByteArray position_line(const Position& game) {
    Position start = game;
    while (start.pop()) {
    }
    QByteArray line = start.fen() == Position().fen()
                          ? QByteArray("position startpos")
                          : "position fen " + QByteArray::fromStdString(start.fen());
    if (!game.move_stack().empty()) {
        line += " moves";
        for (const Move& move : game.move_stack())
            line += ' ' + QByteArray::fromStdString(move.uci());
    }
    return line;
}
} // namespace

UciEngine::UciEngine(QString program, QObject* parent) : QObject(parent), program_(std::move(program)) {}

namespace {
// Ends an engine at once: it is killed, so the wait for its end is short.
void end_process(QProcess* process) {
    process->kill();
    process->waitForFinished();
    delete process;
}
} // namespace

UciEngine::~UciEngine() {
    if (process_) {
        // Nothing may come of its last words.
        process_->disconnect(this);
        end_process(process_);
    }
}

QString UciEngine::installed_program() {
    for (const QStringList& places : {QStringList{}, QStringList{"/usr/games"}}) {
        const QString found = QStandardPaths::findExecutable("stockfish", places);
        if (!found.isEmpty())
            return found;
    }
    return "stockfish";
}

void UciEngine::set_strength(int strength) {
    strength_ = std::clamp(strength, WEAKEST, STRONGEST);
}

void UciEngine::search(const Position& game) {
    stop();
    if (!process_) {
        start_process();
        if (!process_)
            return; // it failed at once, and has said so
    }
    searched_ = game;
    searching_ = true;
    if (strength_sent_ != strength_) {
        send("setoption name Skill Level value " +
             QByteArray::number(SKILL_LEVELS[static_cast<std::size_t>(strength_ - WEAKEST)]));
        strength_sent_ = strength_;
    }
    send(position_line(game));
    send("go movetime " + QByteArray::number(THINKING_MS));
}

void UciEngine::stop() {
    if (!searching_)
        return;
    searching_ = false;
    if (!ready_) {
        // The search was never sent: take it back.
        pending_.removeIf(
            [](const QByteArray& line) { return line.startsWith("position") || line.startsWith("go"); });
        return;
    }
    // A stopped engine still names a move; that answer belongs to no one.
    send("stop");
    ++answers_to_ignore_;
}

void UciEngine::start_process() {
    process_ = new QProcess(this);
    connect(process_, &QProcess::readyReadStandardOutput, this, &UciEngine::read_lines);
    connect(process_, &QProcess::errorOccurred, this, [this] { fail(); });
    connect(process_, &QProcess::finished, this, [this] { fail(); });
    process_->start(program_, {});
    if (process_)
        process_->write("uci\n");
}

void UciEngine::send(const QByteArray& line) {
    if (!ready_)
        pending_.append(line);
    else
        process_->write(line + '\n');
}

void UciEngine::read_lines() {
    while (process_ && process_->canReadLine())
        answer(process_->readLine().trimmed());
}

void UciEngine::answer(const QByteArray& line) {
    if (line == "uciok") {
        ready_ = true;
        for (const QByteArray& waiting : std::exchange(pending_, {}))
            send(waiting);
        return;
    }
    if (!line.startsWith("bestmove"))
        return;
    if (answers_to_ignore_ > 0) {
        --answers_to_ignore_;
        return;
    }
    if (!searching_)
        return;
    searching_ = false;
    const QList<QByteArray> words = line.split(' ');
    const auto move = words.size() > 1 ? searched_.parse_uci(words[1].toStdString()) : std::nullopt;
    if (!move) {
        fail();
        return;
    }
    emit move_found(*move);
}

void UciEngine::fail() {
    if (!process_)
        return;
    QProcess* gone = std::exchange(process_, nullptr);
    gone->disconnect(this);
    // Not deleted here: this may run inside one of its own signals.
    QMetaObject::invokeMethod(
        this, [gone] { end_process(gone); }, Qt::QueuedConnection);
    ready_ = false;
    pending_.clear();
    strength_sent_ = 0;
    searching_ = false;
    answers_to_ignore_ = 0;
    emit failed();
}

} // namespace chess
