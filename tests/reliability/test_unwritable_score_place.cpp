// A score file that can be neither read nor written (here a directory stands in its place, which
// stops even root) must leave both games running: the game over shows, the high-score list is
// simply empty, and the next game starts as usual.
#include "common/scores.h"
#include "doublix/Doublix.h"
#include "snake/SnakeGame.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

QPushButton* button_named(QWidget* root, const QString& text) {
    for (auto* button : root->findChildren<QPushButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

// Clicks a button that opens the high-score dialog, and reports how many records it listed.
int records_listed_after_clicking(QPushButton* button) {
    int listed = -1;
    QTimer::singleShot(0, [&listed] {
        if (auto* dialog = qobject_cast<common::HighScoresDialog*>(QApplication::activeModalWidget())) {
            listed = static_cast<int>(dialog->record_labels.size());
            dialog->close();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return listed;
}

} // namespace

class TestUnwritableScorePlace : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString start_dir;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        start_dir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(QDir(dir.path()).mkdir(common::SCORE_FILE));
    }
    void cleanupTestCase() { QDir::setCurrent(start_dir); }

    void doublix_ends_and_restarts() {
        Doublix window;
        doublix::GameState stuck;
        stuck.set_board({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}});
        window.start_from(stuck);
        QTest::keyClick(&window, Qt::Key_Left);
        QVERIFY(window.result_label()->isVisible());
        QCOMPARE(window.reset_button()->text(), QString("Play Again"));

        QCOMPARE(records_listed_after_clicking(window.high_score_button()), 0);
        QTest::mouseClick(window.reset_button(), Qt::LeftButton);
        QCOMPARE(window.reset_button()->text(), QString("Restart"));
        QCOMPARE(window.game().moves(), 0);
        QVERIFY(QFileInfo(common::SCORE_FILE).isDir());
    }

    void snake_ends_and_restarts() {
        SnakeGame game;
        game.show();
        // Heading right from the top-left corner, the snake meets the wall within a row's length.
        for (int tick = 0; tick < 40 && !button_named(&game, "Play Again"); ++tick)
            game.game_loop();
        QPushButton* play_again = button_named(&game, "Play Again");
        QVERIFY(play_again != nullptr);

        QCOMPARE(records_listed_after_clicking(button_named(&game, "High Scores")), 0);
        QTest::mouseClick(play_again, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the overlay's buttons
        QVERIFY(button_named(&game, "Play Again") == nullptr);
        game.game_loop();
        QVERIFY(button_named(&game, "Play Again") == nullptr);
        QVERIFY(QFileInfo(common::SCORE_FILE).isDir());
    }
};

QTEST_MAIN(TestUnwritableScorePlace)
#include "test_unwritable_score_place.moc"
