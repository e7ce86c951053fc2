/*
 * Drives the PGN reader and writer with literal texts and compares the final FEN, moves, tags,
 * result token or error message. Valid games go through read, which logs the reader's reason,
 * while bad texts call read_pgn directly because there the reason is what is tested. Round trips
 * run text to game to text to game to text, with dated supplying the same header each time. The
 * remaining tests cover the result derived from a position and the entry point that accepts either
 * a FEN or a PGN.
 */
#include "chess/rules/pgn.h"

#include <QtTest>

using namespace chess;

namespace {

// The Opera game of 1858 as an annotator might give it: an escape line, comments in braces and
// after a semicolon, annotation marks, a numeric annotation and variations, one nested.
const char* const OPERA_ANNOTATED = R"([Event "Paris"]
[Site "Paris FRA"]
[Date "1858.??.??"]
[Round "?"]
[White "Morphy"]
[Black "Duke Karl and Count Isouard"]
[Result "1-0"]
% a line for some other program
1. e4 e5 2. Nf3 d6 3. d4 Bg4 {A poor move: it gives up the bishop.} 4. dxe5 Bxf3 5. Qxf3 dxe5
6. Bc4 Nf6 7. Qb3! Qe7 8. Nc3 (8. Qxb7 Qb4+ 9. Qxb4 Bxb4+ (9... Nbd7?!) 10. c3) 8... c6 $6
9. Bg5 b5 ; the knight must go
10.Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7 14. Rd1 Qe6 15. Bxd7+ Nxd7
16. Qb8+ Nxb8 17. Rd8# 1-0
)";

// Sets the date and nothing else. The other fields keep their defaults, which the export rows
// expect to come out as "Casual game" for the event, "?" for the site and "-" for the round.
PgnHeader dated() {
    PgnHeader header;
    header.date = "2024.03.09";
    return header;
}

// A PGN text the test expects to read. None when it does not, with the reader's reason in the log:
// the calling test fails on its own check, and the tests after it still run.
std::optional<PgnGame> read(const QString& text) {
    std::string error;
    auto game = read_pgn(text.toStdString(), &error);
    // The optional is returned empty after the warning; callers must check it with QVERIFY before
    // they dereference it.
    if (!game)
        qWarning("unreadable PGN: %s", error.c_str());
    return game;
}

// Finds the first position by popping a copy until pop has nothing more to give back. The caller's
// game keeps its move stack, which the round trip still needs.
std::string start_of(const Position& game) {
    Position start = game;
    while (start.pop()) {
    }
    return start.fen();
}

} // namespace

// PGN written and read: real games with every kind of move, the export form, and bad input.
class TestChessPgn : public QObject {
    Q_OBJECT
private slots:
    void real_games_read_and_round_trip_data() {
        QTest::addColumn<QString>("pgn");
        QTest::addColumn<QString>("final_fen");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QString>("result");
        // Moves are counted as half-moves of the main line: 17 by White and 16 by Black make 33.
        // The moves inside the variations must not add to that.
        QTest::newRow("annotated, castling long, disambiguation, mate")
            << OPERA_ANNOTATED << "1n1Rkb1r/p4ppp/4q3/4p1B1/4P3/8/PPP2PPP/2K5 b k - 1 17" << 33 << "1-0";
        // 3. exf6 takes the pawn that has just gone from f7 to f5, and 5. gxf8=Q+ promotes while
        // capturing. Ten full moves give 20 half-moves.
        QTest::newRow("en passant, promotion taking with check, both castlings")
            << "1. e4 d5 2. e5 f5 3. exf6 e5 4. fxg7 Nf6 5. gxf8=Q+ Rxf8 6. Nf3 Nc6 7. Bb5 Bd7 8. O-O Qe7 "
               "9. d3 O-O-O 10. Bxc6 Bxc6 *"
            << "2kr1r2/ppp1q2p/2b2n2/3pp3/8/3P1N2/PPP2PPP/RNBQ1RK1 w - - 0 11" << 20 << "*";
        // Numbering follows the FEN: Black's first move is written "60..." and White's reply is
        // move 61.
        QTest::newRow("set up with Black to move, promotion with mate")
            << "[SetUp \"1\"]\n[FEN \"7k/5P2/6K1/p7/8/8/8/8 b - - 0 60\"]\n\n60... a4 61. f8=Q# 1-0\n"
            << "5Q1k/8/6K1/8/p7/8/8/8 b - - 0 61" << 2 << "1-0";
        // The rooks on a1 and a4 can both reach a3, so "R1a3" names the rank of the one that
        // moves. There is a FEN tag but no SetUp tag, and the FEN must be used all the same.
        QTest::newRow("rooks told apart by rank, castling written with zeros")
            << "[FEN \"r3k3/8/8/8/R7/8/8/R3K3 b q - 0 1\"]\n1... 0-0-0 2. R1a3 Kb8 3. Rb4+ Kc7 *"
            << "3r4/2k5/8/8/1R6/R7/8/4K3 w - - 5 4" << 5 << "*";
        // Without a result token the game reads as unfinished, "*".
        QTest::newRow("no result token, no numbers")
            << "e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3 a6"
            << "rnbqkb1r/1p2pppp/p2p1n2/8/3NP3/2N5/PPP2PPP/R1BQKB1R w KQkq - 0 6" << 10 << "*";
        // The byte-order mark stands before the %, so it has to be dropped first for the escape to
        // count as the start of a line. The final FEN names e6 although no white pawn can capture
        // there.
        QTest::newRow("saved with a byte-order mark, an escape line first")
            << QChar(0xFEFF) + QString("% written by an editor\n[Event \"?\"]\n1. e4 e5 *\n")
            << "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2" << 2 << "*";
        // Castling is given as the king's own two-square move: e1g1 for O-O and e8c8 for O-O-O.
        QTest::newRow("coordinates, both castlings")
            << "1. e2e4 e7e5 2. g1f3 b8c6 3. f1c4 d7d6 4. e1g1 c8g4 5. d2d3 d8d7 6. b1c3 e8c8 *"
            << "2kr1bnr/pppq1ppp/2np4/4p3/2B1P1b1/2NP1N2/PPP2PPP/R1BQ1RK1 w - - 3 7" << 12 << "*";
        // The promotion piece is a lower-case letter with the mate sign right behind it, "f7f8q#",
        // and must read the same as "f8=Q#".
        QTest::newRow("coordinates, promotion in lower case")
            << "[FEN \"7k/5P2/6K1/p7/8/8/8/8 b - - 0 60\"]\n60... a5a4 61. f7f8q# 1-0\n"
            << "5Q1k/8/6K1/8/p7/8/8/8 b - - 0 61" << 2 << "1-0";
    }
    void real_games_read_and_round_trip() {
        QFETCH(QString, pgn);
        QFETCH(QString, final_fen);
        QFETCH(int, moves);
        QFETCH(QString, result);
        const auto game = read(pgn);
        QVERIFY(game);
        QCOMPARE(QString::fromStdString(game->game.fen()), final_fen);
        QCOMPARE(game->game.move_stack().size(), std::size_t(moves));
        QCOMPARE(QString::fromStdString(game->result), result);

        // Written out and read again: the same first position and the same moves, and writing that
        // again gives the very same text.
        const std::string written = write_pgn(game->game, dated(), game->result);
        const auto again = read(QString::fromStdString(written));
        QVERIFY(again);
        QCOMPARE(again->game.move_stack(), game->game.move_stack());
        // Equal move lists do not prove equal games, since the same moves may be playable from
        // another set-up; the first positions are compared as well.
        QCOMPARE(start_of(again->game), start_of(game->game));
        QCOMPARE(again->result, game->result);
        QCOMPARE(write_pgn(again->game, dated(), again->result), written);
        // The limit applies to the tag lines as well as to the moves. The offending line itself is
        // printed on failure.
        for (const QString& line : QString::fromStdString(written).split('\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    void tags_are_kept_in_order() {
        const auto game = read(OPERA_ANNOTATED);
        QVERIFY(game);
        QCOMPARE(game->tags.size(), std::size_t(7));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(game->tags[0], (PgnTag{"Event", "Paris"}));
        QCOMPARE(game->tags[5], (PgnTag{"Black", "Duke Karl and Count Isouard"}));
        QCOMPARE(game->tags[6], (PgnTag{"Result", "1-0"}));
    }

    void export_form_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("white");
        QTest::addColumn<QString>("pgn");
        // The four tags that come before White in each expected text; the date is the one set by
        // dated.
        const QString tags_before_result = "[Event \"Casual game\"]\n[Site \"?\"]\n[Date \"2024.03.09\"]\n"
                                           "[Round \"-\"]\n";
        // Even with no moves, the result token stands alone after the blank line that ends the
        // tags.
        QTest::newRow("no moves") << QString() << QStringList{} << "?"
                                  << tags_before_result +
                                         "[White \"?\"]\n[Black \"?\"]\n[Result \"*\"]\n\n*\n";
        // Moves go in as coordinates and come out in algebraic notation with the mate sign; "0-1"
        // comes from game_result.
        QTest::newRow("fool's mate") << QString() << QStringList{"f2f3", "e7e5", "g2g4", "d8h4"} << "?"
                                     << tags_before_result +
                                            "[White \"?\"]\n[Black \"?\"]\n[Result \"0-1\"]\n\n"
                                            "1. f3 e5 2. g4 Qh4# 0-1\n";
        // A game that does not begin at the standard position gains SetUp and FEN tags, placed
        // after Result. They let a reader rebuild the start.
        QTest::newRow("set up, Black first")
            << "7k/5P2/6K1/p7/8/8/8/8 b - - 0 60" << QStringList{"a5a4", "f7f8q"} << "?"
            << tags_before_result + "[White \"?\"]\n[Black \"?\"]\n[Result \"1-0\"]\n[SetUp \"1\"]\n"
                                    "[FEN \"7k/5P2/6K1/p7/8/8/8/8 b - - 0 60\"]\n\n60... a4 61. f8=Q# 1-0\n";
        // After Qf7 the king on h8 is not in check, but g8, g7 and h7 are all covered, so the
        // position itself gives the draw.
        QTest::newRow("stalemate is a draw")
            << "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1" << QStringList{"f1f7"} << "?"
            << tags_before_result + "[White \"?\"]\n[Black \"?\"]\n[Result \"1/2-1/2\"]\n[SetUp \"1\"]\n"
                                    "[FEN \"7k/8/6K1/8/8/8/8/5Q2 w - - 0 1\"]\n\n1. Qf7 1/2-1/2\n";
        // In a tag value a quote is written as \" and a backslash as \\. The C++ literal doubles
        // the escaping once more.
        QTest::newRow("quotes and backslashes in a name")
            << QString() << QStringList{"e2e4"} << "Ann \"the Rook\" \\ B."
            << tags_before_result +
                   "[White \"Ann \\\"the Rook\\\" \\\\ B.\"]\n[Black \"?\"]\n[Result \"*\"]\n\n1. e4 *\n";
    }
    void export_form() {
        QFETCH(QString, fen);
        QFETCH(QStringList, moves);
        QFETCH(QString, white);
        QFETCH(QString, pgn);
        Position game = fen.isEmpty() ? Position() : Position::from_fen(fen.toStdString()).value();
        // Each move is parsed against the position as it stands at that point, so parsing and
        // pushing have to alternate.
        for (const QString& move : moves)
            QVERIFY(game.push(game.parse_uci(move.toStdString()).value()));
        PgnHeader header = dated();
        header.white = white.toStdString();
        const std::string written = write_pgn(game, header, game_result(game));
        QCOMPARE(QString::fromStdString(written), pgn);
        // The name comes back as it was given.
        const auto again = read(QString::fromStdString(written));
        QVERIFY(again);
        // White is the fifth tag written, after Event, Site, Date and Round. Reading it back shows
        // that the escapes are undone.
        QCOMPARE(again->tags[4], (PgnTag{"White", white.toStdString()}));
    }

    void result_follows_the_game_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("result");
        QTest::newRow("start") << QString::fromStdString(std::string(Position::START_FEN)) << "*";
        QTest::newRow("white mated") << "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3"
                                     << "0-1";
        // The rook on a8 checks along the back rank and Black's own pawns block f7, g7 and h7.
        QTest::newRow("black mated") << "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1"
                                     << "1-0";
        // The king on a8 is not attacked, yet the rook covers b8 and a7 and the white king
        // protects the rook.
        QTest::newRow("stalemate") << "k7/1R6/1K6/8/8/8/8/8 b - - 0 1"
                                   << "1/2-1/2";
        // Neither side can mate with a king alone, so this is a draw without a claim.
        QTest::newRow("bare kings") << "8/8/8/4k3/8/8/8/4K3 w - - 0 1"
                                    << "1/2-1/2";
        // Check alone does not end the game: the king on e1 can step off the first rank.
        QTest::newRow("check goes on") << "4k3/8/8/8/8/8/8/4K2r w - - 0 1"
                                       << "*";
    }
    void result_follows_the_game() {
        QFETCH(QString, fen);
        QFETCH(QString, result);
        QCOMPARE(QString::fromStdString(game_result(Position::from_fen(fen.toStdString()).value())), result);
    }

    void bad_pgn_is_explained_data() {
        QTest::addColumn<QString>("pgn");
        QTest::addColumn<QString>("error");
        // A text with nothing in it and one with only a comment get the same message, as neither
        // holds a tag or a move.
        QTest::newRow("empty") << ""
                               << "no PGN game in the text";
        QTest::newRow("only a comment") << "{nothing here}"
                                        << "no PGN game in the text";
        // The move number and the side in the message locate the fault: after 1. e4 e5 the next
        // move is White's second.
        QTest::newRow("illegal move") << "1. e4 e5 2. Ke3"
                                      << "move 2 for White: \"Ke3\" is not a legal move here";
        QTest::newRow("illegal move for Black") << "1. e4 e5 2. Nf3 Nf3"
                                                << "move 2 for Black: \"Nf3\" is not a legal move here";
        // Rank 9 does not exist, so the word fails as notation, before legality is asked. "Ke3"
        // above is well formed and gets the other message.
        QTest::newRow("off the board")
            << "1. Nf9"
            << "move 1 for White: cannot read \"Nf9\" as a move in algebraic notation";
        // The rooks on a1 and a4 both reach a3, and nothing in "Ra3" says which is meant.
        QTest::newRow("ambiguous") << "[FEN \"4k3/8/8/8/R7/8/8/R3K3 w - - 0 1\"] 1. Ra3"
                                   << "move 1 for White: \"Ra3\" is ambiguous here";
        // The FEN parser's own reason is passed on behind a prefix that names the tag.
        QTest::newRow("bad FEN tag")
            << "[FEN \"8/8/8 w - - 0 1\"] 1. e4"
            << "the FEN tag is not a position: FEN placement has 3 ranks; expected 8";
        // The quoted excerpt keeps 30 characters and then adds dots: the comment is 31 long with
        // its brace, so just the final "s" is lost.
        QTest::newRow("unclosed comment")
            << "1. e4 {a long thought that never ends"
            << "a comment opened with { is never closed: {a long thought that never end...";
        // This excerpt is 18 characters long, within the limit, so it is quoted whole without
        // dots.
        QTest::newRow("unclosed variation")
            << "1. e4 (1. d4 d5 2. c4 e5"
            << "a variation opened with ( is never closed: (1. d4 d5 2. c4 e5";
        QTest::newRow("stray parenthesis") << "1. e4 ) e5"
                                           << "a ) stands where a move belongs";
        QTest::newRow("broken tag") << "[Event Casual]\n1. e4"
                                    << "a tag is not of the form [Name \"value\"]: [Event Casual]";
        // The excerpt ends with the tag's own line; the moves on the next line are not quoted.
        QTest::newRow("unclosed tag") << "[Event \"Casual\n1. e4"
                                      << "a tag is not of the form [Name \"value\"]: [Event \"Casual";
        QTest::newRow("bad annotation") << "1. e4 $x e5"
                                        << "cannot read \"$x\" as an annotation; expected $ and a number";
        // arg puts the NUL in because one inside the literal would end the string there. The
        // message shows it as \x00, so it can be seen.
        QTest::newRow("NUL between moves")
            << QString("1. e4 e5 %1 2. Nf3 *").arg(QChar(0))
            << "move 2 for White: cannot read \"\\x00\" as a move in algebraic notation";
        // With no space before it, the NUL belongs to the word, and "Nf6" must not be accepted by
        // stopping short at it.
        QTest::newRow("NUL after a move")
            << QString("1. e4 Nf6%1").arg(QChar(0))
            << "move 1 for Black: cannot read \"Nf6\\x00\" as a move in algebraic notation";
        // A million characters without a space still yield a short message, cut like the other
        // excerpts.
        QTest::newRow("a word of a megabyte")
            << "1. " + QString(1'000'000, 'x')
            << "move 1 for White: cannot read \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" as a move in algebraic "
               "notation";
        QTest::newRow("a long annotation")
            << "1. e4 $" + QString(40, '1') + "x"
            << "cannot read \"$11111111111111111111111111111...\" as an annotation; expected $ and a number";
        // The escape character and the tab come back as \x1B and \x09, so printing the message
        // cannot send them to a terminal.
        QTest::newRow("control characters in a comment left open")
            << "1. e4 {\x1b[31mred\tand more"
            << "a comment opened with { is never closed: {\\x1B[31mred\\x09and more";
        // The squares are well formed, so the complaint is about legality, not about reading the
        // word.
        QTest::newRow("coordinates of no legal move")
            << "1. e2e4 e7e5 2. e1e3"
            << "move 2 for White: \"e1e3\" is not a legal move here";
        // f7f8 matches four legal moves, one for each promotion piece, and none is chosen by
        // default.
        QTest::newRow("coordinates of a promotion without its piece")
            << "[FEN \"7k/5P2/6K1/8/8/8/8/8 w - - 0 1\"] 1. f7f8"
            << "move 1 for White: \"f7f8\" is ambiguous here";
    }
    void bad_pgn_is_explained() {
        QFETCH(QString, pgn);
        QFETCH(QString, error);
        std::string why;
        QVERIFY(!read_pgn(pgn.toStdString(), &why).has_value());
        QCOMPARE(QString::fromStdString(why), error);
        QVERIFY(!read_pgn(pgn.toStdString()).has_value()); // without a place for the error
    }

    // Reading stops where the next game's tags begin.
    void only_the_first_game_is_read() {
        // The result token closes the first game here. Two half-moves and one tag show that
        // nothing of the second was added.
        const auto game = read("[Event \"one\"]\n1. e4 e5 *\n\n[Event \"two\"]\n1. d4 d5 *\n");
        QVERIFY(game);
        QCOMPARE(game->game.move_stack().size(), std::size_t(2));
        QCOMPARE(game->tags.size(), std::size_t(1));
        // Here no result token closes the first game, so the opening bracket of the next tag has
        // to do it.
        const auto unfinished = read("[Event \"one\"]\n1. e4 e5\n[Event \"two\"]\n1. d4 *\n");
        QVERIFY(unfinished);
        QCOMPARE(unfinished->game.move_stack().size(), std::size_t(2));
    }

    void fen_or_pgn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("error");
        // Spaces before the FEN and the newline after it are ignored.
        QTest::newRow("a FEN") << "  r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 4 20\n"
                               << "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 4 20" << QString();
        // For a game, the position returned is the one after its last move, here a mate.
        QTest::newRow("a PGN") << "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0"
                               << "r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4"
                               << QString();
        // Tags without moves count as a game at its start, unlike the text holding only a comment
        // in the test above.
        QTest::newRow("tags alone") << "[Event \"Casual game\"]\n[Result \"*\"]"
                                    << QString::fromStdString(std::string(Position::START_FEN)) << QString();
        // The text still counts as a FEN with a field missing, so the answer is the FEN parser's
        // complaint and not the "neither" message.
        QTest::newRow("a broken FEN")
            << "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0" << QString()
            << "FEN has 5 fields; expected 6 (placement, side, castling, en passant, "
               "half-moves, move number) or the first 4";
        // A text that looks like neither form gets its own message, not a complaint about "Meet"
        // as a move.
        QTest::newRow("prose") << "Meet me at the club at eight." << QString()
                               << "the text is neither a FEN position nor a PGN game";
        QTest::newRow("empty") << " \n " << QString() << "the text is empty";
        QTest::newRow("a FEN after a byte-order mark")
            << QChar(0xFEFF) + QString("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 4 20\n")
            << "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 4 20" << QString();
        QTest::newRow("a PGN after a byte-order mark")
            << QChar(0xFEFF) + QString("\n1. e4 e5")
            << "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2" << QString();
        // Once the text is taken for a game, the PGN reader's message comes through unchanged.
        QTest::newRow("a PGN gone wrong")
            << "1. e4 e5 2. Qxf7" << QString() << "move 2 for White: \"Qxf7\" is not a legal move here";
    }
    void fen_or_pgn() {
        QFETCH(QString, text);
        QFETCH(QString, fen);
        QFETCH(QString, error);
        std::string why;
        const auto position = read_fen_or_pgn(text.toStdString(), &why);
        // A null QString marks success, so such rows must use QString(): an empty literal would be
        // non-null and would mean that an error is expected.
        QCOMPARE(position.has_value(), error.isNull());
        if (position)
            QCOMPARE(QString::fromStdString(position->fen()), fen);
        else
            QCOMPARE(QString::fromStdString(why), error);
    }
};

QTEST_MAIN(TestChessPgn)
#include "test_chess_pgn.moc"
