#include "tests/monkey.h"

#include "chess/Chess.h"
#include "chess/game_text.h"
#include "chess/rules/svg.h"
#include "chess_move_text_fixtures.h"
#include "common/random.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <optional>
#include <vector>

using chess::ChessMainWindow;
using chess::Move;
using chess::Position;
using chess::Square;

namespace {

constexpr int EVENTS = 2000;

// A window point on a square of the board as it is drawn (flipped or not), anywhere inside it.
QPoint point_on(monkey::Monkey& m, const ChessMainWindow& w, Square square) {
    const chess::ChessGuiBoard& board = *w.board_widget();
    const double side = std::min(board.width(), board.height()) / 8.0;
    const int column = board.flipped() ? 7 - square.file() : square.file();
    const int row = board.flipped() ? square.rank() : 7 - square.rank();
    const QPoint inside(static_cast<int>(column * side) + m.uniform(1, static_cast<int>(side) - 2),
                        static_cast<int>(row * side) + m.uniform(1, static_cast<int>(side) - 2));
    return board.mapTo(&w, inside);
}

// The move a keen player would like to make: one that mates, else now and then a capture, which
// thins the board toward stalemates and bare kings; none when nothing stands out.
std::optional<Move> keen_move(monkey::Monkey& m, const Position& position) {
    const std::vector<Move> moves = position.legal_moves();
    std::vector<Move> captures;
    for (const Move& move : moves) {
        Position after = position;
        after.push(move);
        if (after.is_checkmate())
            return move;
        if (position.piece_at(move.to))
            captures.push_back(move);
    }
    if (!captures.empty() && m.chance(60))
        return captures[static_cast<std::size_t>(m.uniform(0, static_cast<int>(captures.size()) - 1))];
    return std::nullopt;
}

// A press a player might make: on a piece of the side to move when none is chosen, on one of the
// chosen piece's destinations after that, now and then on any square.
QPoint purposeful_press(monkey::Monkey& m, const ChessMainWindow& w) {
    const chess::ChessGuiBoard& board = *w.board_widget();
    if (m.chance(85)) {
        const std::optional<Move> keen = keen_move(m, board.position());
        if (board.selected_square() && !board.collected_moves().empty()) {
            if (keen && keen->from == *board.selected_square())
                return point_on(m, w, keen->to);
            const auto& moves = board.collected_moves();
            return point_on(
                m, w, moves[static_cast<std::size_t>(m.uniform(0, static_cast<int>(moves.size()) - 1))].to);
        }
        if (keen)
            return point_on(m, w, keen->from);
        std::vector<Square> own;
        for (const Move& move : board.position().legal_moves())
            own.push_back(move.from);
        if (!own.empty())
            return point_on(m, w,
                            own[static_cast<std::size_t>(m.uniform(0, static_cast<int>(own.size()) - 1))]);
    }
    return point_on(m, w, Square::from_index(m.uniform(0, 63)));
}

// The position reached by playing the move stack from the start, as a check of the position itself.
QString replayed_fen(const Position& position) {
    Position replay;
    for (const Move& move : position.move_stack())
        if (!replay.push(move))
            return QStringLiteral("(move %1 of the stack is illegal on replay)")
                .arg(QString::fromStdString(move.uci()));
    return QString::fromStdString(replay.fen());
}

// What the window must show for one move stack. Worked out again only when the stack changes: the
// list's SAN texts cost a move generation per move played.
struct Expectation {
    bool known = false;
    std::vector<Move> stack;
    std::vector<std::string> list;
    QString list_text;
    QString status;
    std::vector<Move> legal;
};

// The position on its own, checked once per new position: it is its moves played from the start, its
// FEN reads back, and the game's end agrees with the moves left (mate and stalemate never both).
QString fault_in_position(const Position& position) {
    const QString fen = QString::fromStdString(position.fen());
    const QString replayed = replayed_fen(position);
    if (replayed != fen)
        return QStringLiteral("the position %1 is not its moves played from the start (%2)")
            .arg(fen, replayed);
    const auto reread = Position::from_fen(position.fen());
    if (!reread || reread->fen() != position.fen())
        return QStringLiteral("the position's FEN %1 does not read back").arg(fen);
    const bool no_moves = position.legal_moves().empty();
    if (position.is_checkmate() && position.is_stalemate())
        return QStringLiteral("checkmate and stalemate at once");
    if (no_moves != (position.is_checkmate() || position.is_stalemate()))
        return QStringLiteral("%1 legal moves but %2")
            .arg(position.legal_moves().size())
            .arg(no_moves ? "no end" : "an end");
    return {};
}

// What the window shows, in a few words: an event that leaves this alone changed nothing on screen.
QString screen_of(const ChessMainWindow& w) {
    const chess::ChessGuiBoard& board = *w.board_widget();
    return QString::fromStdString(board.position().fen()) + '|' +
           (board.selected_square() ? QString::fromStdString(board.selected_square()->name()) : QString()) +
           '|' + QString::number(board.flipped()) + '|' + w.game_info()->move_history()->text() + '|' +
           w.game_info()->status_label()->text();
}

// The picture the board must show: the last move played as an arrow, the selected square framed,
// and its piece's destinations marked.
QByteArray expected_picture(const Position& position, const std::optional<Square>& selected,
                            const std::vector<Move>& destinations, bool flipped) {
    chess::SvgOptions options;
    options.flipped = flipped;
    if (const auto last = position.last_move())
        options.arrows.push_back({last->from, last->to});
    if (selected)
        options.arrows.push_back({*selected, *selected, "#ffcc00"});
    for (const Move& move : destinations)
        options.marked.insert(move.to);
    options.size = 400;
    return QByteArray::fromStdString(chess::svg(position, options));
}

// The notes the status line carries after the game's own status: the promotion piece chosen by
// key, and the move shown while the game is browsed (numbered as the list numbers it).
QString expected_notes(const chess::ChessGuiBoard& board) {
    QString notes;
    if (const auto piece = board.session().promotion_choice()) {
        const char* names[] = {"pawn", "knight", "bishop", "rook", "queen", "king"};
        notes += QStringLiteral(" (promote to %1)").arg(names[static_cast<int>(*piece)]);
    }
    if (const auto shown = board.session().shown_moves()) {
        int number = 0;
        if (*shown > 0) {
            Position before = board.shown_position();
            before.pop();
            number = before.fullmove_number();
        }
        notes += QStringLiteral(" (viewing move %1)").arg(number);
    }
    return notes;
}

// Everything that must hold between two events; empty when it all holds.
QString fault_in(const ChessMainWindow& w, bool expected_flip, Expectation& e) {
    const chess::ChessGuiBoard& board = *w.board_widget();
    const Position& position = board.position();
    if (!e.known || e.stack != position.move_stack()) {
        if (const QString fault = fault_in_position(position); !fault.isEmpty())
            return fault;
        e.known = true;
        e.stack = position.move_stack();
        e.list = chess_test::numbered_move_list(position);
        e.list_text = QString::fromStdString(chess_test::join_lines(e.list));
        e.status = QString::fromStdString(chess::status_text(position));
        e.legal = position.legal_moves();
    }

    // The move list beside the board is the position's own move stack, move for move.
    if (w.game_info()->move_list() != e.list)
        return QStringLiteral("the move list has %1 entries for %2 moves played: \"%3\"")
            .arg(w.game_info()->move_list().size())
            .arg(position.move_stack().size())
            .arg(QString::fromStdString(chess_test::join_lines(w.game_info()->move_list())));
    // While the game is browsed the list marks the move shown last.
    const auto shown = board.session().shown_moves();
    const QString list_text = shown && *shown > 0
                                  ? QString::fromStdString(chess_test::join_lines(
                                        chess_test::numbered_move_list(position, *shown - 1, "[", "]")))
                                  : e.list_text;
    if (w.game_info()->move_history()->text() != list_text)
        return QStringLiteral("the move list shows \"%1\"").arg(w.game_info()->move_history()->text());
    // An earlier position shown has its own status; a press refused meanwhile adds the way back.
    const QString status =
        (shown ? QString::fromStdString(chess::status_text(board.shown_position())) : e.status) +
        expected_notes(board);
    QString read = w.game_info()->status_label()->text().replace('\n', ' ');
    if (shown)
        read.remove(QStringLiteral(" (press End to play on)"));
    if (read != status)
        return QStringLiteral("status \"%1\" where \"%2\" belongs").arg(read, status);

    std::vector<Move> expected_moves;
    if (const auto selected = board.selected_square()) {
        const auto piece = position.piece_at(*selected);
        if (!piece || piece->color != position.side_to_move())
            return QStringLiteral("the selected square %1 holds no piece of the side to move")
                .arg(QString::fromStdString(selected->name()));
        for (const Move& move : e.legal)
            if (move.from == *selected)
                expected_moves.push_back(move);
        if (board.collected_moves() != expected_moves)
            return QStringLiteral("the marked destinations are not the selected piece's legal moves");
    } else if (!board.collected_moves().empty()) {
        return QStringLiteral("destinations marked with no piece selected");
    }
    if (board.flipped() != expected_flip)
        return QStringLiteral("the board is %1flipped").arg(board.flipped() ? "" : "not ");
    // A browsed position is the game's first moves, and nothing is picked up meanwhile.
    if (shown) {
        if (board.shown_position().move_stack() !=
            std::vector<Move>(position.move_stack().begin(), position.move_stack().begin() + *shown))
            return QStringLiteral("the browsed position is not the game after its first %1 moves")
                .arg(*shown);
        if (board.selected_square())
            return QStringLiteral("a piece is selected while the game is browsed");
    }
    // The picture shown is the position with the last move's arrow, the selection's frame and the
    // selected piece's destinations, from the side the board is turned to.
    if (board.picture() !=
        expected_picture(board.shown_position(), board.selected_square(), expected_moves, expected_flip))
        return QStringLiteral("the picture does not show the last move played, the selection and its marks");
    return {};
}

} // namespace

class TestMonkeyChess : public QObject {
    Q_OBJECT
private slots:
    void random_input_keeps_the_game_consistent() {
        monkey::Monkey m;
        monkey::DialogCloser closer(m);

        ChessMainWindow w;
        QVERIFY(monkey::show_window(w));
        // The board turns with every press of Flip Board, by the mouse or by Space on the focused
        // button alike.
        bool expected_flip = false;
        Expectation expectation;
        connect(w.control_panel(), &chess::ChessControlPanel::flip_board_clicked, this,
                [&expected_flip] { expected_flip = !expected_flip; });
        int moves_played = 0;
        int undos = 0;
        int games_ended = 0;
        std::size_t longest = 0;
        std::size_t played_before = 0;
        bool ended_before = false;
        std::optional<chess::PieceType> choice_before;
        int promotions = 0;
        const auto step = [&] {
            played_before = w.board_widget()->position().move_stack().size();
            choice_before = w.session().promotion_choice();
            ended_before = w.board_widget()->position().legal_moves().empty();
            const QString screen_before = screen_of(w);
            const int roll = m.uniform(0, 99);
            if (roll < 55) {
                m.click(w, purposeful_press(m, w), m.chance(90) ? Qt::LeftButton : Qt::RightButton);
            } else if (roll < 65) {
                QPoint p = m.chance(50) ? m.on_a_button(w) : m.anywhere(w);
                // New Game is rare in a player's hands, so that games grow long enough to end: most
                // presses meant for it go to Undo Move instead.
                if (w.childAt(p) == w.control_panel()->new_game_btn() && m.chance(50)) {
                    const QPushButton* undo = w.control_panel()->undo_move_btn();
                    p = undo->mapTo(&w, undo->rect().center());
                }
                m.click(w, p, m.chance(90) ? Qt::LeftButton : Qt::RightButton);
            } else if (roll < 80) {
                m.move(w, m.anywhere(w));
            } else {
                m.key(w, m.random_key());
            }
            // The board's picture is costly to paint, far more than the game's own work: a third of
            // the events that change it repaint, which still draws every kind of picture many times.
            return screen_of(w) != screen_before && m.chance(30);
        };
        const auto check = [&] {
            const std::size_t played = w.board_widget()->position().move_stack().size();
            moves_played += played == played_before + 1;
            undos += played + 1 == played_before;
            games_ended += !ended_before && w.board_widget()->position().legal_moves().empty();
            longest = std::max(longest, played);
            QString fault = fault_in(w, expected_flip, expectation);
            // One event plays one move, takes one back, or starts a new game.
            if (fault.isEmpty() && played > played_before + 1)
                fault = QStringLiteral("%1 moves played at once").arg(played - played_before);
            if (fault.isEmpty() && played + 1 < played_before && played != 0)
                fault = QStringLiteral("%1 moves taken back at once").arg(played_before - played);
            // A pawn reaching the last rank becomes the piece chosen by key, else a queen.
            const auto last = w.board_widget()->position().last_move();
            if (played == played_before + 1 && last->promotion) {
                ++promotions;
                if (fault.isEmpty() && *last->promotion != choice_before.value_or(chess::PieceType::Queen))
                    fault = QStringLiteral("a promotion to another piece than the one chosen");
            }
            return fault;
        };
        const QString failure = monkey::run(m, w, EVENTS, step, check);
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));
        qInfo("%d events, %d moves played, %d taken back, %d games ended, %d promotions, longest game %zu "
              "half-moves",
              EVENTS, moves_played, undos, games_ended, promotions, longest);
        QVERIFY(moves_played > 0);
        QVERIFY(undos > 0);
    }
};

QTEST_MAIN(TestMonkeyChess)
#include "test_chess_monkey.moc"
