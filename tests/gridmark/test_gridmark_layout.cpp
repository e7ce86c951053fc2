#include "gridmark_window_fixtures.h"

#include "gridmark/menu_config.h"

#include "common/game_keys.h"
#include "common/start_menu.h"

#include <QLabel>
#include <QtTest>

// Every screen of the window in every shipped language: each text shows whole, in the font it is
// drawn with, and no two run into each other.
class TestGridmarkLayout : public QObject {
    Q_OBJECT
private slots:
    void every_text_shows_whole_data() { fixtures::add_language_rows(); }
    void every_text_shows_whole() {
        QFETCH(QString, language);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        Gridmark w;
        QStringList flaws = fixtures::text_flaws(w, "start menu");
        {
            // What Ctrl+R says on the start menu when it takes nothing up.
            fixtures::ScratchDataHome home(QStringLiteral("Gridmark"));
            for (const common::KeptFault fault : fixtures::ALL_KEPT_FAULTS) {
                QVERIFY(fixtures::set_up_kept_fault(fault, "gridmark"));
                QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
                QCOMPARE(w.menu()->note_label()->text(), common::kept_fault_text(fault));
                flaws << fixtures::text_flaws(
                    w, QStringLiteral("start menu: %1").arg(common::kept_fault_text(fault)));
            }
        }

        common::DifficultyDialog dialog(gridmark::MENU);
        dialog.show();
        flaws << fixtures::text_flaws(dialog, "difficulty dialog");
        dialog.close();

        w.menu()->choose("Local");
        w.menu()->toggle();
        flaws << fixtures::text_flaws(w, "game");
        for (const char* grid : {"XXX OO. ...", "XX. OOO X..", "XOX XOO OXX"}) {
            set_grid(w, grid);
            QVERIFY(w.game().is_over());
            flaws << fixtures::text_flaws(w, w.result_label()->text());
            // And the result reaches the player: its own pixels are on the window as painted.
            if (const QString unseen = fixtures::unseen_text(w, *w.result_label(), Qt::white);
                !unseen.isEmpty())
                flaws << unseen;
        }
        // What Ctrl+R says when it takes nothing up, in the result line.
        fixtures::ScratchDataHome home(QStringLiteral("Gridmark"));
        for (const common::KeptFault fault : fixtures::ALL_KEPT_FAULTS) {
            QVERIFY(fixtures::set_up_kept_fault(fault, "gridmark"));
            QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
            QCOMPARE(w.result_label()->text(), common::kept_fault_text(fault));
            flaws << fixtures::text_flaws(w, w.result_label()->text());
        }
        w.keys()->show_help();
        flaws << fixtures::text_flaws(w, "key list");
        QVERIFY2(flaws.isEmpty(), qPrintable(flaws.join('\n')));
    }
};

QTEST_MAIN(TestGridmarkLayout)
#include "test_gridmark_layout.moc"
