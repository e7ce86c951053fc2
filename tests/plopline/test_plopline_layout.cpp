#include "plopline_fixtures.h"

#include "plopline/Plopline.h"
#include "plopline/menu_config.h"
#include "tests/fixtures.h"

#include "common/game_keys.h"
#include "common/start_menu.h"

#include <QPushButton>
#include <QtTest>

using namespace plopline;

// Every screen of the window in every shipped language: each text shows whole, in the font it is
// drawn with, and no two run into each other.
class TestPloplineLayout : public QObject {
    Q_OBJECT
private slots:
    void every_text_shows_whole_data() { fixtures::add_language_rows(); }
    void every_text_shows_whole() {
        QFETCH(QString, language);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        Plopline window;
        window.show();
        QStringList flaws = fixtures::text_flaws(window, "start menu");
        {
            // What Ctrl+R says on the start menu when it takes nothing up.
            fixtures::ScratchDataHome home(QStringLiteral("Plopline"));
            for (const common::KeptFault fault : fixtures::ALL_KEPT_FAULTS) {
                QVERIFY(fixtures::set_up_kept_fault(fault, "plopline"));
                QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
                QCOMPARE(window.menu()->note_label()->text(), common::kept_fault_text(fault));
                flaws << fixtures::text_flaws(
                    window, QStringLiteral("start menu: %1").arg(common::kept_fault_text(fault)));
            }
        }

        common::DifficultyDialog dialog(MENU);
        dialog.show();
        flaws << fixtures::text_flaws(dialog, "difficulty dialog");
        dialog.close();

        window.menu()->toggle();
        flaws << fixtures::text_flaws(window, "game");
        const struct {
            const char* name;
            const char* grid;
            int to_move;
        } results[] = {
            {"red wins", "......./......./......./......./YYY..../RRRR...", RED},
            {"yellow wins", "......./......./......./......./RRR..../YYYY..R", YELLOW},
            {"draw", FULL_NO_LINE, YELLOW},
        };
        for (const auto& result : results) {
            window.start_from(Game(grid(result.grid), result.to_move));
            QVERIFY(window.game().is_over());
            flaws << fixtures::text_flaws(window, result.name);
        }
        // What Ctrl+R says when it takes nothing up, in the line under the grid.
        window.reset_game();
        fixtures::ScratchDataHome home(QStringLiteral("Plopline"));
        for (const common::KeptFault fault : fixtures::ALL_KEPT_FAULTS) {
            QVERIFY(fixtures::set_up_kept_fault(fault, "plopline"));
            QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
            QCOMPARE(window.hint_label()->text(), common::kept_fault_text(fault));
            flaws << fixtures::text_flaws(window, window.hint_label()->text());
        }
        window.keys()->show_help();
        flaws << fixtures::text_flaws(window, "key list");
        QVERIFY2(flaws.isEmpty(), qPrintable(flaws.join('\n')));
    }

    // The Restart button keeps its place beside the board in English; a longer caption widens it
    // to the right, clear of the line under the grid.
    void restart_grows_only_when_its_caption_needs_it_data() { every_text_shows_whole_data(); }
    void restart_grows_only_when_its_caption_needs_it() {
        QFETCH(QString, language);
        fixtures::Language chosen(language);
        Plopline window;
        const QRect restart = window.restart_button()->geometry();
        QCOMPARE(restart.left(), 725);
        QVERIFY(restart.left() > window.result_label()->geometry().right());
        QCOMPARE(restart.top(), 706);
        QCOMPARE(restart.height(), 50);
        if (language == QLatin1String("en"))
            QCOMPARE(restart.width(), 135);
        else
            QVERIFY(restart.width() >= 135);
    }
};

QTEST_MAIN(TestPloplineLayout)
#include "test_plopline_layout.moc"
