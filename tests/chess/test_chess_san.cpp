/*
 * Exercises the chess notation readers and the SAN writer through data-driven Qt tests. A slot
 * whose name ends in _data fills a table, and Qt Test runs the slot of the same name without that
 * ending once per row, fetching the columns by name. Moves are checked in both directions against
 * coordinate text, then come loose spellings, refusals, and the exact wording of messages from the
 * SAN, coordinate, FEN and PGN readers. Runs share no state, since positions are built afresh from
 * a FEN or the start. A new row must give its values in the order its columns were added.
 */
#include "chess/rules/pgn.h"
#include "chess/rules/position.h"

#include <QtTest>

using namespace chess;

// Standard algebraic notation: written for every kind of move, and read back to the same move.
class TestChessSan : public QObject {
    Q_OBJECT
private slots:
    void written_and_read_back_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("san");
        const QString start = QString::fromStdString(std::string(Position::START_FEN));
        // Knights on b1 and f3 both reach d2 from different files, so the file letter tells them
        // apart. Only the f3 knight reaches g5, so that move names no origin.
        const QString knights_by_file = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
        // Knights on b1 and b5 share a file, so a b would not tell which one goes to c3; the rank
        // digit does.
        const QString knights_by_rank = "4k3/8/8/1N6/8/8/8/1N2K3 w - - 0 1";
        // Queens on a1, a5 and e1 all reach e5. The a1 queen shares its file with a5 and its rank
        // with e1, so it needs both: Qa1e5. The a5 queen is alone on its rank (Q5e5), and the e1
        // queen alone on its file (Qee5).
        const QString three_queens = "8/7k/8/Q7/8/8/8/Q3Q2K w - - 0 1";
        const QString castling = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
        const QString kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
        QTest::newRow("pawn push") << start << "e2e4"
                                   << "e4";
        QTest::newRow("knight from the start") << start << "g1f3"
                                               << "Nf3";
        QTest::newRow("pawn capture") << "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2"
                                      << "e4d5"
                                      << "exd5";
        QTest::newRow("knight by file") << knights_by_file << "b1d2"
                                        << "Nbd2";
        QTest::newRow("other knight by file") << knights_by_file << "f3d2"
                                              << "Nfd2";
        QTest::newRow("knight alone needs nothing") << knights_by_file << "f3g5"
                                                    << "Ng5";
        QTest::newRow("knight by rank") << knights_by_rank << "b1c3"
                                        << "N1c3";
        QTest::newRow("other knight by rank") << knights_by_rank << "b5c3"
                                              << "N5c3";
        QTest::newRow("queen by file and rank") << three_queens << "a1e5"
                                                << "Qa1e5";
        QTest::newRow("queen by rank") << three_queens << "a5e5"
                                       << "Q5e5";
        QTest::newRow("queen by file") << three_queens << "e1e5"
                                       << "Qee5";
        // The knight on e3 could also jump to d5, but the rook on e8 pins it to the king on e1.
        // Only legal moves count as rivals, so the b4 knight needs no file letter.
        QTest::newRow("pinned rival is no rival") << "k3r3/8/8/8/1N6/4N3/8/4K3 w - - 0 1"
                                                  << "b4d5"
                                                  << "Nd5";
        // Castling is handed over as the king's two-square step, e1 to g1, with the rook's move
        // implied.
        QTest::newRow("castle king side") << castling << "e1g1"
                                          << "O-O";
        QTest::newRow("castle queen side") << castling << "e1c1"
                                           << "O-O-O";
        QTest::newRow("black castles queen side") << "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1"
                                                  << "e8c8"
                                                  << "O-O-O";
        // The king on e1 stands between the a1 rook and f1, so the h1 rook has no rival and the
        // move stays Rf1.
        QTest::newRow("rook move beside castling") << castling << "h1f1"
                                                   << "Rf1";
        QTest::newRow("king step") << castling << "e1f2"
                                   << "Kf2";
        QTest::newRow("promotion") << "8/P7/8/8/8/8/8/k2K4 w - - 0 1"
                                   << "a7a8q"
                                   << "a8=Q+";
        QTest::newRow("under-promotion to a knight with check") << "8/4P3/3k4/8/8/8/8/K7 w - - 0 1"
                                                                << "e7e8n"
                                                                << "e8=N+";
        // The rook on f8 checks along the back rank while the king on g6 covers g7 and h7, so the
        // suffix must be # and not +. The next row promotes to a bishop from the same position,
        // which gives no check and so no suffix.
        QTest::newRow("under-promotion to a rook with mate") << "7k/5P2/6K1/8/8/8/8/8 w - - 0 1"
                                                             << "f7f8r"
                                                             << "f8=R#";
        QTest::newRow("under-promotion to a bishop, quiet") << "7k/5P2/6K1/8/8/8/8/8 w - - 0 1"
                                                            << "f7f8b"
                                                            << "f8=B";
        QTest::newRow("under-promotion taking, with check") << "5r2/6Pk/8/8/8/8/8/K7 w - - 0 1"
                                                            << "g7f8n"
                                                            << "gxf8=N+";
        QTest::newRow("under-promotion") << "8/P7/8/8/8/8/8/k1K5 w - - 0 1"
                                         << "a7a8n"
                                         << "a8=N";
        QTest::newRow("promotion with capture") << "1r5k/P7/8/8/8/8/8/K7 w - - 0 1"
                                                << "a7b8q"
                                                << "axb8=Q+";
        QTest::newRow("knight promotion with capture") << "1r5k/P7/8/8/8/8/8/K7 w - - 0 1"
                                                       << "a7b8n"
                                                       << "axb8=N";
        // The destination d6 is empty, as the captured pawn stands on d5. The writer must still
        // treat the move as a capture and name the pawn's file.
        QTest::newRow("en passant") << "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2"
                                    << "e5d6"
                                    << "exd6";
        QTest::newRow("check") << "4k3/8/8/8/8/8/8/R3K3 w - - 0 1"
                               << "a1a8"
                               << "Ra8+";
        QTest::newRow("mate") << "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2"
                              << "d8h4"
                              << "Qh4#";
        // The check comes from the rook, which lands on f1 and faces the king on f8. The suffix
        // therefore has to be worked out after both pieces have moved.
        QTest::newRow("castling with check") << "5k2/8/8/8/8/8/8/4K2R w K - 0 1"
                                             << "e1g1"
                                             << "O-O+";
        // The knight on c5 does not attack e8; leaving e4 opens the file for the rook on e1.
        // Looking only at the moved piece would miss this check.
        QTest::newRow("discovered check") << "4k3/8/8/8/4N3/8/8/4R1K1 w - - 0 1"
                                          << "e4c5"
                                          << "Nc5+";
        QTest::newRow("knight capture") << kiwipete << "e5f7"
                                        << "Nxf7";
        QTest::newRow("queen capture") << kiwipete << "f3f6"
                                       << "Qxf6";
        QTest::newRow("bishop capture") << kiwipete << "e2a6"
                                        << "Bxa6";
        QTest::newRow("pawn capture in kiwipete") << kiwipete << "d5e6"
                                                  << "dxe6";
        QTest::newRow("pawn capture on h3") << kiwipete << "g2h3"
                                            << "gxh3";
    }
    // Starts from coordinates, writes SAN, then reads the expected SAN in the same position. The
    // result is compared as coordinates because these spell out origin, target and promotion
    // piece, so a wrong choice between two rival pieces shows up.
    void written_and_read_back() {
        QFETCH(QString, fen);
        QFETCH(QString, move);
        QFETCH(QString, san);
        const auto position = Position::from_fen(fen.toStdString());
        QVERIFY(position);
        const auto m = position->parse_uci(move.toStdString());
        QVERIFY(m);
        QCOMPARE(QString::fromStdString(position->san(*m)), san);
        std::string error;
        const auto read = position->parse_san(san.toStdString(), &error);
        QVERIFY2(read, error.c_str());
        QCOMPARE(QString::fromStdString(read->uci()), move);
    }

    void illegal_move_has_no_san() {
        // Squares are given as file and rank counted from 0, so Square(4, 1) is e2. The first move
        // is beyond the pawn's reach; the second would be fine for Black, but White is to move.
        // Both must give an empty string.
        const Position start;
        QCOMPARE(start.san(Move{Square(4, 1), Square(4, 4), std::nullopt}), std::string()); // e2e5
        QCOMPARE(start.san(Move{Square(4, 6), Square(4, 4), std::nullopt}), std::string()); // Black's e7e5
    }

    // The text column holds spellings that the writer would not produce but that still mean one
    // move; the move column holds the coordinates expected back.
    void lenient_reading_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("move");
        const QString start = QString::fromStdString(std::string(Position::START_FEN));
        const QString castling = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
        // The pawn on b7 can step to b8 or take the rook on a8, so one position serves both quiet
        // and capturing promotions.
        const QString promotion = "r6k/1P6/8/8/8/8/8/7K w - - 0 1";
        QTest::newRow("zeros for castling") << castling << "0-0"
                                            << "e1g1";
        QTest::newRow("long zeros") << castling << "0-0-0"
                                    << "e1c1";
        QTest::newRow("check mark left out") << "4k3/8/8/8/8/8/8/R3K3 w - - 0 1"
                                             << "Ra8"
                                             << "a1a8";
        QTest::newRow("annotation") << "4k3/8/8/8/8/8/8/R3K3 w - - 0 1"
                                    << "Ra8+!?"
                                    << "a1a8";
        QTest::newRow("promotion without =") << "8/P7/8/8/8/8/8/k1K5 w - - 0 1"
                                             << "a8Q"
                                             << "a7a8q";
        QTest::newRow("promotion in lower case") << "8/P7/8/8/8/8/8/k1K5 w - - 0 1"
                                                 << "a8q"
                                                 << "a7a8q";
        // The letter b appears twice with different meanings: in b8 it is a file, after the = it
        // is a bishop.
        QTest::newRow("promotion to a bishop in lower case, taking") << "1r5k/P7/8/8/8/8/8/K7 w - - 0 1"
                                                                     << "axb8=b"
                                                                     << "a7b8b";
        QTest::newRow("capture mark left out") << "1r5k/P7/8/8/8/8/8/K7 w - - 0 1"
                                               << "ab8=R"
                                               << "a7b8r";
        // Coordinates, as engines write moves, name the piece by its square.
        QTest::newRow("coordinates of a knight") << start << "g1f3"
                                                 << "g1f3";
        QTest::newRow("coordinates of a pawn") << start << "e2e4"
                                               << "e2e4";
        QTest::newRow("coordinates of castling") << castling << "e1g1"
                                                 << "e1g1";
        QTest::newRow("coordinates of long castling, for Black") << "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1"
                                                                 << "e8c8"
                                                                 << "e8c8";
        QTest::newRow("coordinates of a king's step") << castling << "e1f1"
                                                      << "e1f1";
        QTest::newRow("coordinates with a check mark") << "4k3/8/8/8/8/8/8/R3K3 w - - 0 1"
                                                       << "a1a8+"
                                                       << "a1a8";
        QTest::newRow("coordinates of a promotion") << promotion << "b7b8q"
                                                    << "b7b8q";
        // The piece letter is accepted in upper case, but the move read must still print it in
        // lower case, as b7b8n.
        QTest::newRow("coordinates of a promotion, upper case") << promotion << "b7b8N"
                                                                << "b7b8n";
        QTest::newRow("coordinates of a promotion with =") << promotion << "b7b8=R"
                                                           << "b7b8r";
        QTest::newRow("coordinates of a promotion taking") << promotion << "b7a8=b"
                                                           << "b7a8b";
    }
    void lenient_reading() {
        QFETCH(QString, fen);
        QFETCH(QString, text);
        QFETCH(QString, move);
        std::string error;
        const auto read = Position::from_fen(fen.toStdString())->parse_san(text.toStdString(), &error);
        QVERIFY2(read, error.c_str());
        QCOMPARE(QString::fromStdString(read->uci()), move);
    }

    // The error column holds only a fragment that must occur in the explanation, which leaves the
    // rest of the wording free to change.
    void unreadable_or_wrong_text_is_explained_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        const QString start = QString::fromStdString(std::string(Position::START_FEN));
        QTest::newRow("ambiguous knight") << "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1"
                                          << "Nd2"
                                          << "ambiguous";
        QTest::newRow("no such move") << start << "Nf4"
                                      << "not a legal move";
        QTest::newRow("castling not allowed") << start << "O-O"
                                              << "castling";
        // SAN has its own sign for castling, so Kg1 is refused here even though White may castle.
        // The same move as coordinates, e1g1, is accepted in lenient_reading.
        QTest::newRow("king's two steps are castling") << "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"
                                                       << "Kg1"
                                                       << "not a legal move";
        QTest::newRow("promotion piece missing") << "8/P7/8/8/8/8/8/k1K5 w - - 0 1"
                                                 << "a8"
                                                 << "not a legal move";
        QTest::newRow("nonsense") << start << "hello"
                                  << "cannot read";
        QTest::newRow("empty") << start << "  "
                               << "empty";
        // Piece letters in SAN must be capitals for this reader. GameSession::read_move is more
        // forgiving and takes nf3 as g1f3.
        QTest::newRow("lower-case piece") << start << "nf3"
                                          << "cannot read";
        QTest::newRow("coordinates of no legal move") << start << "g1g3"
                                                      << "\"g1g3\" is not a legal move here";
        QTest::newRow("coordinates of the other side's move") << start << "e7e5"
                                                              << "\"e7e5\" is not a legal move here";
        // King and rook are in place and the path is clear; only the missing K in the castling
        // field forbids the move.
        QTest::newRow("coordinates of castling not allowed") << "r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1"
                                                             << "e1g1"
                                                             << "\"e1g1\" is not a legal move here";
        // Coordinates without a piece fit four promotions, hence ambiguous, whereas the SAN text
        // a8 above is reported as not a legal move.
        QTest::newRow("coordinates of a promotion without its piece") << "8/P7/8/8/8/8/8/k1K5 w - - 0 1"
                                                                      << "a7a8"
                                                                      << "\"a7a8\" is ambiguous here";
        QTest::newRow("coordinates promoting where no pawn promotes") << start << "e2e4q"
                                                                      << "\"e2e4q\" is not a legal move here";
        // A king is no promotion piece, so the text fails as unreadable before legality comes into
        // question.
        QTest::newRow("coordinates promoting to a king") << "8/P7/8/8/8/8/8/k1K5 w - - 0 1"
                                                         << "a7a8k"
                                                         << "cannot read";
    }
    void unreadable_or_wrong_text_is_explained() {
        QFETCH(QString, fen);
        QFETCH(QString, text);
        QFETCH(QString, error);
        std::string explanation;
        QVERIFY(!Position::from_fen(fen.toStdString())->parse_san(text.toStdString(), &explanation));
        QVERIFY2(QString::fromStdString(explanation).contains(error), explanation.c_str());
    }

    // Every reader quotes at most about 30 characters of what it was given, and writes control
    // characters as \xNN, so any input gives a short message on one line.
    void messages_quote_little_and_on_one_line_data() {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // Far beyond the quoting limit: the messages below keep 30 of these letters and add three
        // dots.
        const QString word = QString(1000, 'x');
        QTest::newRow("SAN, long")
            << "san" << word
            << "cannot read \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" as a move in algebraic "
               "notation";
        QTest::newRow("SAN, control characters")
            << "san"
            << "Nf3\x01\x7f"
            << "cannot read \"Nf3\\x01\\x7F\" as a move in algebraic notation";
        // The limit counts UTF-8 bytes, not characters. Each é takes two bytes, so the text has 21
        // characters but 41 bytes. A cut at 30 would split the fifteenth é, so the quote stops
        // after x and fourteen of them, at 29 bytes.
        QTest::newRow("SAN, not cut inside a character")
            << "san"
            << "x" + QString(20, QChar(0xE9))
            << "cannot read \"x" + QString(14, QChar(0xE9)) + "...\" as a move in algebraic notation";
        QTest::newRow("coordinates, long")
            << "uci" << word
            << "cannot read \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" as a move; expected coordinates such as "
               "e2e4 or e7e8q";
        // The literal is split because a hex escape takes in all hex digits that follow; joined,
        // e4 would become part of the escape.
        QTest::newRow("coordinates, control character")
            << "uci"
            << "e2\x1b"
               "e4"
            << "cannot read \"e2\\x1Be4\" as a move; expected coordinates such as e2e4 or e7e8q";
        QTest::newRow("FEN, long side to move")
            << "fen"
            << "8/8/8/8/8/8/8/K6k " + word + " - - 0 1"
            << "FEN side to move is \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\"; expected w or b";
        QTest::newRow("FEN, control character in the placement")
            << "fen"
            << "8/8/8/8/8/8/8/K5\x01k w - - 0 1"
            << "FEN rank 1 has the character '\\x01', which is neither a piece letter nor 1-8";
        QTest::newRow("FEN, control character in the castling rights")
            << "fen"
            << "r3k2r/8/8/8/8/8/8/R3K2R w K\x07Q - 0 1"
            << "FEN castling rights \"K\\x07Q\" are not a selection of KQkq or -";
        QTest::newRow("FEN, long en passant field")
            << "fen"
            << "8/8/8/8/8/8/8/K6k w - " + word + " 0 1"
            << "FEN en passant field \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is not a square or -";
        // Forty nines overflow any built-in integer type, so the reader has to refuse the field
        // and not wrap it to a small number.
        QTest::newRow("FEN, long half-move clock")
            << "fen"
            << "8/8/8/8/8/8/8/K6k w - - " + QString(40, '9') + " 1"
            << "FEN half-move clock \"999999999999999999999999999999...\" is not a number from 0 to "
               "2147483647";
        // The vertical tab must stay in the field and be reported, not pass as a blank that ends
        // it.
        QTest::newRow("FEN, control character in the move number")
            << "fen"
            << "8/8/8/8/8/8/8/K6k w - - 0 1\x0b"
            << "FEN move number \"1\\x0B\" is not a number from 1 to 2147483647";
        // White's e4 is read first, so the fault lies in Black's reply. The SAN reader's own
        // message follows the move number and side.
        QTest::newRow("PGN, long move")
            << "pgn"
            << "1. e4 " + word
            << "move 1 for Black: cannot read \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" as a move in algebraic "
               "notation";
        // The NUL is put in through arg because a plain C string literal would end at it. The tag
        // also lacks its closing bracket.
        QTest::newRow("PGN, a tag broken by a NUL")
            << "pgn" << QString("[Event \"a%1b\"").arg(QChar(0))
            << "a tag is not of the form [Name \"value\"]: [Event \"a\\x00b\"";
    }
    void messages_quote_little_and_on_one_line() {
        QFETCH(QString, reader);
        QFETCH(QString, text);
        QFETCH(QString, error);
        const std::string given = text.toStdString();
        std::string explanation;
        // SAN and coordinates are read in the starting position. A reader name other than san, uci
        // or fen goes to read_pgn.
        if (reader == "san")
            QVERIFY(!Position().parse_san(given, &explanation));
        else if (reader == "uci")
            QVERIFY(!Position().parse_uci(given, &explanation));
        else if (reader == "fen")
            QVERIFY(!Position::from_fen(given, &explanation));
        else
            QVERIFY(!read_pgn(given, &explanation));
        // The whole message is compared here, not a fragment, so a change in wording must be made
        // in the table too.
        QCOMPARE(QString::fromStdString(explanation), error);
    }
};

QTEST_GUILESS_MAIN(TestChessSan)
#include "test_chess_san.moc"
