#include "doublix_fixtures.h"

#include "common/game_keys.h"
#include "common/scores.h"
#include "doublix/Doublix.h"
#include "tests/fixtures.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// A game on `board` with the given counters, taken up by the window.
void take_up(Doublix& window, const char* board, int moves, int points) {
    doublix::GameState game;
    game.set_board(board_from(board));
    game.set_counters(moves, points);
    window.start_from(game);
}

const char* const STUCK = "2 4 8 16 / 4 8 16 32 / 8 16 32 64 / 16 32 64 128";

} // namespace

// Every screen of the window in every shipped language: each text shows whole, in the font it is
// drawn with, no two run into each other, and the key list names the buttons as they read.
class TestDoublixLayout : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(scratch_.ok()); }

    void every_text_shows_whole_data() { fixtures::add_language_rows(); }
    void every_text_shows_whole() {
        QFETCH(QString, language);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        Doublix window;
        QStringList flaws = fixtures::text_flaws(window, "start");
        // A long game: three-digit moves beside the Restart button and a five-digit score.
        take_up(window, "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0", 976, 12336);
        QTest::keyClick(&window, Qt::Key_Left);
        QCOMPARE(window.game().moves(), 977);
        flaws << fixtures::text_flaws(window, "long game");
        take_up(window, "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0", 999, 12336);
        QTest::keyClick(&window, Qt::Key_Left);
        QCOMPARE(window.game().moves(), 1000);
        flaws << fixtures::text_flaws(window, "a thousand moves");
        QTest::keyClick(&window, Qt::Key_H);
        QVERIFY(window.hint_label()->isVisible());
        flaws << fixtures::text_flaws(window, "hint");
        take_up(window, STUCK, 977, 99994);
        QTest::keyClick(&window, Qt::Key_Left);
        QVERIFY(window.result_label()->isVisible());
        flaws << fixtures::text_flaws(window, "game over");
        if (const QString unseen = fixtures::unseen_text(window, *window.result_label(), Qt::white);
            !unseen.isEmpty())
            flaws << "game over: " + unseen;
        // What Ctrl+R says when it takes nothing up, beside the game over and beside the AI Solver.
        {
            fixtures::ScratchDataHome home(QStringLiteral("Doublix"));
            for (const bool over : {true, false}) {
                if (!over)
                    window.reset_game();
                for (const common::KeptFault fault : fixtures::ALL_KEPT_FAULTS) {
                    QVERIFY(fixtures::set_up_kept_fault(fault, "doublix"));
                    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
                    QVERIFY(window.note_label()->isVisible());
                    QCOMPARE(window.note_label()->text(), common::kept_fault_text(fault));
                    flaws << fixtures::text_flaws(window, window.note_label()->text());
                }
            }
        }
        window.keys()->show_help();
        flaws << fixtures::text_flaws(window, "key list");
        window.keys()->hide_help();

        common::HighScoresDialog scores(
            &window, {{99994, 977, "2024-05-01 -- 20:15:00"}, {512, 60, "2024-05-02 -- 08:00:00"}},
            common::RecordKind::Doublix);
        scores.show();
        flaws << fixtures::text_flaws(scores, "high scores");
        QVERIFY2(flaws.isEmpty(), qPrintable(flaws.join('\n')));
    }

    // The counters read alike: the move counter is drawn in the score's size.
    void counters_share_one_size_data() { every_text_shows_whole_data(); }
    void counters_share_one_size() {
        QFETCH(QString, language);
        fixtures::Language chosen(language);
        Doublix window;
        take_up(window, "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0", 976, 12336);
        QTest::keyClick(&window, Qt::Key_Left);
        QCOMPARE(window.moves_label()->font().pixelSize(), window.score_label()->font().pixelSize());
    }

    // English keeps the counters' size as drawn up to 999 moves; the thousandth move writes them
    // smaller, and a new game brings the size back.
    void english_counters_shrink_only_past_999_moves() {
        Doublix window;
        const int drawn = window.moves_label()->font().pixelSize();
        QCOMPARE(drawn, 24);
        take_up(window, "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0", 998, 12336);
        QTest::keyClick(&window, Qt::Key_Left);
        QCOMPARE(window.moves_label()->text(), QStringLiteral("Moves: 999"));
        QCOMPARE(window.moves_label()->font().pixelSize(), drawn);
        take_up(window, "2 2 0 0 / 0 0 0 0 / 0 0 0 0 / 0 0 0 0", 999, 12336);
        QTest::keyClick(&window, Qt::Key_Left);
        QCOMPARE(window.moves_label()->text(), QStringLiteral("Moves: 1000"));
        QVERIFY(window.moves_label()->font().pixelSize() < drawn);
        QCOMPARE(window.score_label()->font().pixelSize(), window.moves_label()->font().pixelSize());
        QTest::mouseClick(window.reset_button(), Qt::LeftButton);
        QCOMPARE(window.moves_label()->font().pixelSize(), drawn);
        QCOMPARE(window.score_label()->font().pixelSize(), drawn);
    }

    // The key list names the buttons as the window shows them, in each state.
    void key_list_names_the_buttons_data() { every_text_shows_whole_data(); }
    void key_list_names_the_buttons() {
        QFETCH(QString, language);
        fixtures::Language chosen(language);
        Doublix window;
        const QString list = fixtures::label_texts(*window.keys()->help_overlay());
        QStringList captions{window.reset_button()->text(), window.ai_solve_button()->text()};
        take_up(window, STUCK, 3, 20);
        QTest::keyClick(&window, Qt::Key_Left);
        captions << window.reset_button()->text();
        for (const QString& caption : captions)
            QVERIFY2(list.contains(caption), qPrintable(caption + " is not in:\n" + list));
    }

private:
    fixtures::ScratchDirectory scratch_;
};

QTEST_MAIN(TestDoublixLayout)
#include "test_doublix_layout.moc"
