#include "common/caption_width.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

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
};

QTEST_MAIN(TestCaptionWidth)
#include "test_caption_width.moc"
