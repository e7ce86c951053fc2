#include "gridmark_window_fixtures.h"

#include "common/accessible_board.h"
#include "common/random.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

// What a screen reader finds in the window: the grid's cells by the numbers that place marks
// there, read top row first, and what each mark brings.
class TestGridmarkAccessible : public QObject {
    Q_OBJECT
private slots:
    void init() { common::rng().seed(6); }

    void the_grid_reads_as_numbered_cells() {
        Gridmark w;
        start_game(w, "Hard");
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
        QAccessibleInterface* board = common::board_node(&w);
        QVERIFY(board != nullptr);
        QCOMPARE(window->child(window->indexOfChild(board)), board);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Grid"));
        QCOMPARE(
            fixtures::board_cell_names(w),
            (QStringList{"cell 7, empty", "cell 8, empty", "cell 9, empty", "cell 4, empty", "cell 5, empty",
                         "cell 6, empty", "cell 1, empty", "cell 2, empty", "cell 3, empty"}));
        // Each cell lies where it is painted.
        QVERIFY(board->child(0)->rect().contains(w.mapToGlobal(centre_of(0, 0))));
        QVERIFY(board->child(8)->rect().contains(w.mapToGlobal(centre_of(2, 2))));

        press_at(w, centre_of(0, 0));
        QCOMPARE(board->child(0)->text(QAccessible::Name), QStringLiteral("cell 7, cross"));
        QCOMPARE(board->text(QAccessible::Value), QStringLiteral("X in cell 7"));
        QCOMPARE(board->text(QAccessible::Description), QStringLiteral("X on 7; O on none. O to play."));

        GridmarkTestAccess::bot_replies(w);
        QCOMPARE(board->child(4)->text(QAccessible::Name), QStringLiteral("cell 5, nought"));
        QCOMPARE(board->text(QAccessible::Value), QStringLiteral("O in cell 5"));

        w.show_hint();
        QVERIFY(w.hint());
        QVERIFY(board->text(QAccessible::Value).startsWith(QLatin1String("Hint: cell ")));

        w.undo_move();
        QCOMPARE(board->child(0)->text(QAccessible::Name), QStringLiteral("cell 7, empty"));
        QCOMPARE(board->text(QAccessible::Value),
                 QStringLiteral("Mark taken back. X on none; O on none. X to play."));
    }

    // The mark that ends the game is said with the result, as the result line shows it.
    void a_winning_mark_is_said_with_the_result() {
        Gridmark w;
        start_game(w, "Local");
        set_grid(w, "XX. OO. ...");
        press_at(w, centre_of(0, 2));
        QCOMPARE(common::board_node(&w)->text(QAccessible::Value), QStringLiteral("X in cell 9. X Wins!"));
        QCOMPARE(common::board_node(&w)->text(QAccessible::Description),
                 QStringLiteral("X on 7, 8, 9; O on 4, 5. X Wins!"));
    }

    // A mark that is not placed is refused with its reason, by key and by click alike.
    void a_refused_mark_says_why_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("by_key");
        QTest::addColumn<QString>("said");
        QTest::newRow("a taken cell, by key") << "X.. ... ..." << true << "Cell 7 is taken";
        QTest::newRow("a taken cell, by click") << "O.. X.. ..." << false << "Cell 7 is taken";
        QTest::newRow("after a win, by key") << "XXX OO. ..." << true << "The game is over.";
        QTest::newRow("after a win, by click") << "XXX OO. ..." << false << "The game is over.";
    }
    void a_refused_mark_says_why() {
        QFETCH(QString, grid);
        QFETCH(bool, by_key);
        QFETCH(QString, said);
        Gridmark w;
        start_game(w, "Local");
        set_grid(w, grid);
        if (by_key)
            QTest::keyClick(&w, Qt::Key_7);
        else
            press_at(w, centre_of(0, 0));
        QCOMPARE(fixtures::board_said(w), said);
    }

    // At the end the keyboard goes to Play Again, which Return and Space then press; under the
    // start menu the grid is not reported as showing.
    void the_end_hands_the_focus_to_play_again() {
        Gridmark w;
        QAccessibleInterface* board = common::board_node(&w);
        QVERIFY(board->state().invisible);
        start_game(w, "Local");
        QVERIFY(!board->state().invisible);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        set_grid(w, "XX. OO. ...");
        press_at(w, centre_of(0, 2));
        QCOMPARE(QApplication::focusWidget(), w.reset_button());
        QCOMPARE(w.reset_button()->text(), QStringLiteral("Play Again"));
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(!w.game().is_over());
        QCOMPARE(w.game().moves().size(), std::size_t(0));
    }
};

QTEST_MAIN(TestGridmarkAccessible)
#include "test_gridmark_accessible.moc"
