#include "chess/game_file.h"
#include "chess/session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <sys/stat.h>

using namespace chess;

Q_DECLARE_METATYPE(chess::Hold)
Q_DECLARE_METATYPE(chess::FileTrouble)

namespace {
// The side the computer plays in a table row: none, White or Black.
enum class Side { None, White, Black };

// What changes the game, or the position looked at, while a promotion piece is chosen or a hint shows.
enum class Change { Move, ComputersMove, TakeBack, NewGame, Claim, Browse, ComputerSide };

std::optional<Color> color_of(Side side) {
    if (side == Side::None)
        return std::nullopt;
    return side == Side::White ? Color::White : Color::Black;
}

// A session at `fen` (empty: the start) with coordinate moves played by people; false, for the test
// to fail on, when the position or a move does not read.
bool set_up(GameSession& session, const QString& fen, const QStringList& moves) {
    auto position = fen.isEmpty() ? std::optional(Position()) : Position::from_fen(fen.toStdString());
    if (!position)
        return false;
    session.start(std::move(*position));
    for (const QString& text : moves) {
        const auto move = session.game().parse_uci(text.toStdString());
        if (!move || !session.play(*move, Mover::Person))
            return false;
    }
    return true;
}

const char* const FOOLS_MATE = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";
const QStringList KNIGHTS_TWICE = {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"};
const Move E4{Square::parse("e2").value(), Square::parse("e4").value(), std::nullopt};

// Makes `change` to a session of people playing both sides with moves played; false, for the
// test to fail on, if it could not be made.
bool change_game(GameSession& session, Change change) {
    switch (change) {
    case Change::Move:
        return session.play(E4, Mover::Person);
    case Change::ComputersMove:
        session.set_computer_side(Color::White);
        return session.play(E4, Mover::Computer);
    case Change::TakeBack:
        return session.take_back();
    case Change::NewGame:
        session.start(Position());
        return true;
    case Change::Claim:
        return session.claim_draw().has_value();
    case Change::Browse:
        return session.browse(Browse::Back);
    case Change::ComputerSide:
        session.set_computer_side(Color::White);
        return true;
    }
    return false;
}
} // namespace

Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(Change)

class TestChessSession : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;

private slots:
    // The one answer to "may a move be played now", for the person and for the computer, and that
    // a move is played exactly when it says so.
    void hold_decides_who_may_move_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<Side>("computer");
        QTest::addColumn<bool>("claim");
        QTest::addColumn<bool>("look_back");
        QTest::addColumn<Hold>("person");
        QTest::addColumn<Hold>("engine");
        QTest::newRow("people play") << QString() << QStringList{} << Side::None << false << false
                                     << Hold::None << Hold::PersonsTurn;
        QTest::newRow("the computer's turn") << QString() << QStringList{"e2e4"} << Side::Black << false
                                             << false << Hold::ComputersTurn << Hold::None;
        QTest::newRow("the person's turn against the computer")
            << QString() << QStringList{"e2e4"} << Side::White << false << false << Hold::None
            << Hold::PersonsTurn;
        QTest::newRow("checkmate") << FOOLS_MATE << QStringList{} << Side::None << false << false
                                   << Hold::GameOver << Hold::PersonsTurn;
        QTest::newRow("the computer is mated") << FOOLS_MATE << QStringList{} << Side::White << false << false
                                               << Hold::ComputersTurn << Hold::GameOver;
        QTest::newRow("a claimed draw") << QString() << KNIGHTS_TWICE << Side::None << true << false
                                        << Hold::DrawClaimed << Hold::DrawClaimed;
        QTest::newRow("a claimed draw on the computer's turn")
            << QString() << KNIGHTS_TWICE << Side::White << true << false << Hold::DrawClaimed
            << Hold::DrawClaimed;
        // Looking back holds the person only: the computer's move shows the game again.
        QTest::newRow("looking back") << QString() << QStringList{"e2e4", "e7e5"} << Side::None << false
                                      << true << Hold::Browsing << Hold::PersonsTurn;
        QTest::newRow("looking back on the computer's turn")
            << QString() << QStringList{"e2e4", "e7e5"} << Side::White << false << true << Hold::Browsing
            << Hold::None;
    }
    void hold_decides_who_may_move() {
        QFETCH(QString, fen);
        QFETCH(QStringList, moves);
        QFETCH(Side, computer);
        QFETCH(bool, claim);
        QFETCH(bool, look_back);
        QFETCH(Hold, person);
        QFETCH(Hold, engine);
        GameSession session;
        QVERIFY(set_up(session, fen, moves));
        session.set_computer_side(color_of(computer));
        if (claim)
            QVERIFY(session.claim_draw());
        if (look_back)
            QVERIFY(session.browse(Browse::Back));
        QCOMPARE(session.hold(Mover::Person), person);
        QCOMPARE(session.hold(Mover::Computer), engine);

        const std::vector<Move> legal = session.game().legal_moves();
        for (const Mover mover : {Mover::Person, Mover::Computer}) {
            if (legal.empty())
                break;
            const std::size_t before = session.game().move_stack().size();
            const bool may = session.may_play(mover);
            QCOMPARE(session.play(legal.front(), mover), may);
            QCOMPARE(session.game().move_stack().size(), before + (may ? 1 : 0));
            if (may) {
                QVERIFY(!session.shown_moves()); // the game shows again
                break;
            }
        }
    }

    void illegal_move_is_refused() {
        GameSession session;
        const Move rook_through_pawn{Square::parse("a1").value(), Square::parse("a5").value(), std::nullopt};
        QVERIFY(!session.play(rook_through_pawn, Mover::Person));
        QVERIFY(session.game().move_stack().empty());
    }

    // A typed move: SAN or coordinates, read as forgivingly as leaves one move meant; else the
    // fault of the text as typed.
    void typed_move_is_read_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("chosen"); // a promotion piece chosen beforehand, or -1
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("fault"); // when no move is read
        const QString start;
        // Knights on b1 and f1 both reach d2; a pawn on e7 may take on d8 or go to e8.
        const QString knights = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";
        const QString pawn = "3r3k/4P3/8/8/8/8/8/K7 w - - 0 1";
        const QString castle = "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1";
        const int none = -1;
        const int read = -1;
        QTest::newRow("SAN") << start << "Nf3" << none << "g1f3" << read;
        QTest::newRow("SAN with check mark and spaces") << start << " e4+ " << none << "e2e4" << read;
        QTest::newRow("coordinates") << start << "g1f3" << none << "g1f3" << read;
        QTest::newRow("knight in lower case") << start << "nf3" << none << "g1f3" << read;
        // Every piece letter in lower case, on an open board where each move is the only one meant.
        const QString pieces = "4k3/8/8/8/8/8/8/RNBQKBNR w - - 0 1";
        QTest::newRow("bishop in lower case") << pieces << "bc4" << none << "f1c4" << read;
        QTest::newRow("rook in lower case") << pieces << "ra5" << none << "a1a5" << read;
        QTest::newRow("queen in lower case") << pieces << "qd6" << none << "d1d6" << read;
        QTest::newRow("king in lower case") << pieces << "ke2" << none << "e1e2" << read;
        QTest::newRow("promotion in lower case, no =") << pawn << "e8q" << none << "e7e8q" << read;
        QTest::newRow("castling") << castle << "O-O" << none << "e1g1" << read;
        QTest::newRow("castling with zeros") << castle << "0-0-0" << none << "e1c1" << read;
        QTest::newRow("castling in lower case") << castle << "o-o-o" << none << "e1c1" << read;
        QTest::newRow("under-promotion") << pawn << "e8=N" << none << "e7e8n" << read;
        QTest::newRow("under-promotion, coordinates") << pawn << "e7e8n" << none << "e7e8n" << read;
        QTest::newRow("promotion letter in lower case") << pawn << "exd8=r" << none << "e7d8r" << read;
        QTest::newRow("no piece named: the queen") << pawn << "e8" << none << "e7e8q" << read;
        QTest::newRow("no piece named: the chosen one")
            << pawn << "e7e8" << int(PieceType::Bishop) << "e7e8b" << read;
        QTest::newRow("no piece named, check mark") << pawn << "exd8+" << none << "e7d8q" << read;
        QTest::newRow("illegal") << start << "Nf4" << none << "" << int(ReadFault::MoveIllegal);
        QTest::newRow("ambiguous") << knights << "Nd2" << none << "" << int(ReadFault::MoveAmbiguous);
        QTest::newRow("ambiguous in lower case")
            << knights << "nd2" << none << "" << int(ReadFault::MoveAmbiguous);
        QTest::newRow("unreadable") << start << "hello" << none << "" << int(ReadFault::MoveUnreadable);
        QTest::newRow("empty") << start << "  " << none << "" << int(ReadFault::MoveEmpty);
        QTest::newRow("castling not legal")
            << start << "O-O" << none << "" << int(ReadFault::CastlingIllegal);
        // The queen is added only to a move that a pawn could make.
        QTest::newRow("no pawn goes there") << pawn << "f8" << none << "" << int(ReadFault::MoveIllegal);
    }
    void typed_move_is_read() {
        QFETCH(QString, fen);
        QFETCH(QString, typed);
        QFETCH(int, chosen);
        QFETCH(QString, move);
        QFETCH(int, fault);
        GameSession session;
        QVERIFY(set_up(session, fen, {}));
        if (chosen >= 0)
            session.choose_promotion(PieceType(chosen));
        ReadError error;
        error.fault = ReadFault::PgnNoGame;
        const auto read = session.read_move(typed.toStdString(), &error);
        QCOMPARE(read ? QString::fromStdString(read->uci()) : QString(), move);
        if (!read)
            QCOMPARE(int(error.fault), fault);
        // Reading plays nothing.
        QVERIFY(session.game().move_stack().empty());
    }

    // Back to the person's turn: between people one move; against the computer its reply and the
    // person's move before it, or only the person's move while it thinks.
    void take_back_returns_to_the_persons_turn_data() {
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<Side>("computer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("people") << QStringList{"e2e4", "e7e5", "g1f3"} << Side::None
                                << QStringList{"e2e4", "e7e5"};
        QTest::newRow("the computer's reply and the move before it")
            << QStringList{"e2e4", "e7e5", "g1f3", "b8c6"} << Side::Black << QStringList{"e2e4", "e7e5"};
        QTest::newRow("while the computer thinks")
            << QStringList{"e2e4", "e7e5", "g1f3"} << Side::Black << QStringList{"e2e4", "e7e5"};
        QTest::newRow("the computer's opening move") << QStringList{"e2e4"} << Side::White << QStringList{};
    }
    void take_back_returns_to_the_persons_turn() {
        QFETCH(QStringList, moves);
        QFETCH(Side, computer);
        QFETCH(QStringList, left);
        GameSession session;
        QVERIFY(set_up(session, QString(), moves));
        session.set_computer_side(color_of(computer));
        QVERIFY(session.take_back());
        QStringList played;
        for (const Move& move : session.game().move_stack())
            played << QString::fromStdString(move.uci());
        QCOMPARE(played, left);
    }

    void nothing_to_take_back_changes_nothing() {
        GameSession session;
        session.choose_promotion(PieceType::Rook);
        QVERIFY(!session.take_back());
        QCOMPARE(session.promotion_choice(), std::optional(PieceType::Rook));
    }

    // The promotion choice is for the next promotion of the game as it stands.
    void promotion_choice_ends_when_the_game_changes_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("a move") << Change::Move;
        QTest::newRow("the computer's move") << Change::ComputersMove;
        QTest::newRow("a move taken back") << Change::TakeBack;
        QTest::newRow("another game") << Change::NewGame;
        QTest::newRow("a claimed draw") << Change::Claim;
    }
    void promotion_choice_ends_when_the_game_changes() {
        QFETCH(Change, change);
        GameSession session;
        QVERIFY(set_up(session, QString(), KNIGHTS_TWICE));
        session.choose_promotion(PieceType::Knight);
        QCOMPARE(session.promotion_choice(), std::optional(PieceType::Knight));
        QVERIFY(change_game(session, change));
        QVERIFY(!session.promotion_choice());
    }

    // A hint is for the game as it stands and the person to move in it.
    void hint_ends_when_the_game_changes_data() {
        promotion_choice_ends_when_the_game_changes_data();
        QTest::newRow("a step back through the game") << Change::Browse;
        QTest::newRow("the computer takes a side") << Change::ComputerSide;
    }
    void hint_ends_when_the_game_changes() {
        QFETCH(Change, change);
        GameSession session;
        QVERIFY(set_up(session, QString(), KNIGHTS_TWICE));
        session.show_hint({E4, UciScore{false, 30, false}});
        QVERIFY(session.hint());
        QVERIFY(change_game(session, change));
        QVERIFY(!session.hint());
    }

    // What changes nothing leaves the hint: a step forward from the game, the promotion choice,
    // the computer handed a side it already has.
    void hint_stays_while_nothing_changes() {
        GameSession session;
        QVERIFY(set_up(session, QString(), KNIGHTS_TWICE));
        session.set_computer_side(Color::Black);
        session.show_hint({E4, std::nullopt});
        QVERIFY(!session.browse(Browse::Forward));
        QVERIFY(!session.browse(Browse::End));
        session.choose_promotion(PieceType::Rook);
        session.set_computer_side(Color::Black);
        QVERIFY(session.hint());
        QCOMPARE(session.hint()->move, E4);
    }

    void same_piece_again_goes_back_to_the_queen() {
        GameSession session;
        session.choose_promotion(PieceType::Bishop);
        session.choose_promotion(PieceType::Bishop);
        QVERIFY(!session.promotion_choice());
    }

    // A claim is on the game as it stands, whatever position is looked at; it ends with a move
    // taken back, and a new game starts without it.
    void claim_lasts_until_a_move_is_taken_back() {
        GameSession session;
        QVERIFY(set_up(session, QString(), KNIGHTS_TWICE));
        QVERIFY(session.browse(Browse::Start));
        QCOMPARE(session.claim_draw(), std::optional(DrawClaim::Repetition));
        QVERIFY(!session.shown_moves());
        QCOMPARE(session.result(), std::string("1/2-1/2"));
        QVERIFY(session.take_back());
        QVERIFY(!session.claimed_draw());
        QCOMPARE(session.result(), std::string("*"));
        QVERIFY(!session.claim_draw());
    }

    void browsing_steps_and_comes_back_data() {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("shown"); // -1: the game itself
        QTest::newRow("back") << QList<int>{int(Browse::Back)} << 2;
        QTest::newRow("back twice, forward")
            << QList<int>{int(Browse::Back), int(Browse::Back), int(Browse::Forward)} << 2;
        QTest::newRow("forward past the last move: the game")
            << QList<int>{int(Browse::Back), int(Browse::Forward)} << -1;
        QTest::newRow("start") << QList<int>{int(Browse::Start)} << 0;
        QTest::newRow("nothing before the start") << QList<int>{int(Browse::Start), int(Browse::Back)} << 0;
        QTest::newRow("start, end") << QList<int>{int(Browse::Start), int(Browse::End)} << -1;
        QTest::newRow("forward from the game: nothing") << QList<int>{int(Browse::Forward)} << -1;
    }
    void browsing_steps_and_comes_back() {
        QFETCH(QList<int>, steps);
        QFETCH(int, shown);
        GameSession session;
        QVERIFY(set_up(session, QString(), {"e2e4", "e7e5", "g1f3"}));
        for (const int step : steps)
            session.browse(Browse(step));
        if (shown < 0) {
            QVERIFY(!session.shown_moves());
            QCOMPARE(session.shown_position().fen(), session.game().fen());
        } else {
            QCOMPARE(session.shown_moves(), std::optional<std::size_t>(shown));
            QCOMPARE(session.shown_position().move_stack().size(), std::size_t(shown));
        }
        QCOMPARE(session.game().move_stack().size(), std::size_t(3));
    }

    // Stepping through a long game shows at every step the game's first moves played again from
    // its start, however the steps came there: back from the game, on from its start, to and fro.
    void browsed_position_is_the_game_replayed_data() {
        QTest::addColumn<QString>("fen");
        QTest::newRow("from the start") << QString();
        QTest::newRow("set up, Black to move")
            << "r3k2r/pppq1ppp/2npbn2/4p3/4P3/2NPBN2/PPPQ1PPP/R3K2R b KQkq - 4 9";
    }
    void browsed_position_is_the_game_replayed() {
        QFETCH(QString, fen);
        GameSession session;
        QVERIFY(set_up(session, fen, {}));
        const Position start = session.game();
        // Captures, castling and promotions as they come: each move picked from the legal ones by a
        // fixed sequence of numbers.
        std::uint32_t pick = 12345;
        for (int ply = 0; ply < 400; ++ply) {
            const std::vector<Move> legal = session.game().legal_moves();
            if (legal.empty())
                break;
            pick = pick * 1664525u + 1013904223u;
            QVERIFY(session.play(legal[(pick >> 8) % legal.size()], Mover::Person));
        }
        const std::vector<Move> played = session.game().move_stack();
        QVERIFY(played.size() > 100);
        // Each position of the game as FEN, played afresh from the start.
        std::vector<std::string> fens{start.fen()};
        Position replay = start;
        for (const Move& move : played) {
            QVERIFY(replay.push(move));
            fens.push_back(replay.fen());
        }
        std::vector<Browse> steps(played.size() / 2, Browse::Back);
        steps.push_back(Browse::Start);
        steps.insert(steps.end(), 40, Browse::Forward);
        steps.insert(steps.end(), 15, Browse::Back);
        steps.push_back(Browse::End);
        steps.insert(steps.end(), 3, Browse::Back);
        steps.push_back(Browse::Start);
        steps.insert(steps.end(), played.size(), Browse::Forward);
        for (const Browse step : steps) {
            session.browse(step);
            const std::size_t shown = session.shown_moves().value_or(played.size());
            QCOMPARE(session.shown_position().fen(), fens[shown]);
            QVERIFY(session.shown_position().move_stack() ==
                    std::vector<Move>(played.begin(), played.begin() + static_cast<std::ptrdiff_t>(shown)));
        }
        QVERIFY(!session.shown_moves());
        QVERIFY(session.game().move_stack() == played);
    }

    // The tags of a game begun here, and how the computer is named in them.
    void tags_of_a_game_begun_here_data() {
        QTest::addColumn<Side>("computer");
        QTest::addColumn<QString>("white");
        QTest::addColumn<QString>("black");
        QTest::newRow("people") << Side::None << "?"
                                << "?";
        QTest::newRow("the computer plays White") << Side::White << "Computer"
                                                  << "?";
        QTest::newRow("the computer plays Black") << Side::Black << "?"
                                                  << "Computer";
    }
    void tags_of_a_game_begun_here() {
        QFETCH(Side, computer);
        QFETCH(QString, white);
        QFETCH(QString, black);
        GameSession session;
        session.set_computer_side(color_of(computer));
        const std::vector<PgnTag> expected = {{"Event", "Casual game"},
                                              {"Site", "?"},
                                              {"Date", "2024.05.06"},
                                              {"Round", "-"},
                                              {"White", white.toStdString()},
                                              {"Black", black.toStdString()},
                                              {"Result", "*"}};
        QVERIFY(session.tags("2024.05.06") == expected);
    }

    // A tag read with the game stands, the computer's side notwithstanding; a game set up from a
    // position records it.
    void tags_of_a_game_read_in() {
        std::string error;
        auto read = read_game_or_position("[White \"Ada\"]\n[Opening \"Sicilian\"]\n\n1. e4 c5 *", &error);
        QVERIFY2(read, error.c_str());
        GameSession session;
        session.start(std::move(*read));
        session.set_computer_side(Color::White);
        const std::vector<PgnTag> tags = session.tags("2024.05.06");
        QCOMPARE(tags.size(), std::size_t(8));
        QCOMPARE(tags[4].value, std::string("Ada"));
        QCOMPARE(tags[5].value, std::string("?"));
        QCOMPARE(tags[7].name, std::string("Opening"));

        auto position = read_game_or_position("8/8/8/4k3/8/8/8/4K3 w - - 0 1");
        QVERIFY(position);
        QVERIFY(position->tags.empty());
        session.start(std::move(*position));
        const std::vector<PgnTag> set_up = session.tags("2024.05.06");
        QCOMPARE(set_up.size(), std::size_t(9));
        QCOMPARE(set_up[7].name, std::string("SetUp"));
        QCOMPARE(set_up[8].value, std::string("8/8/8/4k3/8/8/8/4K3 w - - 0 1"));
    }

    void unreadable_text_is_explained() {
        std::string error;
        QVERIFY(!read_game_or_position("Meet me at the club at eight.", &error));
        QCOMPARE(error, std::string("the text is neither a FEN position nor a PGN game"));
    }

    // Only a regular file within the limit is read; everything else is refused unread and says why.
    void game_file_is_read_only_when_regular_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("content"); // written to `path` in the scratch folder, unless null
        QTest::addColumn<int>("limit");
        QTest::addColumn<FileTrouble>("trouble");
        QTest::newRow("a game") << "game.pgn" << QByteArray("1. e4 e5 *\n") << 100 << FileTrouble::None;
        QTest::newRow("an empty file") << "empty.pgn" << QByteArray("") << 100 << FileTrouble::None;
        QTest::newRow("just at the limit") << "full.pgn" << QByteArray(100, ' ') << 100 << FileTrouble::None;
        QTest::newRow("a byte past the limit")
            << "over.pgn" << QByteArray(101, ' ') << 100 << FileTrouble::TooLarge;
        QTest::newRow("missing") << "missing.pgn" << QByteArray() << 100 << FileTrouble::Unreadable;
        QTest::newRow("a folder") << "folder" << QByteArray() << 100 << FileTrouble::Folder;
        QTest::newRow("a named pipe") << "pipe" << QByteArray() << 100 << FileTrouble::Pipe;
        QTest::newRow("a device") << "/dev/null" << QByteArray() << 100 << FileTrouble::Device;
        // A regular file whose size says 0 but which holds more: the limit holds on what is read.
        QTest::newRow("size 0, more inside")
            << "/proc/self/status" << QByteArray() << 16 << FileTrouble::TooLarge;
    }
    void game_file_is_read_only_when_regular() {
        QFETCH(QString, path);
        QFETCH(QByteArray, content);
        QFETCH(int, limit);
        QFETCH(FileTrouble, trouble);
        QVERIFY(scratch.isValid());
        if (!path.startsWith('/'))
            path = scratch.filePath(path);
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(content), content.size());
        } else if (trouble == FileTrouble::Folder) {
            QVERIFY(QDir().mkpath(path));
        } else if (trouble == FileTrouble::Pipe) {
            QFile::remove(path);
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        const GameFile read = read_game_file(QFile::encodeName(path).toStdString(), std::size_t(limit));
        QCOMPARE(read.trouble, trouble);
        if (trouble == FileTrouble::None)
            QCOMPARE(QByteArray::fromStdString(read.text), content);
        else
            QVERIFY(read.text.empty());
        if (trouble == FileTrouble::Unreadable)
            QCOMPARE(read.error, ENOENT);
    }
};

QTEST_MAIN(TestChessSession)
#include "test_chess_session.moc"
