#include "common/game_keys.h"
#include "common/random.h"
#include "common/scores.h"
#include "snake_window_fixtures.h"
#include "tests/fixtures.h"

#include <QGraphicsTextItem>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// Far fewer than the big "Game Over" shows in any language, far more than stray pixels.
constexpr int MIN_TITLE_PIXELS = 500;
} // namespace

// Every screen of the window in every shipped language: each text shows whole, in the font it is
// drawn with, no two run into each other, and the key list names the buttons as they read.
class TestSnakeLayout : public QObject {
    Q_OBJECT
private slots:
    void init() { common::rng().seed(5); }

    void every_text_shows_whole_data() { fixtures::add_language_rows(); }
    void every_text_shows_whole() {
        QFETCH(QString, language);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        SnakeGame game;
        game.set_record_score([](int) {});
        game.show();
        QStringList flaws = fixtures::text_flaws(game, "start");
        game.pause();
        flaws << fixtures::text_flaws(game, "paused");
        game.keys()->show_help();
        flaws << fixtures::text_flaws(game, "key list");
        game.keys()->hide_help();
        game.resume();

        // A long game's score, then the snake into the top wall.
        snake::Board board = game.game();
        board.set_body({{192, 0}}, snake::Direction::Up);
        board.set_apple(snake::ApplePlace{{960, 704}, snake::AppleKind::Green});
        game.start_from(board);
        game.game_loop();
        QCOMPARE(game.overlay_items().size(), std::size_t(5));
        flaws << fixtures::text_flaws(game, "game over");
        const auto* title =
            dynamic_cast<QGraphicsTextItem*>(std::get<QGraphicsItem*>(game.overlay_items()[1]));
        QVERIFY(title);
        if (!game.scene()->sceneRect().contains(title->sceneBoundingRect()))
            flaws << QStringLiteral("game over: \"%1\" reaches past the window's edge")
                         .arg(title->toPlainText());
        // The title reaches the player in its white, where the window paints it.
        const QRect title_place = SnakeGameTestAccess::view(game)
                                      .mapFromScene(title->sceneBoundingRect())
                                      .boundingRect()
                                      .translated(game.viewport()->mapTo(&game, QPoint(0, 0)));
        const int white = fixtures::pixels_of_colour(game.grab().toImage(), title_place, Qt::white);
        if (white < MIN_TITLE_PIXELS)
            flaws << QStringLiteral("game over: only %1 white pixels of \"%2\" are seen")
                         .arg(white)
                         .arg(title->toPlainText());

        common::HighScoresDialog scores(&game, {{1230, 0, "2024-05-01 -- 20:15:00"}},
                                        common::RecordKind::Snake);
        scores.show();
        flaws << fixtures::text_flaws(scores, "high scores");
        QVERIFY2(flaws.isEmpty(), qPrintable(flaws.join('\n')));
    }

    // The key list names the game-over screen's buttons as they read.
    void key_list_names_the_buttons_data() { every_text_shows_whole_data(); }
    void key_list_names_the_buttons() {
        QFETCH(QString, language);
        fixtures::Language chosen(language);
        SnakeGame game;
        game.set_record_score([](int) {});
        snake::Board board = game.game();
        board.set_body({{192, 0}}, snake::Direction::Up);
        game.start_from(board);
        game.game_loop();
        QCOMPARE(game.overlay_items().size(), std::size_t(5));
        const QString list = fixtures::label_texts(*game.keys()->help_overlay());
        for (std::size_t item : {2, 3}) {
            const QString caption = std::get<QPushButton*>(game.overlay_items()[item])->text();
            QVERIFY2(list.contains(caption), qPrintable(caption + " is not in:\n" + list));
        }
    }
};

QTEST_MAIN(TestSnakeLayout)
#include "test_snake_layout.moc"
