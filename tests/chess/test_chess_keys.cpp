/*
 * Drives a real chess window by key presses and direct calls, then reads back its move list,
 * status line, message, clipboard text and saved files. A fresh window is built before each test
 * row and destroyed after it, while one temporary directory serves the whole run, so files left by
 * one row are still there for the next. The table-driven tests pair a data function that fills in
 * rows with a function of the same name that runs once for each row. Tests of loading first play
 * some moves, so that a load must replace a game in progress and a refused load must leave it as
 * it was.
 */
#include "chess/Chess.h"
#include "chess_window_fixtures.h"
#include "common/game_keys.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

using namespace chess;
using namespace chess_test;

namespace {
// The press and release go straight to the window, not to whichever child has the focus.
void ctrl(ChessMainWindow& window, Qt::Key key) {
    QTest::keyClick(&window, key, Qt::ControlModifier);
}

// Reads the clipboard that the whole application shares, so a test sees the same text another
// program would get by pasting.
QString clipboard() {
    return QGuiApplication::clipboard()->text();
}

// The seven tags expected of a game begun in the window, with today's date and only the result
// varying. The text ends after the last tag's newline; callers add one more newline for the blank
// line that separates tags from moves.
QString tags(const QString& result) {
    return "[Event \"Casual game\"]\n[Site \"?\"]\n[Date \"" + QDate::currentDate().toString("yyyy.MM.dd") +
           "\"]\n[Round \"-\"]\n[White \"?\"]\n[Black \"?\"]\n[Result \"" + result + "\"]\n";
}

// Black moves first at move 60, so the move list has to open with "60...". After a5a4 White's f7f8
// promotes with mate, which reaches a decided game in two moves.
const char* const PROMOTION_FEN = "7k/5P2/6K1/p7/8/8/8/8 b - - 0 60";

// A game as it comes from elsewhere, decided by resignation: no rule of the board ends it.
const char* const RESIGNED =
    "[Event \"Club championship\"]\n[Site \"Leeds\"]\n[Date \"2019.03.02\"]\n[Round \"4\"]\n"
    "[White \"Ada\"]\n[Black \"Brook\"]\n[Result \"1-0\"]\n[ECO \"C50\"]\n"
    "[Annotator \"A \\\"quoted\\\" name\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 1-0\n";

// What kind of thing Ctrl+O is pointed at.
enum class Target { Missing, File, Folder, Pipe, Device, Huge };
} // namespace

// Lets a test table hold a Target in a QVariant, as addColumn and QFETCH need. The macro has to
// stand outside every namespace and after the enum is defined.
Q_DECLARE_METATYPE(Target)

// The window's keys: the shared ones, copying and pasting games and positions, and PGN files.
class TestChessKeys : public QObject {
    Q_OBJECT
    std::unique_ptr<ChessMainWindow> shown;
    // Lives as long as the test object and deletes its contents at the end. Rows that create files
    // must therefore use different names or overwrite what an earlier row left.
    QTemporaryDir scratch;

private slots:
    // Qt Test calls this before each test function, and before each row of those that have data.
    void init() {
        // No engine is needed here; none is started unless Ctrl+E asks.
        shown = exposed_window(scratch.filePath("no-engine"));
        // The tests dereference the pointer without checking it, so a window that could not be
        // shown has to stop the row here.
        QVERIFY(shown);
        // Text copied by an earlier row could otherwise make a copy key that did nothing look as
        // if it had worked.
        QGuiApplication::clipboard()->clear();
    }
    // Destroys the window at the end of the row. Left to the assignment in init, the old window
    // would still exist while the new one is being built.
    void cleanup() { shown.reset(); }

    // Shows the help, tries an undo behind it and hides it again. A move is played first so that
    // an undo that got through would be visible.
    void f1_lists_the_keys() {
        ChessMainWindow& window = *shown;
        play_moves(window, {"e2e4"});
        QTest::keyClick(&window, Qt::Key_F1);
        QVERIFY(window.keys()->help_shown());
        QStringList texts;
        // The search goes down through all levels of the overlay, so the labels may sit in nested
        // layouts or containers.
        for (const QLabel* label : window.keys()->help_overlay()->findChildren<QLabel*>())
            texts << label->text();
        // Each entry must be the whole text of one label, spaces included: "Q  R  B  N" has two
        // spaces between letters. The second argument makes a failure name the missing key.
        for (const char* key : {"Ctrl+Z", "Ctrl+C", "Ctrl+Shift+C", "Ctrl+V", "Ctrl+E", "Ctrl+1 to Ctrl+5",
                                "Ctrl+D", "Q  R  B  N", "Escape", "Left  Right", "Home  End", "H"})
            QVERIFY2(texts.contains(key), key);
        // While the list shows, no key plays behind it.
        ctrl(window, Qt::Key_Z);
        // Had Ctrl+Z reached the game, e4 would have been taken back and the list would be empty.
        QCOMPARE(listed(window), QString("1. e4"));
        QTest::keyClick(&window, Qt::Key_F1);
        QVERIFY(!window.keys()->help_shown());
    }

    // One window goes through all the keys in turn, so each check depends on the state the steps
    // before it left. Ctrl+Q comes last because it closes the window.
    void control_keys_do_what_the_buttons_do() {
        ChessMainWindow& window = *shown;
        play_moves(window, {"e2e4", "e7e5", "g1f3"});
        // One press takes back one move of one side: Nf3 goes, both first moves stay, and White is
        // to move again.
        ctrl(window, Qt::Key_Z);
        QCOMPARE(listed(window), QString("1. e4 e5"));
        QCOMPARE(status(window), QString("White to Move"));
        ctrl(window, Qt::Key_F);
        QVERIFY(window.board_widget()->flipped());
        // A new game resets moves and position but keeps the view, which is why the flip is
        // checked again below.
        ctrl(window, Qt::Key_N);
        QCOMPARE(listed(window), QString());
        QCOMPARE(fen_of(window), QString::fromStdString(std::string(Position::START_FEN)));
        QVERIFY(window.board_widget()->flipped());
        // The keys work whichever child has the focus, a button clicked last included.
        press(window.control_panel()->flip_board_btn());
        QVERIFY(window.control_panel()->flip_board_btn()->hasFocus());
        play_moves(window, {"d2d4"});
        ctrl(window, Qt::Key_Z);
        QCOMPARE(listed(window), QString());
        ctrl(window, Qt::Key_Q);
        // Closing must only hide the window: the pointer still owns it, this line still reads it,
        // and cleanup deletes it.
        QVERIFY(!window.isVisible());
    }

    // An empty fen stands for the window's own starting position. The expected result appears
    // twice in each text, in the Result tag and after the moves, and both must agree.
    void game_is_copied_as_pgn_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("pgn");
        QTest::newRow("nothing played") << QString() << QStringList{} << tags("*") + "\n*\n";
        QTest::newRow("going on") << QString() << QStringList{"e2e4", "c7c5", "g1f3"}
                                  << tags("*") + "\n1. e4 c5 2. Nf3 *\n";
        // Mate is found from the board itself: Black's queen on h4 ends the game, so the result is
        // 0-1 without anybody stating it.
        QTest::newRow("mated") << QString() << QStringList{"f2f3", "e7e5", "g2g4", "d8h4"}
                               << tags("0-1") + "\n1. f3 e5 2. g4 Qh4# 0-1\n";
        // A game that does not begin at the usual position needs SetUp and FEN after the seven
        // tags, or its moves could not be replayed. Its numbering starts from the FEN's move
        // number, with dots for the missing White move.
        QTest::newRow("set up, Black first")
            << PROMOTION_FEN << QStringList{"a5a4", "f7f8"}
            << tags("1-0") + "[SetUp \"1\"]\n[FEN \"" + PROMOTION_FEN + "\"]\n\n60... a4 61. f8=Q# 1-0\n";
    }
    void game_is_copied_as_pgn() {
        QFETCH(QString, fen);
        QFETCH(QStringList, moves);
        QFETCH(QString, pgn);
        ChessMainWindow& window = *shown;
        if (!fen.isEmpty())
            window.start_from(Position::from_fen(fen.toStdString()).value());
        play_moves(window, moves);
        ctrl(window, Qt::Key_C);
        QCOMPARE(clipboard(), pgn);
    }

    void position_is_copied_as_fen_data() {
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("fen");
        QTest::newRow("start") << QStringList{} << QString::fromStdString(std::string(Position::START_FEN));
        // The square e3 is written after the double step although no black pawn stands where it
        // could capture there.
        QTest::newRow("after e4") << QStringList{"e2e4"}
                                  << "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
        // Three knight moves without a capture or pawn move give a clock of 3, and Black's one
        // move brings the move number to 2. Black's knight is still on f6, so this is not the
        // starting position.
        QTest::newRow("knights out and back") << QStringList{"g1f3", "g8f6", "f3g1"}
                                              << "rnbqkb1r/pppppppp/5n2/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 3 2";
    }
    void position_is_copied_as_fen() {
        QFETCH(QStringList, moves);
        QFETCH(QString, fen);
        ChessMainWindow& window = *shown;
        play_moves(window, moves);
        // Shift is what separates this from Ctrl+C, which copies the whole game instead of the
        // position.
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboard(), fen);
        // The game itself is left as it was.
        QCOMPARE(window.board_widget()->position().move_stack().size(), std::size_t(moves.size()));
    }

    // For a bare FEN the expected list is empty, as a position brings no moves with it. For a PGN
    // the list holds the main line only, and the FEN is the position after its last move.
    void paste_sets_up_a_position_or_a_game_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("state");
        // The newline at the end of the pasted text must not count as part of the FEN; the
        // position read back has none.
        QTest::newRow("a FEN, Black to move")
            << "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 4 20\n"
            << "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 4 20" << QString() << "Black to Move";
        QTest::newRow("a PGN from the start")
            << "[Event \"Club\"]\n\n1. e4 {best by test} e5 (1... c5) 2. Qh5 Nc6 3. Bc4 Nf6?? 4. Qxf7# 1-0"
            << "r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4"
            << "1. e4 e5\n2. Qh5 Nc6\n3. Bc4 Nf6\n4. Qxf7#"
            << "Checkmate! White Wins";
        QTest::newRow("a PGN set up with Black to move")
            << QString("[SetUp \"1\"]\n[FEN \"") + PROMOTION_FEN + "\"]\n60... a4 61. f8=Q# 1-0"
            << "5Q1k/8/6K1/8/p7/8/8/8 b - - 0 61"
            << "60... a4\n61. f8=Q#"
            << "Checkmate! White Wins";
    }
    void paste_sets_up_a_position_or_a_game() {
        QFETCH(QString, text);
        QFETCH(QString, fen);
        QFETCH(QString, list);
        QFETCH(QString, state);
        ChessMainWindow& window = *shown;
        // This move must be gone after the paste; if the pasted moves were added to the running
        // game, list and FEN would both differ.
        play_moves(window, {"d2d4"});
        QGuiApplication::clipboard()->setText(text);
        ctrl(window, Qt::Key_V);
        QCOMPARE(fen_of(window), fen);
        QCOMPARE(listed(window), list);
        QCOMPARE(status(window), state);
        // An empty message means that the paste raised no complaint.
        QCOMPARE(shown_message(window), QString());
        // The last move's arrow shows on the pasted game, and play goes on from it.
        QCOMPARE(window.board_widget()->position().last_move().has_value(), !list.isEmpty());
    }

    // The explanations are compared word for word, so changing an error text in the reader or in
    // the window means changing these rows too.
    void bad_paste_changes_nothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("explained");
        QTest::newRow("prose") << "Meet me at the club at eight."
                               << "Nothing was pasted: the text is neither a FEN position nor a PGN game";
        QTest::newRow("empty clipboard") << ""
                                         << "Nothing was pasted: the text is empty";
        // The last rank, RNBQKBN, lacks its final rook: seven letters, seven squares. The text is
        // close enough to a FEN to get the FEN reader's own explanation instead of the general one
        // for prose.
        QTest::newRow("a broken FEN") << "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w KQkq - 0 1"
                                      << "Nothing was pasted: FEN rank 1 has 7 squares; expected 8";
        QTest::newRow("an illegal move")
            << "1. e4 e5 2. Ke3"
            << "Nothing was pasted: move 2 for White: \"Ke3\" is not a legal move here";
        // The explanation quotes the text from the opening bracket onwards, so the reader can find
        // the place.
        QTest::newRow("an unclosed variation")
            << "1. e4 e5 (1... c5 2. Nf3"
            << "Nothing was pasted: a variation opened with ( is never closed: "
               "(1... c5 2. Nf3";
    }
    void bad_paste_changes_nothing() {
        QFETCH(QString, text);
        QFETCH(QString, explained);
        ChessMainWindow& window = *shown;
        play_moves(window, {"e2e4", "e7e5", "g1f3"});
        // Black is to move after Nf3, so this selects the knight on b8. A refused paste has to
        // keep even that half-made move, not only the position.
        click_in_window(window, "b8");
        // Taken before the paste, so that the later comparison shows whether anything on the board
        // changed.
        const QString fen = fen_of(window);
        QGuiApplication::clipboard()->setText(text);
        ctrl(window, Qt::Key_V);
        QCOMPARE(shown_message(window), explained);
        QCOMPARE(fen_of(window), fen);
        QCOMPARE(listed(window), QString("1. e4 e5\n2. Nf3"));
        QCOMPARE(status(window), QString("Black to Move"));
        QCOMPARE(name_of(window.board_widget()->selected_square()), QString("b8"));
    }

    // Goes out to a file and back in, with captures by a pawn and a queen among the moves.
    void saved_game_opens_again() {
        ChessMainWindow& window = *shown;
        play_moves(window, {"e2e4", "d7d5", "e4d5", "d8d5", "b1c3"});
        const QString path = scratch.filePath("saved.pgn");
        window.save_game_to(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // File and clipboard text come from the same form of the game, so the file must match it
        // to the last character.
        QCOMPARE(QString::fromUtf8(file.readAll()), window.game_as_pgn());
        // Clears the board first; otherwise the old moves would still be listed if opening did
        // nothing.
        ctrl(window, Qt::Key_N);
        window.open_game_from(path);
        QCOMPARE(listed(window), QString("1. e4 d5\n2. exd5 Qxd5\n3. Nc3"));
        QCOMPARE(status(window), QString("Black to Move"));
        QCOMPARE(shown_message(window), QString());
    }

    // The messages give the file's name without its folder, which keeps them the same wherever the
    // temporary directory lies. Only the File rows use the content column.
    void bad_files_leave_the_game_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Target>("target");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("explained");
        QTest::newRow("missing") << "missing.pgn" << Target::Missing << QByteArray()
                                 << "missing.pgn could not be opened: No such file or directory";
        QTest::newRow("not a game")
            << "letter.pgn" << Target::File << QByteArray("Dear club,\nsee you on Friday.\n")
            << "letter.pgn holds no game that can be played: move 1 for White: cannot "
               "read \"Dear\" as a move in algebraic notation";
        QTest::newRow("an illegal move") << "wrong.pgn" << Target::File << QByteArray("1. e4 e5 2. Ke3 *\n")
                                         << "wrong.pgn holds no game that can be played: move 2 for White: "
                                            "\"Ke3\" is not a legal move here";
        // Nothing but a regular file is read: a pipe would wait for a writer and a device never ends.
        QTest::newRow("a folder") << "games" << Target::Folder << QByteArray()
                                  << "games could not be opened: it is a folder, not a file";
        QTest::newRow("a named pipe") << "pipe.pgn" << Target::Pipe << QByteArray()
                                      << "pipe.pgn could not be opened: it is a named pipe, not a file";
        QTest::newRow("a device") << "zero" << Target::Device << QByteArray()
                                  << "zero could not be opened: it is a device, not a file";
        QTest::newRow("far too large") << "huge.pgn" << Target::Huge << QByteArray()
                                       << "huge.pgn could not be opened: it is far too large for one game";
    }
    // Creates the thing the row asks for, then tries to open it over a game of one move.
    void bad_files_leave_the_game() {
        QFETCH(QString, name);
        QFETCH(Target, target);
        QFETCH(QByteArray, content);
        QFETCH(QString, explained);
        ChessMainWindow& window = *shown;
        QString path = scratch.filePath(name);
        switch (target) {
        case Target::Missing:
            break;
        // The braces matter: the QFile is destroyed on leaving them, which flushes and closes it
        // before the window reads the path.
        case Target::File: {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            break;
        }
        case Target::Folder:
            QVERIFY(QDir(scratch.path()).mkdir(name));
            break;
        case Target::Pipe:
            // Creates the pipe with no process at its other end. A plain open for reading would
            // block here, so the window has to look at the kind of file before opening it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        case Target::Device:
            // Replaces the path in the temporary directory with a device that already exists; its
            // file name is the "zero" of the expected message.
            path = "/dev/zero";
            break;
        case Target::Huge: {
            // Mostly a hole: a game's worth of moves and then nothing, well past any game's size.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("1. e4 e5 ");
            // Extends the file to 64 MiB, 67,108,864 bytes, without writing them one by one. The
            // readable moves at the front make sure that size, not content, is the reason for
            // refusal.
            QVERIFY(file.resize(64 * 1024 * 1024));
            break;
        }
        }
        play_moves(window, {"c2c4"});
        window.open_game_from(path);
        QCOMPARE(shown_message(window), explained);
        QCOMPARE(listed(window), QString("1. c4"));
    }

    // A game read in keeps what it was read with: every tag, in its order, and the result it states,
    // which no rule of the board could know (a resignation, an agreed draw).
    void game_read_in_is_written_back_whole_data() {
        // Each text goes in by both routes, clipboard and file, and must come out the same. Five
        // cases in two ways give ten rows, with the route in the row's name.
        QTest::addColumn<bool>("from_file");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("written");
        // No rule ends this game after a4, so the draw can only come from the text that was read.
        const QString set_up =
            QString("[Event \"Study\"]\n[Site \"?\"]\n[Date \"2001.??.??\"]\n[Round \"-\"]\n"
                    "[White \"?\"]\n[Black \"?\"]\n[Result \"1/2-1/2\"]\n[SetUp \"1\"]\n"
                    "[FEN \"") +
            PROMOTION_FEN + "\"]\n\n60... a4 1/2-1/2\n";
        for (const bool from_file : {false, true}) {
            const char* how = from_file ? "opened" : "pasted";
            // Input and expected output are the same string: extra tags and the escaped quotes in
            // the annotator's name must survive unchanged.
            QTest::addRow("%s: resigned, with more tags", how) << from_file << RESIGNED << RESIGNED;
            QTest::addRow("%s: set up, drawn by agreement", how) << from_file << set_up << set_up;
            // Only the tags hold the result: it stands all the same.
            QTest::addRow("%s: the result in its tag only", how)
                << from_file << QString(RESIGNED).replace("3. Bc4 Bc5 1-0", "3. Bc4 Bc5") << RESIGNED;
            // Moves alone: the tags of a game begun here, and the result written after the moves.
            QTest::addRow("%s: moves and a result", how)
                << from_file << "1. d4 d5 2. c4 0-1" << tags("0-1") + "\n1. d4 d5 2. c4 0-1\n";
            // The seven tags come first and in their order; the others follow as they came.
            QTest::addRow("%s: tags out of order, one of the seven missing", how)
                << from_file
                << "[ECO \"A40\"]\n[White \"Ada\"]\n[Event \"Blitz\"]\n[Date \"2020.01.01\"]\n"
                   "[Round \"2\"]\n[Black \"Brook\"]\n[Result \"1-0\"]\n[Site \"Oslo\"]\n\n1. d4 1-0\n"
                << "[Event \"Blitz\"]\n[Site \"Oslo\"]\n[Date \"2020.01.01\"]\n[Round \"2\"]\n"
                   "[White \"Ada\"]\n[Black \"Brook\"]\n[Result \"1-0\"]\n[ECO \"A40\"]\n\n1. d4 1-0\n";
        }
    }
    void game_read_in_is_written_back_whole() {
        QFETCH(bool, from_file);
        QFETCH(QString, read);
        QFETCH(QString, written);
        ChessMainWindow& window = *shown;
        // Leaves a game in the window, so that any move or tag carried over from it would spoil
        // the written text.
        play_moves(window, {"c2c4"});
        if (from_file) {
            const QString path = scratch.filePath("read.pgn");
            QFile file(path);
            // The file rows share this name in a directory that outlives them, so each must start
            // from an empty file or the tail of a longer game could remain.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(read.toUtf8());
            // The variable stays in scope while the window reads, so the buffered text has to be
            // flushed and closed by hand.
            file.close();
            window.open_game_from(path);
        } else {
            QGuiApplication::clipboard()->setText(read);
            ctrl(window, Qt::Key_V);
        }
        QCOMPARE(shown_message(window), QString());
        ctrl(window, Qt::Key_C);
        QCOMPARE(clipboard(), written);
        const QString saved = scratch.filePath("saved.pgn");
        window.save_game_to(saved);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Checked as well as the clipboard, so copying and saving cannot drift apart.
        QCOMPARE(QString::fromUtf8(file.readAll()), written);
    }

    // The result a game was read with is the result of that game only: played on, it is open until
    // the board ends it; taken back to where it was read, it stands again.
    void stated_result_stands_until_the_game_goes_on() {
        // The agreed draw is stated after two moves, and 2. g4 Qh4# is then available. That allows
        // three results in turn: 1/2-1/2 as read, * after g4, and 0-1 after the mate.
        ChessMainWindow& window = *shown;
        const QString agreed =
            "[Event \"Club\"]\n[Site \"?\"]\n[Date \"2019.03.02\"]\n[Round \"1\"]\n"
            "[White \"Ada\"]\n[Black \"Brook\"]\n[Result \"1/2-1/2\"]\n\n1. f3 e5 1/2-1/2\n";
        window.paste_text(agreed);
        QCOMPARE(window.game_as_pgn(), agreed);
        play_moves(window, {"g2g4"});
        QVERIFY(window.game_as_pgn().contains("[Result \"*\"]"));
        QVERIFY(window.game_as_pgn().endsWith("\n1. f3 e5 2. g4 *\n"));
        play_moves(window, {"d8h4"});
        QVERIFY(window.game_as_pgn().contains("[Result \"0-1\"]"));
        QVERIFY(window.game_as_pgn().endsWith("\n1. f3 e5 2. g4 Qh4# 0-1\n"));
        QVERIFY(window.game_as_pgn().contains("[White \"Ada\"]"));
        // Undoing the mate reopens the game, as one move beyond the agreed draw is still on the
        // board. The second undo reaches the point where it was read, and the whole text returns.
        ctrl(window, Qt::Key_Z);
        QVERIFY(window.game_as_pgn().endsWith("\n1. f3 e5 2. g4 *\n"));
        ctrl(window, Qt::Key_Z);
        QCOMPARE(window.game_as_pgn(), agreed);
        // A new game is a game begun here again.
        ctrl(window, Qt::Key_N);
        // Names, date and result of the pasted game must all be gone, not just its moves.
        QCOMPARE(window.game_as_pgn(), tags("*") + "\n*\n");
    }

    void unwritable_place_is_reported() {
        ChessMainWindow& window = *shown;
        play_moves(window, {"c2c4"});
        // The folder is never created, so opening the file for writing fails. Only the start of
        // the message is compared, since the reason after it comes from the system.
        window.save_game_to(scratch.filePath("no-such-folder/game.pgn"));
        QVERIFY2(shown_message(window).startsWith("The game was not saved to game.pgn: "),
                 qPrintable(shown_message(window)));
        QCOMPARE(listed(window), QString("1. c4"));
    }

    // Ctrl+S and Ctrl+O ask for a file in a dialog that leaves the window running.
    void keys_choose_files_in_a_dialog() {
        ChessMainWindow& window = *shown;
        play_moves(window, {"g2g3", "g7g6"});
        const QString path = scratch.filePath("by-dialog.pgn");
        // The key press has to return while the dialog is still open; a dialog that ran its own
        // event loop would block the test here.
        ctrl(window, Qt::Key_S);
        // The dialog is found only because it is a child of the window.
        auto* dialog = window.findChild<QFileDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->selectFile(path);
        // QFileDialog declares accept as protected, while QDialog has it public. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
        QVERIFY(QFile::exists(path));

        ctrl(window, Qt::Key_N);
        // Runs the event loop until the closed dialog is deleted. Otherwise the next search could
        // return the save dialog instead of the new one.
        QTRY_VERIFY(!window.findChild<QFileDialog*>()); // the first has gone
        ctrl(window, Qt::Key_O);
        dialog = window.findChild<QFileDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
        // The board was cleared by Ctrl+N, so these moves can only have come from the file.
        QCOMPARE(listed(window), QString("1. g3 g6"));
    }
};

// Creates the application object before the tests, which windows and clipboard need, and runs the
// private slots as tests.
QTEST_MAIN(TestChessKeys)
#include "test_chess_keys.moc"
