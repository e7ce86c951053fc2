/*
 * Tests the chess board widget on its own by clicking and hovering over it, then checking its
 * state and the picture it draws. Most tests use a board that plays each chosen move at once; one
 * uses a bare board to show that choosing and playing are separate. A click goes in at a square's
 * centre, the board selects or reports a move, and a snapshot of the rendered picture is compared
 * with the bare position. Snapshots do not follow the board, so one is taken again after each
 * change.
 */
#include "chess/gui_board.h"
#include "chess_board_view_fixtures.h"

#include <QSignalSpy>
#include <QSvgRenderer>
#include <QtTest>

using namespace chess;
using namespace chess_test;

namespace {
// Replaces the board's position with one from FEN. The text must be valid, as the parsed result is
// unwrapped unchecked.
void set_up(ChessGuiBoard& board, const char* fen) {
    board.set_position(Position::from_fen(fen).value());
}

// The body of the rook drawn in the top-left square, above the band near its foot: light for
// White's, dark for Black's.
int top_left_piece_lightness(const Shown& shown) {
    // Lightness runs from 0 to 255. The tests ask for under 70 or over 200, which leaves a wide
    // gap for antialiasing and shades.
    return at(shown.image(), 0, 0, 50, 55).lightness();
}
} // namespace

// Holds no members: each test makes its own board, so the tests do not depend on their order.
class TestChessBoardView : public QObject {
    Q_OBJECT
private slots:
    void starts_plain_and_unflipped() {
        PlayingBoard board;
        QCOMPARE(board.size(), QSize(670, 670));
        // Without mouse tracking Qt sends moves only while a button is down, and the hover cursor
        // would never change.
        QVERIFY(board.hasMouseTracking());
        QVERIFY(board.renderer()->isValid());
        const Shown shown(board);
        QVERIFY(shown.bare());
        QVERIFY(top_left_piece_lightness(shown) < 70); // Black's rook on a8: White at the bottom
        // The picture's own size is independent of the widget's 670 pixels; it is scaled when
        // drawn.
        QCOMPARE(board.renderer()->defaultSize(), QSize(400, 400));
    }

    void knight_is_selected_then_moved() {
        PlayingBoard board;
        std::vector<Move> reported;
        // Connected after the board's own playing slot, and Qt runs slots in connection order, so
        // the move is already played when it is recorded here.
        connect(&board, &ChessGuiBoard::move_chosen, &board,
                [&](const Move& move) { reported.push_back(move); });

        click_square(board, "b1");
        QCOMPARE(name_of(board.selected_square()), QString("b1"));
        Shown shown(board);
        // Both targets are empty, so the marks looked for are dots. The frame is read apart from
        // them, as marked() leaves framed squares out.
        QVERIFY(shown.marked(board) == squares({"a3", "c3"}));
        QVERIFY(shown.framed(SELECTION_FRAME) == squares({"b1"}));
        QVERIFY(reported.empty());

        click_square(board, "c3");
        QCOMPARE(reported.size(), std::size_t(1));
        QCOMPARE(name_of(reported[0].to), QString("c3"));
        QCOMPARE(name_of(reported[0].from), QString("b1"));
        // The earlier snapshot still shows the selection, so a new one is taken after the move.
        shown = Shown(board);
        QVERIFY(shown.arrow(sq("b1"), sq("c3"), QColor(DEFAULT_ARROW_COLOR.data())));
        QVERIFY(shown.framed(SELECTION_FRAME).empty());
        QVERIFY(shown.marked(board).empty());
        QCOMPARE(name_of(board.selected_square()), QString("none"));
        QVERIFY(board.collected_moves().empty());
        QCOMPARE(board.position().side_to_move(), Color::Black);
        QCOMPARE(board.position().piece_at(sq("c3")), std::optional(Piece{PieceType::Knight, Color::White}));
    }

    // The board only chooses: its receivers run while the selection is still set, the move not yet
    // played, and the board ends the selection after them, whether they played it or not.
    void receivers_see_the_choice_before_any_move_with_the_selection_still_set() {
        GameSession session;
        // A plain board with no slot that plays moves: what happens to the game is up to its
        // receivers, and here none of them touches it.
        ChessGuiBoard board(session);
        // Starts at 1 so that the 0 expected below can only have been written by the receiver, not
        // left over from a signal that never came.
        std::size_t moves_seen = 1;
        QString selection_seen;
        connect(&board, &ChessGuiBoard::move_chosen, &board, [&] {
            moves_seen = board.position().move_stack().size();
            selection_seen = name_of(board.selected_square());
        });
        play(board, {{"e2", "e4"}});
        QCOMPARE(moves_seen, std::size_t(0));
        QCOMPARE(selection_seen, QString("e2"));
        // Although nobody played the move, the selection ends, so the next click starts a new
        // choice.
        QVERIFY(board.position().move_stack().empty());
        QCOMPARE(name_of(board.selected_square()), QString("none"));
    }

    void first_click_selects_only_a_piece_of_the_side_to_move_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("square");
        QTest::addColumn<QString>("selected");
        const QString start = QString::fromStdString(std::string(Position::START_FEN));
        QTest::newRow("white pawn") << start << "e2"
                                    << "e2";
        // Being able to move is not required: the rook is boxed in by a2 and b1 but can still be
        // selected.
        QTest::newRow("white rook without moves") << start << "a1"
                                                  << "a1";
        QTest::newRow("black piece while white moves") << start << "g8"
                                                       << "none";
        QTest::newRow("empty square") << start << "e4"
                                      << "none";
        QTest::newRow("black to move, black pawn")
            << "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1"
            << "d7"
            << "d7";
        QTest::newRow("black to move, white pawn")
            << "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1"
            << "e4"
            << "none";
    }
    void first_click_selects_only_a_piece_of_the_side_to_move() {
        QFETCH(QString, fen);
        QFETCH(QString, square);
        QFETCH(QString, selected);
        PlayingBoard board;
        set_up(board, fen.toLatin1().constData());
        // The temporary byte array lives until the end of the full statement, so its pointer stays
        // valid through the call. Keeping the pointer in a variable would leave it dangling.
        click_square(board, square.toLatin1().constData());
        QCOMPARE(name_of(board.selected_square()), selected);
        // No moves are collected when nothing is selected, nor for the a1 rook, which is selected
        // but has none. The pawn rows must have some.
        QCOMPARE(board.collected_moves().empty(), selected == "none" || square == "a1");
    }

    void second_click_off_the_marks_only_clears_data() {
        QTest::addColumn<QString>("second");
        QTest::newRow("the selected square") << "g1";
        // A second white piece does not take over the selection; it only ends it.
        QTest::newRow("another white piece") << "e2";
        QTest::newRow("an empty square it cannot reach") << "g4";
        QTest::newRow("a black piece") << "g8";
    }
    void second_click_off_the_marks_only_clears() {
        QFETCH(QString, second);
        PlayingBoard board;
        // Counts the reported moves, so a click that clears the selection is shown to report
        // nothing, besides leaving the game unchanged.
        QSignalSpy chosen(&board, &ChessGuiBoard::move_chosen);
        click_square(board, "g1");
        QVERIFY(board.selected_square().has_value());
        click_square(board, second.toLatin1().constData());
        QCOMPARE(name_of(board.selected_square()), QString("none"));
        QVERIFY(board.collected_moves().empty());
        QVERIFY(board.position().move_stack().empty());
        QCOMPARE(chosen.count(), 0);
        // No arrow, frame or mark is left on the picture.
        QVERIFY(Shown(board).bare());
        // One more click is needed to select again.
        click_square(board, "e2");
        QCOMPARE(name_of(board.selected_square()), QString("e2"));
    }

    void double_click_selects_and_clears_again() {
        PlayingBoard board;
        // A double-click arrives as a press and release followed by the double-click event;
        // QTest's widget double-click sends only the last.
        QTest::mouseClick(&board, Qt::LeftButton, {}, square_centre(board, "e2"));
        // The double-click event counts as a second press on the selected square, which clears the
        // selection. If it were ignored, e2 would stay selected.
        QTest::mouseDClick(&board, Qt::LeftButton, {}, square_centre(board, "e2"));
        QCOMPARE(name_of(board.selected_square()), QString("none"));
        QVERIFY(board.position().move_stack().empty());
    }

    void any_mouse_button_plays() {
        PlayingBoard board;
        // The two clicks use different buttons, and neither the left one: the right selects d2 and
        // the middle plays it to d4.
        QTest::mouseClick(&board, Qt::RightButton, {}, square_centre(board, "d2"));
        QTest::mouseClick(&board, Qt::MiddleButton, {}, square_centre(board, "d4"));
        QCOMPARE(board.position().move_stack().size(), std::size_t(1));
    }

    // Points around the edges of squares 83.75 pixels wide. 83.7 still falls in column 0, while
    // 83.75 is the first point of column 1, and 669 / 83.75 = 7.99 gives column 7. For flipped e2,
    // column 3 is file 7 - 3 = 4, the e-file, and row 1 is rank 2.
    void point_maps_to_square_data() {
        QTest::addColumn<bool>("flipped");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("square");
        QTest::newRow("top-left") << false << QPointF(0, 0) << "a8";
        QTest::newRow("top-left, flipped") << true << QPointF(83.7, 83.7) << "h1";
        QTest::newRow("bottom-right") << false << QPointF(669, 669) << "h1";
        QTest::newRow("bottom-right, flipped") << true << QPointF(669, 669) << "a8";
        QTest::newRow("just past the first square") << false << QPointF(83.75, 83.75) << "b7";
        QTest::newRow("e2") << false << QPointF(4.5 * 83.75, 6.5 * 83.75) << "e2";
        QTest::newRow("e2, flipped") << true << QPointF(3.5 * 83.75, 1.5 * 83.75) << "e2";
    }
    void point_maps_to_square() {
        QFETCH(bool, flipped);
        QFETCH(QPointF, point);
        QFETCH(QString, square);
        // No click is needed: the mapping is asked directly, so fractions of a pixel reach it
        // unrounded.
        PlayingBoard board;
        if (flipped)
            board.flip_board();
        QCOMPARE(name_of(board.square_at(point)), square);
    }

    void press_in_top_left_of_flipped_board_selects_h1_rook() {
        PlayingBoard board;
        board.flip_board();
        // A fixed point inside the first square, not one from square_centre(), so the flip is
        // checked without relying on the helper's own flip arithmetic.
        QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(name_of(board.selected_square()), QString("h1"));
        const Shown shown(board);
        QVERIFY(shown.framed(SELECTION_FRAME) == squares({"h1"}));
        QVERIFY(top_left_piece_lightness(shown) > 200); // White's rook on h1: Black at the bottom
    }

    void flipping_keeps_selection_marks_and_last_move() {
        PlayingBoard board;
        play(board, {{"e2", "e4"}});
        // Selects Black's knight while the arrow of e2-e4 shows, so the arrow, the frame and the
        // marks must all survive the turn together.
        click_square(board, "g8");
        // The first pass reads the board as it is, the second turns it; both expect the same
        // square names, since the flip changes only where they are drawn.
        for (const bool flipped : {false, true}) {
            if (flipped)
                board.flip_board();
            const Shown shown(board);
            QVERIFY(shown.arrow(sq("e2"), sq("e4"), QColor(DEFAULT_ARROW_COLOR.data())));
            QVERIFY(shown.framed(SELECTION_FRAME) == squares({"g8"}));
            QVERIFY(shown.marked(board) == squares({"f6", "h6"}));
            // Black's rook on a8 at the top left, or White's rook on h1 from Black's side.
            QCOMPARE(top_left_piece_lightness(shown) > 200, flipped);
        }
        // The flipped board plays on: g8 is now at the bottom.
        click_square(board, "f6");
        // The knight's move came from the selection made before the turn, so the flip kept its
        // collected moves as well as its marks.
        QCOMPARE(board.position().move_stack().size(), std::size_t(2));
        board.flip_board();
        QCOMPARE(board.flipped(), false);
        QVERIFY(top_left_piece_lightness(Shown(board)) < 70);
    }

    void reset_keeps_the_board_flipped() {
        PlayingBoard board;
        board.flip_board();
        play(board, {{"e2", "e4"}});
        // Leaves a selection in progress, so the reset has one to drop besides the played move.
        click_square(board, "e7");
        board.reset_board();
        QCOMPARE(board.flipped(), true);
        QCOMPARE(board.position().fen(), std::string(Position::START_FEN));
        QVERIFY(board.position().move_stack().empty());
        QCOMPARE(name_of(board.selected_square()), QString("none"));
        QVERIFY(!board.position().last_move().has_value());
        const Shown shown(board);
        // A leftover arrow, frame or mark would make the picture differ from the bare position.
        QVERIFY(shown.bare());
        QVERIFY(top_left_piece_lightness(shown) > 200);
    }

    // Two clicks carry no choice of piece, so the board settles on a queen for either colour,
    // whether the pawn pushes or takes.
    void promotion_plays_a_queen_data() {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QChar>("piece");
        QTest::newRow("white pushes") << "7k/P7/8/8/8/8/8/K7 w - - 0 1"
                                      << "a7"
                                      << "a8" << QChar('Q');
        QTest::newRow("white takes") << "1r5k/P7/8/8/8/8/8/K7 w - - 0 1"
                                     << "a7"
                                     << "b8" << QChar('Q');
        QTest::newRow("black pushes") << "K7/8/8/8/8/8/p7/7k b - - 0 1"
                                      << "a2"
                                      << "a1" << QChar('q');
    }
    void promotion_plays_a_queen() {
        QFETCH(QString, fen);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QChar, piece);
        PlayingBoard board;
        set_up(board, fen.toLatin1().constData());
        click_square(board, from.toLatin1().constData());
        // Four promotions lead to this one square. The marks are a set of squares, so a count of 1
        // means that it is marked.
        QCOMPARE(Shown(board).marked(board).count(sq(to.toLatin1().constData())), std::size_t(1));
        click_square(board, to.toLatin1().constData());
        const auto placed = board.position().piece_at(sq(to.toLatin1().constData()));
        QVERIFY(placed.has_value());
        // The symbol's case carries the colour: Q for White, q for Black.
        QCOMPARE(QChar(placed->symbol()), piece);
    }

    void no_move_is_played_once_the_side_to_move_has_none() {
        PlayingBoard board;
        // The shortest mate: after the queen reaches h4, White is in check with no legal move.
        play(board, {{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}});
        QCOMPARE(board.position().move_stack().size(), std::size_t(4));
        // Its pieces can still be picked up, but nothing is marked and nothing moves.
        click_square(board, "g4");
        QCOMPARE(name_of(board.selected_square()), QString("g4"));
        QVERIFY(Shown(board).marked(board).empty());
        // One step ahead and empty, so normally open to the pawn, but g5 does not answer the
        // check. The click clears the selection and plays nothing.
        click_square(board, "g5");
        QCOMPARE(board.position().move_stack().size(), std::size_t(4));
    }

    void hover_cursor_shows_pieces_that_can_be_picked_up_data() {
        QTest::addColumn<QString>("square");
        QTest::addColumn<bool>("hand");
        QTest::newRow("white knight") << "b1" << true;
        QTest::newRow("black knight") << "b8" << false;
        QTest::newRow("empty square") << "e4" << false;
    }
    void hover_cursor_shows_pieces_that_can_be_picked_up() {
        QFETCH(QString, square);
        QFETCH(bool, hand);
        PlayingBoard board;
        // Starts from the opposite of the expected cursor, so a handler that does nothing fails in
        // every row.
        board.setCursor(hand ? Qt::ArrowCursor : Qt::PointingHandCursor);
        // Built by hand with no button down, as a plain hover would be, and with both the widget
        // and screen positions filled in.
        QMouseEvent move(QEvent::MouseMove, square_centre(board, square.toLatin1().constData()),
                         board.mapToGlobal(square_centre(board, square.toLatin1().constData())), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // Delivered directly, so the cursor is already updated when the call returns.
        QApplication::sendEvent(&board, &move);
        QCOMPARE(board.cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void hover_off_the_board_shows_the_arrow_data() {
        QTest::addColumn<QPointF>("point");
        // 700 lies past the board's 670 pixels: 700 / 83.75 = 8.36, row 8, one beyond the last.
        QTest::newRow("below b1") << QPointF(100, 700);
        // Just left of the a2 pawn: the pointer's column is -1, not the a-file.
        QTest::newRow("left of a2") << QPointF(-10, 6.5 * 83.75);
    }
    void hover_off_the_board_shows_the_arrow() {
        QFETCH(QPointF, point);
        PlayingBoard board;
        // The hand is set first because the arrow is what both rows expect.
        board.setCursor(Qt::PointingHandCursor);
        // A drag that leaves the widget still reports moves, with points past its edge.
        QMouseEvent move(QEvent::MouseMove, point, point, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&board, &move);
        QCOMPARE(board.cursor().shape(), Qt::ArrowCursor);
    }
};

// The QApplication made here also serves the events and cursors that these tests send and read.
QTEST_MAIN(TestChessBoardView)
#include "test_chess_board_view.moc"
