#include "common/caption_width.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cstdlib>

Q_DECLARE_METATYPE(common::Grow)

class TestCaptionWidth : public QObject {
    Q_OBJECT
private slots:
    // The width is measured in the font the widget will show, its style sheet's included, even
    // before the widget was ever shown.
    void measures_in_the_style_sheets_font() {
        QLabel small;
        small.setStyleSheet("font-size: 12px;");
        QLabel large;
        large.setStyleSheet("font-size: 48px;");
        const QString caption = QStringLiteral("Choisir la difficulté");
        const int small_width = common::caption_width(small, caption);
        const int large_width = common::caption_width(large, caption);
        QVERIFY2(large_width > 3 * small_width,
                 qPrintable(QString("%1 %2").arg(small_width).arg(large_width)));
        QCOMPARE(large_width, large.fontMetrics().horizontalAdvance(caption));
    }

    void side_room_counts_on_both_sides_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("side_room");
        QTest::newRow("none") << "Neustart" << 0;
        QTest::newRow("a button's padding") << "Neustart" << 30;
        QTest::newRow("no caption") << "" << 6;
    }
    void side_room_counts_on_both_sides() {
        QFETCH(QString, caption);
        QFETCH(int, side_room);
        QPushButton button;
        button.setStyleSheet("font-size: 20px; padding: 24px;");
        QCOMPARE(common::caption_width(button, caption, side_room),
                 common::caption_width(button, caption) + 2 * side_room);
        QCOMPARE(common::caption_width(button, QString(), side_room), 2 * side_room);
    }

    // A caption that does not fit widens its widget the way asked, one edge or the centre staying
    // put; one that fits leaves the widget as it is. The widest of several captions decides.
    void grow_to_caption_keeps_one_edge_or_the_centre_data() {
        QTest::addColumn<common::Grow>("grow");
        QTest::addColumn<int>("start_width");
        QTest::newRow("rightward") << common::Grow::Rightward << 20;
        QTest::newRow("leftward") << common::Grow::Leftward << 20;
        QTest::newRow("both ways") << common::Grow::BothWays << 20;
        QTest::newRow("wide enough") << common::Grow::Leftward << 600;
    }
    void grow_to_caption_keeps_one_edge_or_the_centre() {
        QFETCH(common::Grow, grow);
        QFETCH(int, start_width);
        QWidget window;
        auto* button = new QPushButton("Neustart", &window);
        button->setStyleSheet("font-size: 20px; padding: 10px;");
        const QRect before(300, 10, start_width, 40);
        button->setGeometry(before);
        const QStringList captions{"Neustart", "Eine neue Runde"};
        common::grow_to_caption(button, 10, captions, grow);
        const QRect after = button->geometry();
        QCOMPARE(after.top(), before.top());
        QCOMPARE(after.height(), before.height());
        const int needed = common::caption_width(*button, captions[1], 10);
        if (start_width > needed) {
            QCOMPARE(after, before);
            return;
        }
        QVERIFY(after.width() > needed); // a few pixels to spare
        QCOMPARE(button->minimumWidth(), after.width());
        switch (grow) {
        case common::Grow::Rightward:
            QCOMPARE(after.left(), before.left());
            break;
        case common::Grow::Leftward:
            QCOMPARE(after.right(), before.right());
            break;
        case common::Grow::BothWays:
            QVERIFY(std::abs(after.center().x() - before.center().x()) <= 1);
            break;
        }
    }
};

QTEST_MAIN(TestCaptionWidth)
#include "test_common_caption_width.moc"
