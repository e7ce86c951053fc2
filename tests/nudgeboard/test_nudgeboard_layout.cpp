#include "common/game_keys.h"
#include "nudgeboard/Nudgeboard.h"
#include "nudgeboard_window_fixtures.h"
#include "tests/fixtures.h"

#include <QPushButton>
#include <QtTest>

using namespace nudgeboard;
using namespace nudgeboard_test;

namespace {

// A deal some way from the goal, with the blank in the bottom row.
const Order SCRAMBLED{5, 1, 2, 4, 9, 6, 3, 8, 13, 10, 7, 11, 14, 15, 0, 12};

// The line above the grid, where the move counter and the clock are painted.
const QRect STATUS_LINE(0, 15, 1024, 40);

bool is_moves_blue(QColor c) {
    return c.blue() > 150 && c.blue() > c.red() + 80;
}
bool is_clock_grey(QColor c) {
    return c.red() > 120 && std::abs(c.red() - c.blue()) < 30 && std::abs(c.red() - c.green()) < 30;
}

// The leftmost and rightmost columns of the status line holding a pixel of `kind` between `from`
// and `to`; an empty range when none does.
template <typename Kind> std::pair<int, int> columns_of(const QImage& picture, Kind kind, int from, int to) {
    int left = to, right = from - 1;
    for (int y = STATUS_LINE.top(); y <= STATUS_LINE.bottom(); ++y)
        for (int x = from; x < to; ++x)
            if (kind(picture.pixelColor(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// Far fewer than the win's words show in any language, far more than stray pixels.
constexpr int MIN_WIN_PIXELS = 500;

} // namespace

// Every screen of the window in every shipped language: each text shows whole, in the font it is
// drawn with, and no two run into each other, the counters painted above the grid included.
class TestNudgeboardLayout : public QObject {
    Q_OBJECT
private slots:
    void every_text_shows_whole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("moves");
        QStringList languages{"en"};
        for (const char* code : common::SHIPPED_LANGUAGES)
            languages << QString::fromLatin1(code);
        for (const QString& language : languages)
            for (int moves : {0, 103, 999})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 moves").arg(language).arg(moves)))
                    << language << moves;
    }
    void every_text_shows_whole() {
        QFETCH(QString, language);
        QFETCH(int, moves);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        Nudgeboard w;
        NudgeboardTestAccess::set_partition(w, QUICK_PARTITION);
        w.start_from(Game(board_from_order(SCRAMBLED), moves));
        clock_ticks(w, 9999); // "999.9 seconds"
        QStringList flaws = fixtures::text_flaws(w, "game");

        // The move counter ends before the clock starts, and the clock before the buttons.
        const QImage picture = w.grab().toImage();
        const int buttons = std::min(w.solve_button()->x(), w.reset_button()->x());
        const auto [moves_left, moves_right] = columns_of(picture, is_moves_blue, 0, buttons);
        const auto [clock_left, clock_right] = columns_of(picture, is_clock_grey, moves_right + 1, buttons);
        QVERIFY2(moves_left >= 192 && moves_left < 200, qPrintable(QString::number(moves_left)));
        QVERIFY2(clock_left <= clock_right, "no clock");
        if (clock_left < moves_right + fixtures::TEXT_GAP)
            flaws << QStringLiteral("the move counter runs into the clock at x %1").arg(clock_left);
        if (clock_right + fixtures::TEXT_GAP > buttons)
            flaws << QStringLiteral("the clock runs into the buttons at x %1").arg(clock_right);

        // What B shows while par is worked out, then par, in the margin left of the counter.
        QTest::keyClick(&w, Qt::Key_B);
        QVERIFY(!w.note_text().isEmpty());
        const auto note_stays_in_the_margin = [&w, &flaws](const char* screen) {
            const auto [left, right] = columns_of(
                w.grab().toImage(), [](QColor c) { return c.red() > 200 && c.blue() < 150; }, 0, 192);
            if (left > right || left < 1)
                flaws << QStringLiteral("%1: \"%2\" is cut off at the window's edge")
                             .arg(screen, w.note_text());
        };
        note_stays_in_the_margin("working on par");
        NudgeboardTestAccess::wait_for_shortest(w);
        QVERIFY(w.par().has_value());
        note_stays_in_the_margin("par");

        // What Ctrl+R says when it takes nothing up, wrapped in the margin right of the grid: every word
        // of it between the grid and the window's edge.
        fixtures::ScratchDataHome home(QStringLiteral("Nudgeboard"));
        for (const common::KeptFault fault : fixtures::ALL_KEPT_FAULTS) {
            QVERIFY(fixtures::set_up_kept_fault(fault, "nudgeboard"));
            QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
            QCOMPARE(w.kept_note(), common::kept_fault_text(fault));
            const QImage shown = w.grab().toImage();
            // From a few pixels right of the grid's edge, whose own lines are not the note's.
            const int margin = 192 + 640 + 8;
            int left = shown.width();
            int right = -1;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = margin; x < shown.width(); ++x)
                    if (const QColor c = shown.pixelColor(x, y); c.red() > 200 && c.blue() < 150) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            if (right < left || right > shown.width() - 8)
                flaws << QStringLiteral("note: \"%1\" does not fit the margin (x %2 to %3)")
                             .arg(w.kept_note())
                             .arg(left)
                             .arg(right);
        }

        QTest::keyClick(&w, Qt::Key_F1);
        flaws << fixtures::text_flaws(w, "key list");
        QVERIFY2(flaws.isEmpty(), qPrintable(flaws.join('\n')));
    }

    // The win reaches the player in every language: its white words are on the window as painted,
    // over the grey that covers everything else.
    void win_shows_as_painted_data() { fixtures::add_language_rows(); }
    void win_shows_as_painted() {
        QFETCH(QString, language);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        Nudgeboard w;
        w.start_from(Game(board_from_order(ONE_FROM_GOAL), 41));
        click(w, centre_of(3, 3));
        QVERIFY(w.game().won());
        const int white = fixtures::pixels_of_colour(w.grab().toImage(), w.rect(), Qt::white);
        QVERIFY2(white >= MIN_WIN_PIXELS, qPrintable(QStringLiteral("%1 white pixels").arg(white)));
    }

    // The key list names the buttons as the window shows them.
    void key_list_names_the_buttons_data() { fixtures::add_language_rows(); }
    void key_list_names_the_buttons() {
        QFETCH(QString, language);
        fixtures::Language chosen(language);
        Nudgeboard w;
        const QString list = fixtures::label_texts(*w.keys()->help_overlay());
        QVERIFY2(list.contains(w.reset_button()->text()), qPrintable(list));
    }
};

QTEST_MAIN(TestNudgeboardLayout)
#include "test_nudgeboard_layout.moc"
