#include "doublix_fixtures.h"

#include "common/accessible_board.h"
#include "common/random.h"
#include "doublix/Doublix.h"
#include "tests/fixtures.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Takes up the window's game on another board, the counters as they are.
void set_board(Doublix& window, const QString& text) {
    doublix::GameState game = window.game();
    game.set_board(board_from(text));
    window.start_from(game);
}

} // namespace

// What a screen reader finds in the window: sixteen cells by row and column, read top row first,
// and each slide said with its score, its merges and the tile it brought.
class TestDoublixAccessible : public QObject {
    Q_OBJECT

    // A game over writes the score file: it goes to a folder of the test's own.
    QTemporaryDir dir;
    QString previous_dir;

private slots:
    void init() {
        common::rng().seed(11);
        previous_dir = QDir::currentPath();
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
    }
    void cleanup() { QDir::setCurrent(previous_dir); }

    void a_slide_reads_aloud() {
        Doublix w;
        set_board(w, "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 4");
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
        QAccessibleInterface* board = common::board_node(&w);
        QVERIFY(board != nullptr);
        QCOMPARE(window->child(window->indexOfChild(board)), board);
        QCOMPARE(board->childCount(), 16);
        QCOMPARE(board->child(0)->text(QAccessible::Name), QStringLiteral("row 1, column 1, 2"));
        QCOMPARE(board->child(2)->text(QAccessible::Name), QStringLiteral("row 1, column 3, empty"));
        QCOMPARE(board->child(7)->text(QAccessible::Name), QStringLiteral("row 2, column 4, empty"));
        QCOMPARE(board->child(15)->text(QAccessible::Name), QStringLiteral("row 4, column 4, 4"));
        // Each cell lies where it is painted.
        const QPoint last_centre(
            doublix::GRID_ORIGINX + 3 * (doublix::CELL_SIZE + doublix::CELL_PADDING) + 72,
            doublix::GRID_ORIGINY + 3 * (doublix::CELL_SIZE + doublix::CELL_PADDING) + 72);
        QVERIFY(board->child(15)->rect().contains(w.mapToGlobal(last_centre)));
        QVERIFY(!board->child(14)->rect().contains(w.mapToGlobal(last_centre)));

        QTest::keyClick(&w, Qt::Key_Left);
        QCOMPARE(board->child(0)->text(QAccessible::Name), QStringLiteral("row 1, column 1, 4"));
        QCOMPARE(board->child(12)->text(QAccessible::Name), QStringLiteral("row 4, column 1, 4"));
        // The new tile is the one cell the slide itself left empty.
        const doublix::Board slid = board_from("4 0 0 0 / 0 0 0 0 / 0 0 0 0 / 4 0 0 0");
        int fresh = -1;
        for (int i = 0; i < 16; ++i)
            if (slid[i / 4][i % 4] == 0 && w.game().board()[i / 4][i % 4] != 0)
                fresh = i;
        QVERIFY(fresh >= 0);
        const int value = w.game().board()[fresh / 4][fresh % 4];
        const QString place = QStringLiteral("row %1, column %2").arg(fresh / 4 + 1).arg(fresh % 4 + 1);
        QCOMPARE(board->child(fresh)->text(QAccessible::Name),
                 QStringLiteral("%1, %2").arg(place).arg(value));
        QCOMPARE(fixtures::board_said(w),
                 QStringLiteral("Left: score 4, merged for 4, new %1 at %2").arg(value).arg(place));
        QVERIFY(
            board->text(QAccessible::Description).startsWith(QLatin1String("Rows: 4 empty empty empty; ")));
        QVERIFY(board->text(QAccessible::Description).endsWith(QLatin1String(". Score 4, moves 1.")));
    }

    // A slide with no merge says no merge; one that changes nothing says so, and counts nothing.
    void a_slide_that_moves_nothing_says_so() {
        Doublix w;
        set_board(w, "2 0 0 0 / 4 0 0 0 / 0 0 0 0 / 0 0 0 0");
        QTest::keyClick(&w, Qt::Key_Left);
        QCOMPARE(fixtures::board_said(w), QStringLiteral("Left: nothing moves"));
        QCOMPARE(w.game().moves(), 0);
        QTest::keyClick(&w, Qt::Key_Down);
        QVERIFY2(fixtures::board_said(w).startsWith(QLatin1String("Down: score 0, new ")),
                 qPrintable(fixtures::board_said(w)));
    }

    void the_hint_reads_without_its_arrow() {
        Doublix w;
        // Only a slide to the left changes this board.
        set_board(w, "0 0 0 2 / 0 0 0 4 / 0 0 0 2 / 0 0 0 4");
        w.show_hint();
        QCOMPARE(w.hint_label()->text(), QStringLiteral("\u2190 Left"));
        QCOMPARE(fixtures::board_said(w), QStringLiteral("Hint: slide left"));
    }

    void the_end_reads_with_the_score_data() {
        QTest::addColumn<bool>("played_out");
        QTest::newRow("a move key finds it over") << false;
        QTest::newRow("the solver plays it out") << true;
    }
    void the_end_reads_with_the_score() {
        QFETCH(bool, played_out);
        Doublix w;
        doublix::GameState game;
        game.set_board(board_from("2 4 8 16 / 4 8 16 32 / 8 16 32 64 / 16 32 64 128"));
        game.set_counters(9, 1240);
        w.start_from(game);
        if (played_out)
            w.greedy_ai();
        else
            QTest::keyClick(&w, Qt::Key_Up);
        QCOMPARE(fixtures::board_said(w), QStringLiteral("Game Over! Score 1240"));
        QVERIFY(fixtures::board_description(w).endsWith(QLatin1String(" Game Over!")));
    }
};

QTEST_MAIN(TestDoublixAccessible)
#include "test_doublix_accessible.moc"
