#include "chess/uci_engine.h"

#include "chess/uci_reply.h"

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
// A hint is the best move the engine sees in a glance: long enough for a sound move, short enough
// that the arrow follows the key press at once.
constexpr int HINT_MS = 300;
constexpr int HINT_SKILL = SKILL_LEVELS.back();

// The UCI line that sets up a game: its first position and the moves played since.
QByteArray position_line(const Position& game) {
    const Position start = game.start_position();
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
    ask(game, Asked::Move);
}

void UciEngine::hint(const Position& game) {
    ask(game, Asked::Hint);
}

void UciEngine::ask(const Position& game, Asked asked) {
    stop();
    if (!process_) {
        start_process();
        if (!process_)
            return; // it failed at once, and has said so
    }
    questions_.push_back({tickets_.take(), game, asked, std::nullopt});
    const int skill =
        asked == Asked::Hint ? HINT_SKILL : SKILL_LEVELS[static_cast<std::size_t>(strength_ - WEAKEST)];
    if (skill_sent_ != skill) {
        send("setoption name Skill Level value " + QByteArray::number(skill));
        skill_sent_ = skill;
    }
    send(position_line(game));
    send("go movetime " + QByteArray::number(asked == Asked::Hint ? HINT_MS : THINKING_MS));
}

bool UciEngine::asking() const {
    return !questions_.empty() && tickets_.current(questions_.back().ticket);
}

bool UciEngine::searching() const {
    return asking() && questions_.back().asked == Asked::Move;
}

bool UciEngine::hinting() const {
    return asking() && questions_.back().asked == Asked::Hint;
}

void UciEngine::stop() {
    if (!asking())
        return;
    tickets_.invalidate_all();
    if (!ready_) {
        // The search was never sent: take it back, and with it the answer it would have had.
        pending_.removeIf(
            [](const QByteArray& line) { return line.startsWith("position") || line.startsWith("go"); });
        questions_.clear();
        return;
    }
    // A stopped engine still names a move, which its stale ticket drops.
    send("stop");
}

void UciEngine::start_process() {
    process_ = new QProcess(this);
    connect(process_, &QProcess::readyReadStandardOutput, this, &UciEngine::read_lines);
    // An engine that stops running is told apart from one that never ran. A crash is reported by
    // errorOccurred and then by finished, and a write to an engine that has just exited fails
    // before finished arrives: finished alone says how it ended.
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(EngineFailure::NotFound);
    });
    connect(process_, &QProcess::finished, this, [this](int exit_code, QProcess::ExitStatus status) {
        if (status == QProcess::CrashExit)
            fail(EngineFailure::Crashed);
        else
            fail(EngineFailure::Exited, exit_code);
    });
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
    const UciReply reply = read_uci_reply(line.toStdString());
    if (std::holds_alternative<UciReady>(reply)) {
        ready_ = true;
        for (const QByteArray& waiting : std::exchange(pending_, {}))
            send(waiting);
        return;
    }
    if (questions_.empty())
        return;
    if (const auto* score = std::get_if<UciScore>(&reply)) {
        // Scores come while the oldest question is searched. A bound only stands in for an exact
        // score until one comes.
        std::optional<UciScore>& kept = questions_.front().score;
        if (!score->bound || !kept || kept->bound)
            kept = *score;
        return;
    }
    const auto* best = std::get_if<UciBestMove>(&reply);
    if (!best)
        return;
    const Question question = std::move(questions_.front());
    questions_.pop_front();
    if (!tickets_.current(question.ticket))
        return;
    const auto move = question.game.parse_uci(best->move);
    if (!move) {
        fail(EngineFailure::IllegalMove);
        return;
    }
    if (question.asked == Asked::Hint)
        emit hint_found(*move, question.score);
    else
        emit move_found(*move);
}

void UciEngine::fail(EngineFailure failure, int exit_status) {
    if (!process_)
        return;
    QProcess* gone = std::exchange(process_, nullptr);
    gone->disconnect(this);
    // Not deleted here: this may run inside one of its own signals.
    QMetaObject::invokeMethod(
        this, [gone] { end_process(gone); }, Qt::QueuedConnection);
    ready_ = false;
    pending_.clear();
    skill_sent_.reset();
    // An ended engine answers nothing more.
    questions_.clear();
    emit failed(failure, exit_status);
}

} // namespace chess
