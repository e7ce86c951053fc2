/*
 * Exercises the chess rules without a window, mostly by writing positions as FEN, acting on them
 * and comparing the FEN that comes out. A typical test takes a row of text, builds a Position with
 * at and a Move with uci, pushes the move, and then pops it to see that the old FEN returns, so
 * clocks, castling rights and the en passant square are compared along with the pieces. The test
 * class has no data members: the slots build their own positions and can run in any order.
 * Refusals count as results too, and the explanation given for them is compared by a fragment of
 * its wording.
 */
#include "chess/rules/pgn.h"
#include "chess/rules/position.h"

#include <QtTest>
#include <unordered_set>

using namespace chess;

namespace {
// The result is unpacked without a check of its own, so the FEN has to be one from_fen accepts.
// Rows about refused FENs call from_fen directly instead.
Position at(const QString& fen) {
    return Position::from_fen(fen.toStdString()).value();
}

// Builds a move from its letters alone and asks no position about it, which is what lets the tests
// offer illegal moves to is_legal and push. The text must start with two real squares, since the
// parse results are dereferenced unchecked.
Move uci(const char* text) {
    const std::string s(text);
    Move move{*Square::parse(s.substr(0, 2)), *Square::parse(s.substr(2, 2)), std::nullopt};
    // A fifth character is the promotion piece: "b7b8n" gives b7, b8 and a knight. Only the type
    // is taken from the symbol, so the lower-case letter serves for White's promotions as well.
    // With four characters the promotion stays empty, which is a different move from one with a
    // piece.
    if (s.size() == 5)
        move.promotion = Piece::from_symbol(s[4])->type;
    return move;
}

// Turns moves into text so that a failed comparison prints readable moves, and keeps their order
// because the order itself is under test.
QStringList texts(const std::vector<Move>& moves) {
    QStringList list;
    for (const Move& m : moves)
        list << QString::fromStdString(m.uci());
    return list;
}
} // namespace

// The position as a game record: FEN in and out, the legal moves and their order, playing and
// taking back, and the end-of-game tests.
class TestChessPosition : public QObject {
    Q_OBJECT
private slots:
    void squares_are_values() {
        const Square e4(4, 3);
        QCOMPARE(e4.name(), std::string("e4"));
        // The index counts along the ranks from a1: rank 3 times 8 plus file 4 is 28, both counted
        // from zero.
        QCOMPARE(e4.index(), 28);
        QVERIFY(Square::parse("e4") == e4);
        // The four refusals are a file off the board, a rank off the board, text too short and
        // text too long.
        QVERIFY(!Square::parse("i4") && !Square::parse("e9") && !Square::parse("e") && !Square::parse("e44"));
        // Rank decides before file, so h1 comes before a2. The order of the legal moves rests on
        // the same comparison.
        QVERIFY(Square(0, 0) < Square(1, 0) && Square(7, 0) < Square(0, 1));
        // The two equal e4 squares must hash alike and merge, leaving e4 and a8.
        std::unordered_set<Square> set{e4, Square(4, 3), Square(0, 7)};
        QCOMPARE(set.size(), std::size_t{2});
        QVERIFY(Square::valid(7, 7) && !Square::valid(8, 0) && !Square::valid(0, -1));
    }

    void starting_position() {
        const Position p;
        QCOMPARE(p.fen(), std::string(Position::START_FEN));
        QCOMPARE(p.side_to_move(), Color::White);
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma inside Piece{...} would otherwise split the macro's argument in two.
        QVERIFY((p.piece_at(Square(4, 0)) == Piece{PieceType::King, Color::White}));
        QVERIFY((p.piece_at(Square(3, 7)) == Piece{PieceType::Queen, Color::Black}));
        QVERIFY(!p.piece_at(Square(4, 3)));
        // Sixteen pawn moves, one or two steps for eight pawns, and two moves for either knight
        // make 20.
        QCOMPARE(p.legal_moves().size(), std::size_t{20});
        QVERIFY(!p.last_move() && p.move_stack().empty());
        QVERIFY(!p.is_check() && !p.is_checkmate() && !p.is_stalemate() && !p.is_insufficient_material());
    }

    // Origin square order, then destination, promotions queen first: the window plays the first
    // promotion it finds, so it must be the queen.
    void legal_moves_come_in_documented_order() {
        QCOMPARE(texts(Position().legal_moves()).mid(0, 6),
                 QStringList({"b1a3", "b1c3", "g1f3", "g1h3", "a2a3", "a2a4"}));
        // The pawn on b7 can take on a8 or step to b8, so two destinations times four pieces give
        // eight moves. The capture comes first because a8 is before b8 in square order.
        const Position p = at("r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
        QStringList from_b7;
        for (const QString& m : texts(p.legal_moves()))
            if (m.startsWith("b7"))
                from_b7 << m;
        QCOMPARE(from_b7,
                 QStringList({"b7a8q", "b7a8r", "b7a8b", "b7a8n", "b7b8q", "b7b8r", "b7b8b", "b7b8n"}));
    }

    // Qt Test runs a slot once per row of the slot with the same name plus _data. QFETCH finds a
    // column by its name and type, so a renamed or retyped column has to change in both places.
    void fen_round_trip_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("written");
        QTest::newRow("kiwipete") << "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"
                                  << "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
        QTest::newRow("en passant and clocks") << "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 37"
                                               << "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 37";
        // A FEN may leave out both counters together, and they are then written as 0 and 1.
        // Leaving out just one is refused, as the row with five fields further down shows.
        QTest::newRow("four fields") << "4k3/8/8/8/8/8/8/4K2R w K -"
                                     << "4k3/8/8/8/8/8/8/4K2R w K - 0 1";
        QTest::newRow("extra spaces") << "  4k3/8/8/8/8/8/8/4K3   b  -  -  12  40 "
                                      << "4k3/8/8/8/8/8/8/4K3 b - - 12 40";
        // 2147483647 is the largest signed 32-bit value. It has to be accepted and written back
        // unchanged, while one more is refused in the table of malformed FENs.
        QTest::newRow("largest clock and move number") << "4k3/8/8/8/8/8/8/4K3 b - - 2147483647 2147483647"
                                                       << "4k3/8/8/8/8/8/8/4K3 b - - 2147483647 2147483647";
        // The value decides, not the number of digits: a limit on length would wrongly refuse
        // these 12 and 13 digit counters.
        QTest::newRow("leading zeros") << "4k3/8/8/8/8/8/8/4K3 w - - 000000000007 0000000000040"
                                       << "4k3/8/8/8/8/8/8/4K3 w - - 7 40";
    }
    void fen_round_trip() {
        QFETCH(QString, fen);
        QFETCH(QString, written);
        std::string error;
        const auto p = Position::from_fen(fen.toStdString(), &error);
        QVERIFY2(p, error.c_str());
        QCOMPARE(QString::fromStdString(p->fen()), written);
    }

    void malformed_fen_is_explained_data() {
        QTest::addColumn<QString>("fen");
        // Holds a fragment of the explanation, not the whole of it, so wording around the fragment
        // can change without breaking the row.
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << ""
                               << "has 0 fields";
        QTest::newRow("five fields") << "4k3/8/8/8/8/8/8/4K3 w - - 0"
                                     << "has 5 fields";
        // 4 empty squares, a king and 4 more make 9. Ranks are written from 8 down to 1, so the
        // first group is rank 8 and, in the next row, the fourth is rank 5.
        QTest::newRow("long rank") << "4k4/8/8/8/8/8/8/4K3 w - - 0 1"
                                   << "rank 8 has more than 8 squares";
        QTest::newRow("short rank") << "4k3/8/8/7/8/8/8/4K3 w - - 0 1"
                                    << "rank 5 has 7 squares";
        QTest::newRow("seven ranks") << "4k3/8/8/8/8/8/4K3 w - - 0 1"
                                     << "7 ranks";
        QTest::newRow("nine ranks") << "4k3/8/8/8/8/8/8/8/4K3 w - - 0 1"
                                    << "more than 8 ranks";
        QTest::newRow("unknown letter") << "4k3/8/8/8/8/8/8/4X3 w - - 0 1"
                                        << "the character 'X'";
        // The clock of 0 is in range here. The row fails on the letter after the 1, so a counter
        // must be a number to its end and not merely begin with one.
        QTest::newRow("zero") << "4k3/8/8/8/8/8/8/4K3 w - - 0 1x"
                              << "move number";
        QTest::newRow("no white king") << "4k3/8/8/8/8/8/8/8 w - - 0 1"
                                       << "White 0 kings";
        QTest::newRow("two black kings") << "4k2k/8/8/8/8/8/8/4K3 w - - 0 1"
                                         << "Black 2 kings";
        QTest::newRow("pawn on last rank") << "P3k3/8/8/8/8/8/8/4K3 w - - 0 1"
                                           << "pawn";
        QTest::newRow("side") << "4k3/8/8/8/8/8/8/4K3 x - - 0 1"
                              << "side to move";
        QTest::newRow("castling letters") << "4k3/8/8/8/8/8/8/4K2R w KX - 0 1"
                                          << "castling rights";
        QTest::newRow("castling twice") << "4k3/8/8/8/8/8/8/4K2R w KK - 0 1"
                                        << "castling rights";
        QTest::newRow("castling without rook") << "4k3/8/8/8/8/8/8/4K3 w K - 0 1"
                                               << "rook on h1";
        // The rook stands on a8 as the right q requires, but the king is on d8, so the king's
        // square has to be checked as well as the rook's.
        QTest::newRow("castling king away") << "r2k4/8/8/8/8/8/8/4K3 w q - 0 1"
                                            << "Black king on e8";
        // With White to move, the pawn that has just made a double step is Black's, so the square
        // behind it is on rank 6. The next row has the right rank but no black pawn on d5 to be
        // taken.
        QTest::newRow("en passant wrong rank") << "4k3/8/8/3pP3/8/8/8/4K3 w - d3 0 1"
                                               << "en passant square d3";
        QTest::newRow("en passant no pawn") << "4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1"
                                            << "en passant square d6";
        QTest::newRow("en passant not a square") << "4k3/8/8/8/8/8/8/4K3 w - z9 0 1"
                                                 << "not a square";
        QTest::newRow("negative clock") << "4k3/8/8/8/8/8/8/4K3 w - - -1 1"
                                        << "half-move clock";
        QTest::newRow("move number 0") << "4k3/8/8/8/8/8/8/4K3 w - - 0 0"
                                       << "move number";
        // Twenty nines do not fit even in 64 bits, so reading the number must notice the overflow
        // and not wrap round to something that looks valid.
        QTest::newRow("huge number") << "4k3/8/8/8/8/8/8/4K3 w - - 0 99999999999999999999"
                                     << "move number";
        // This row and the next give the whole message, because the lower bounds differ: the clock
        // may be 0 while move numbers start at 1.
        QTest::newRow("clock one above the largest")
            << "4k3/8/8/8/8/8/8/4K3 w - - 2147483648 1"
            << "FEN half-move clock \"2147483648\" is not a number from 0 to 2147483647";
        QTest::newRow("move number one above the largest")
            << "4k3/8/8/8/8/8/8/4K3 w - - 0 2147483648"
            << "FEN move number \"2147483648\" is not a number from 1 to 2147483647";
        // The rook on e1 attacks the king on e8 along an open file with White to move. No legal
        // move by Black could have left its king there.
        QTest::newRow("mover gives check") << "4k3/8/8/8/8/8/8/4R1K1 w - - 0 1"
                                           << "Black in check";
        // Seven knights on rank 3, eight on rank 2, one on rank 4 and the king make 17 white
        // pieces.
        QTest::newRow("seventeen pieces") << "4k3/8/8/8/N7/1NNNNNNN/NNNNNNNN/4K3 w - - 0 1"
                                          << "more than 16";
    }
    void malformed_fen_is_explained() {
        QFETCH(QString, fen);
        QFETCH(QString, error);
        std::string text;
        QVERIFY(!Position::from_fen(fen.toStdString(), &text));
        QVERIFY2(QString::fromStdString(text).contains(error), text.c_str());
        QVERIFY(!Position::from_fen(fen.toStdString())); // without an error string too
    }

    // A game opened from PGN reaches only positions whose FEN reads back, however high its FEN tag
    // numbers it: a count at the largest stays there, and taking every move back returns to the
    // numbers the game began with.
    void a_game_read_copies_back_as_fen_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("reached");
        const QString knights = "4k1n1/8/8/8/8/8/8/4K1N1";
        // Five half-moves without a pawn move or capture take the clock from 99998 to 100003.
        // Black has replied twice, so the move number goes from 99999 to 100001.
        QTest::newRow("past a hundred thousand") << knights + " w - - 99998 99999"
                                                 << "99999. Nf3 Nf6 100000. Ng1 Ng8 100001. Nf3"
                                                 << "4k1n1/8/8/8/8/5N2/8/4K3 b - - 100003 100001";
        // Black's first reply raises the number to 2147483647 and the second leaves it there,
        // while the clock still counts 0 to 3.
        QTest::newRow("onto the largest move number") << knights + " b - - 0 2147483646"
                                                      << "2147483646... Nf6 2147483647. Nf3 Ng8"
                                                      << "4k1n1/8/8/8/8/5N2/8/4K3 w - - 3 2147483647";
        // Three half-moves reach the largest clock and stay on it. Popping cannot work by
        // subtraction: 2147483647 less 3 is 2147483644, not the 2147483646 the game began with, so
        // earlier counts have to be restored exactly.
        QTest::newRow("at the largest counts") << knights + " b - - 2147483646 2147483647"
                                               << "2147483647... Nf6 2147483647. Nf3 Ng8"
                                               << "4k1n1/8/8/8/8/5N2/8/4K3 w - - 2147483647 2147483647";
    }
    void a_game_read_copies_back_as_fen() {
        QFETCH(QString, start);
        QFETCH(QString, moves);
        QFETCH(QString, reached);
        const QString pgn = QString("[SetUp \"1\"]\n[FEN \"%1\"]\n\n%2 *\n").arg(start, moves);
        std::string error;
        auto read = read_pgn(pgn.toStdString(), &error);
        QVERIFY2(read, error.c_str());
        Position& game = read->game;
        QCOMPARE(QString::fromStdString(game.fen()), reached);

        const auto copied = Position::from_fen(game.fen(), &error);
        QVERIFY2(copied, error.c_str());
        QCOMPARE(copied->fen(), game.fen());
        // The written PGN must carry the starting position with its counters. Replaying the same
        // moves from other counters would end at a different FEN.
        const auto saved = read_pgn(write_pgn(game, PgnHeader{}, "*"), &error);
        QVERIFY2(saved, error.c_str());
        QCOMPARE(saved->game.fen(), game.fen());

        // pop gives an empty result once no move is left, and that ends the loop. The comparisons
        // with the reached position have to come before this, since game refers to the very
        // position being unwound.
        while (game.pop()) {
        }
        QCOMPARE(QString::fromStdString(game.fen()), start);
    }

    void special_moves_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("after");
        // Castling is neither a pawn move nor a capture, so the clock goes from 3 to 4. White
        // loses both rights, and the move number waits for Black's move.
        QTest::newRow("castle king side") << "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 3 9"
                                          << "e1g1"
                                          << "r3k2r/8/8/8/8/8/8/R4RK1 b kq - 4 9";
        QTest::newRow("castle queen side") << "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 3 9"
                                           << "e8c8"
                                           << "2kr3r/8/8/8/8/8/8/R3K2R w KQ - 4 10";
        // One move ends two rights: White's Q because the rook leaves a1, and Black's q because
        // the rook on a8 is gone. The king-side rights K and k stay.
        QTest::newRow("rook capture ends castling") << "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"
                                                    << "a1a8"
                                                    << "R3k2r/8/8/8/8/8/8/4K2R b Kk - 0 1";
        // The square e3 is recorded after a double step even though no black pawn stands ready to
        // capture there. The pawn move also resets the clock from 5 to 0.
        QTest::newRow("double push") << "4k3/8/8/8/8/8/4P3/4K3 w - - 5 1"
                                     << "e2e4"
                                     << "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1";
        // The captured pawn stands on d5, not on the destination d6, so both push and pop must
        // treat a square the move does not name.
        QTest::newRow("en passant") << "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2"
                                    << "e5d6"
                                    << "4k3/8/3P4/8/8/8/8/4K3 b - - 0 2";
        QTest::newRow("promotion to knight") << "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1"
                                             << "b7b8n"
                                             << "1N2k3/8/8/8/8/8/8/4K3 b - - 0 1";
        QTest::newRow("promotion with capture") << "rn2k3/1P6/8/8/8/8/8/4K3 w - - 0 1"
                                                << "b7a8q"
                                                << "Qn2k3/8/8/8/8/8/8/4K3 b - - 0 1";
    }
    void special_moves() {
        QFETCH(QString, fen);
        QFETCH(QString, move);
        QFETCH(QString, after);
        Position p = at(fen);
        const Move m = uci(move.toLatin1().constData());
        QVERIFY(p.push(m));
        QCOMPARE(QString::fromStdString(p.fen()), after);
        QVERIFY(p.last_move() == m);
        QVERIFY(p.pop() == m);
        QCOMPARE(QString::fromStdString(p.fen()), fen);
    }

    void legality_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("move");
        QTest::addColumn<bool>("legal");
        const char* castling = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
        QTest::newRow("castle") << castling << "e1g1" << true;
        // The rook on f2 attacks f1, which the king crosses. In the next row the attacked square
        // is g1, where it would land.
        QTest::newRow("castle through attack") << "r3k2r/8/8/8/8/8/5r2/R3K2R w KQkq - 0 1"
                                               << "e1g1" << false;
        QTest::newRow("castle into attack") << "r3k2r/8/8/8/8/8/6r1/R3K2R w KQkq - 0 1"
                                            << "e1g1" << false;
        QTest::newRow("castle out of check") << "r3k2r/8/8/8/8/8/4r3/R3K2R w KQkq - 0 1"
                                             << "e1c1" << false;
        // The king goes from e1 over d1 to c1 and never touches b1, so an attack on b1 does not
        // matter. A piece on b1 does, as the next row shows, because the rook has to pass.
        QTest::newRow("queen side with b1 attacked") << "r3k2r/8/8/8/8/8/1r6/R3K2R w KQkq - 0 1"
                                                     << "e1c1" << true;
        QTest::newRow("queen side with b1 taken") << "r3k2r/8/8/8/8/8/8/RN2K2R w KQkq - 0 1"
                                                  << "e1c1" << false;
        QTest::newRow("castle without the right") << "r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1"
                                                  << "e1g1" << false;
        // The capture takes both pawns off rank 5 at once and opens the line from the rook on h5
        // to the king on a5. Neither pawn is pinned alone, so a plain pin test would miss it.
        QTest::newRow("en passant bares the king") << "8/8/8/KPp4r/8/8/8/7k w - c6 0 2"
                                                   << "b5c6" << false;
        QTest::newRow("en passant with rook elsewhere") << "8/8/7r/KPp5/8/8/8/7k w - c6 0 2"
                                                        << "b5c6" << true;
        // The pawn on d4 gives the check and is removed by a capture landing on d3. A test that
        // accepts only moves onto the checker's square would refuse it.
        QTest::newRow("en passant takes the checker") << "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1"
                                                      << "e4d3" << true;
        // The bishop on f1 pins the pawn on c4 to the king on b5, and d3 lies on that same
        // diagonal, so the king stays covered.
        QTest::newRow("en passant along the pin") << "8/8/8/1k6/2pP4/8/8/5B1K b - d3 0 1"
                                                  << "c4d3" << true;
        QTest::newRow("en passant off the pin") << "2k5/8/8/8/2pP4/8/8/2R1K3 b - d3 0 1"
                                                << "c4d3" << false;
        QTest::newRow("pinned rook along the pin") << "4r1k1/8/8/8/8/8/4R3/4K3 w - - 0 1"
                                                   << "e2e8" << true;
        QTest::newRow("pinned rook off the pin") << "4r1k1/8/8/8/8/8/4R3/4K3 w - - 0 1"
                                                 << "e2d2" << false;
        QTest::newRow("pinned knight") << "4r1k1/8/8/8/8/8/4N3/4K3 w - - 0 1"
                                       << "e2c3" << false;
        QTest::newRow("king along the checking line") << "4r1k1/8/8/8/8/8/8/4K3 w - - 0 1"
                                                      << "e1e2" << false;
        QTest::newRow("king takes a guarded piece") << "3r2k1/8/8/8/8/8/3q4/4K3 w - - 0 1"
                                                    << "e1d2" << false;
        QTest::newRow("block a check") << "4r1k1/8/8/8/8/8/R7/4K3 w - - 0 1"
                                       << "a2e2" << true;
        QTest::newRow("ignore a check") << "4r1k1/8/8/8/8/8/R7/4K3 w - - 0 1"
                                        << "a2a3" << false;
        // Taking the rook on e8 leaves the knight on f3 still giving check. Against two checkers
        // only a king move can help, such as the step to f2 in the next row.
        QTest::newRow("double check: capture one") << "R3r1k1/8/8/8/8/5n2/8/4K3 w - - 0 1"
                                                   << "a8e8" << false;
        QTest::newRow("double check: king steps") << "R3r1k1/8/8/8/8/5n2/8/4K3 w - - 0 1"
                                                  << "e1f2" << true;
        // A missing piece is not filled in with a queen: the move without one is simply not legal.
        QTest::newRow("promotion without a piece") << "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1"
                                                   << "b7b8" << false;
        QTest::newRow("promotion piece on a plain move") << "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1"
                                                         << "e2e3q" << false;
    }
    void legality() {
        QFETCH(QString, fen);
        QFETCH(QString, move);
        QFETCH(bool, legal);
        Position p = at(fen);
        const Move m = uci(move.toLatin1().constData());
        // Three answers must agree for the same move: is_legal, presence in legal_moves and the
        // result of push. Push comes last because a success changes the position the other two are
        // asked about.
        QCOMPARE(p.is_legal(m), legal);
        const std::vector<Move> moves = p.legal_moves();
        QCOMPARE(std::find(moves.begin(), moves.end(), m) != moves.end(), legal);
        QCOMPARE(p.push(m), legal);
        if (!legal)
            QCOMPARE(QString::fromStdString(p.fen()), fen); // a refused move changes nothing
    }

    void game_end_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("mate");
        QTest::addColumn<bool>("stalemate");
        QTest::addColumn<bool>("insufficient");
        QTest::newRow("fool's mate") << "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3"
                                     << true << true << false << false;
        QTest::newRow("check with a way out")
            << "R3k3/8/8/8/8/8/8/4K3 b - - 0 1" << true << false << false << false;
        // The queen on f7 covers g8, g7 and h7 without attacking h8, so Black has no move and is
        // not in check.
        QTest::newRow("stalemate") << "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1" << false << false << true << false;
        QTest::newRow("bare kings") << "4k3/8/8/8/8/8/8/4K3 w - - 0 1" << false << false << false << true;
        QTest::newRow("king and knight")
            << "4k3/8/8/8/8/8/8/4KN2 w - - 0 1" << false << false << false << true;
        QTest::newRow("king and bishop")
            << "4kb2/8/8/8/8/8/8/4K3 w - - 0 1" << false << false << false << true;
        // The bishops on f8 and c1 both stand on dark squares. Moving one to g8 in the next row
        // puts them on opposite colours, and the material then counts as sufficient.
        QTest::newRow("bishops on one colour")
            << "4kb2/8/8/8/8/8/8/2B1K3 w - - 0 1" << false << false << false << true;
        QTest::newRow("bishops on both colours")
            << "4k1b1/8/8/8/8/8/8/2B1K3 w - - 0 1" << false << false << false << false;
        // Two knights cannot force mate against a bare king, but mating positions exist, so this
        // is not insufficient material.
        QTest::newRow("two knights") << "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1" << false << false << false
                                     << false;
        QTest::newRow("knight and bishop")
            << "4k3/8/8/8/8/8/8/1NB1K3 w - - 0 1" << false << false << false << false;
        QTest::newRow("a pawn") << "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1" << false << false << false << false;
        QTest::newRow("back-rank mate")
            << "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1" << true << true << false << false;
    }
    void game_end() {
        QFETCH(QString, fen);
        QFETCH(bool, check);
        QFETCH(bool, mate);
        QFETCH(bool, stalemate);
        QFETCH(bool, insufficient);
        const Position p = at(fen);
        QCOMPARE(p.is_check(), check);
        QCOMPARE(p.is_checkmate(), mate);
        QCOMPARE(p.is_stalemate(), stalemate);
        QCOMPARE(p.is_insufficient_material(), insufficient);
        // The move list is empty exactly for mate or stalemate. Insufficient material does not
        // empty it: bare kings can still move.
        QCOMPARE(p.legal_moves().empty(), mate || stalemate);
    }

    void push_and_pop_keep_the_record() {
        Position p;
        const Move e4 = uci("e2e4"), e5 = uci("e7e5");
        QVERIFY(!p.push(uci("e2e5")));
        QVERIFY(!p.push(e5)); // Black's move with White to move
        QVERIFY(p.move_stack().empty());
        QVERIFY(p.push(e4) && p.push(e5));
        QCOMPARE(p.move_stack(), (std::vector<Move>{e4, e5}));
        QVERIFY(p.last_move() == e5);
        // The number rises after Black's move, so one move by either side brings it from 1 to 2.
        QCOMPARE(p.fullmove_number(), 2);
        QVERIFY(p.pop() == e5);
        QVERIFY(p.last_move() == e4);
        QVERIFY(p.pop() == e4);
        // Popping with no moves left returns nothing and leaves the starting position as it was,
        // which the FEN comparison below confirms.
        QVERIFY(!p.pop());
        QVERIFY(!p.last_move());
        QCOMPARE(p.fen(), std::string(Position::START_FEN));
    }

    // The position a game began at stays with it through its moves, whether the game began at the
    // start or at a position set up, and comes with none of them.
    void start_position_is_where_the_game_began_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("moves");
        // fromLatin1 is given just a pointer and reads up to the terminating zero, so the text
        // behind START_FEN has to end in one.
        QTest::newRow("the start, no move")
            << QString::fromLatin1(Position::START_FEN.data()) << QStringList{};
        QTest::newRow("the start, castled")
            << QString::fromLatin1(Position::START_FEN.data())
            << QStringList{"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "e1g1"};
        // Starts with Black to move and with counters other than 0 and 1, so a start rebuilt from
        // defaults would show. The queen takes the knight on c2 and the pawn becomes a knight,
        // changes that the moves alone do not tell how to undo.
        QTest::newRow("set up, a capture and a promotion")
            << "4k3/1P6/8/8/3n4/8/8/3QK3 b - - 7 40" << QStringList{"d4c2", "d1c2", "e8f7", "b7b8n"};
    }
    void start_position_is_where_the_game_began() {
        QFETCH(QString, fen);
        QFETCH(QStringList, moves);
        Position game = at(fen);
        for (const QString& move : moves)
            QVERIFY(game.push(uci(move.toLatin1().constData())));
        // Taken as a separate value while the moves are still on the game, so the pops further
        // down cannot alter what they are compared with.
        const Position start = game.start_position();
        QCOMPARE(QString::fromStdString(start.fen()), fen);
        QVERIFY(start.move_stack().empty());
        // The game's moves lead from it to the game, and taking them all back comes to it too.
        Position replayed = start;
        for (const Move& move : game.move_stack())
            QVERIFY(replayed.push(move));
        QCOMPARE(replayed.fen(), game.fen());
        while (game.pop()) {
        }
        QCOMPARE(game.fen(), start.fen());
    }

    void coordinate_moves_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("move");  // the legal move read, or empty
        QTest::addColumn<QString>("error"); // part of the explanation otherwise
        const QString start = QString::fromStdString(std::string(Position::START_FEN));
        const QString promote = "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1";
        QTest::newRow("push") << start << "e2e4"
                              << "e2e4"
                              << "";
        QTest::newRow("spaces") << start << " g1f3\n"
                                << "g1f3"
                                << "";
        QTest::newRow("promotion") << promote << "b7b8q"
                                   << "b7b8q"
                                   << "";
        // The piece letter is read in either case, while the move is written back in lower case.
        QTest::newRow("upper-case piece") << promote << "b7b8N"
                                          << "b7b8n"
                                          << "";
        QTest::newRow("castling") << "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"
                                  << "e1g1"
                                  << "e1g1"
                                  << "";
        QTest::newRow("promotion needs a piece") << promote << "b7b8"
                                                 << ""
                                                 << "b7b8q, b7b8r, b7b8b or b7b8n";
        // A king is no promotion piece, so the text is refused as unreadable before legality comes
        // into it. The row above is readable but incomplete, and its explanation lists the four
        // choices.
        QTest::newRow("promotion to a king") << promote << "b7b8k"
                                             << ""
                                             << "cannot read";
        QTest::newRow("illegal") << start << "e2e5"
                                 << ""
                                 << "not a legal move";
        QTest::newRow("empty square") << start << "e3e4"
                                      << ""
                                      << "no piece on e3";
        // Five characters is the length of a promotion move, so this is refused for its content
        // and not for its length.
        QTest::newRow("garbage") << start << "hello"
                                 << ""
                                 << "cannot read";
        QTest::newRow("too short") << start << "e2"
                                   << ""
                                   << "cannot read";
        QTest::newRow("empty") << start << ""
                               << ""
                               << "cannot read";
    }
    void coordinate_moves() {
        QFETCH(QString, fen);
        QFETCH(QString, text);
        QFETCH(QString, move);
        QFETCH(QString, error);
        std::string explanation;
        const auto read = at(fen).parse_uci(text.toStdString(), &explanation);
        // An empty move column marks a row that expects a refusal, and only then is the error
        // column compared.
        if (move.isEmpty()) {
            QVERIFY(!read);
            QVERIFY2(QString::fromStdString(explanation).contains(error), explanation.c_str());
        } else {
            QVERIFY2(read, explanation.c_str());
            QCOMPARE(QString::fromStdString(read->uci()), move);
        }
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file included after it
// is required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestChessPosition)
#include "test_chess_position.moc"
