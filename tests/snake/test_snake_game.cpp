#include "snake/apple.h"
#include "snake_window_fixtures.h"
#include "tests/fixtures.h"

#include "common/game_keys.h"
#include "common/random.h"
#include "common/scores.h"

#include <QtTest>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using snake::Cell;

Q_DECLARE_METATYPE(snake::AppleKind)
Q_DECLARE_METATYPE(snake::Cell)

namespace {

Cell at(int col, int row) {
    return {col * snake::BLOCK_SIZE, row * snake::BLOCK_SIZE};
}

QRectF cell_rect(Cell c) {
    return QRectF(c.x, c.y, snake::BLOCK_SIZE, snake::BLOCK_SIZE);
}

const QPoint PLAY_AGAIN_CENTRE(392 + 130, 294 + 45);
const QPoint HIGH_SCORES_CENTRE(392 + 130, 399 + 45);
const QPoint EXIT_CENTRE(392 + 130, 504 + 45);

using fixtures::score_lines;

} // namespace

class TestSnakeGame : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> workdir;
    QString original_dir;
    std::unique_ptr<SnakeGame> game;

    // The game as it stands, with the apple moved to `cell`.
    void place_apple(Cell cell, snake::AppleKind kind) {
        snake::Board board = game->game();
        board.set_apple(snake::ApplePlace{cell, kind});
        game->start_from(board);
    }

    // The game as it stands, with a hand-made snake.
    void set_position(const std::deque<Cell>& body, snake::Direction heading) {
        snake::Board board = game->game();
        board.set_body(body, heading);
        game->start_from(board);
    }

    QList<QRectF> segment_rects() const {
        QList<QRectF> rects;
        for (const QGraphicsRectItem* segment : game->snake())
            rects << segment->rect();
        return rects;
    }

    // Ticks until the start snake runs into the right wall, with the apple kept off its row.
    void crash_into_the_wall() {
        place_apple(at(0, 11), snake::AppleKind::Green);
        for (int i = 0; i < snake::COLS && game->overlay_items().empty(); ++i)
            game->game_loop();
        QCOMPARE(game->overlay_items().size(), std::size_t(5));
    }

    QPushButton* button_at(QPoint window_point) const {
        return qobject_cast<QPushButton*>(game->childAt(window_point));
    }

private slots:
    void init() {
        // scores.txt goes to the current working directory: keep it out of the build tree.
        original_dir = QDir::currentPath();
        workdir = std::make_unique<QTemporaryDir>();
        QVERIFY(workdir->isValid());
        QVERIFY(QDir::setCurrent(workdir->path()));
        common::rng().seed(11);
        game = std::make_unique<SnakeGame>();
        game->show();
    }

    void cleanup() {
        game.reset();
        QDir::setCurrent(original_dir);
        workdir.reset();
    }

    void construction() {
        QCOMPARE(game->windowTitle(), QString("Snake Game"));
        QCOMPARE(game->size(), QSize(1024, 768));
        QCOMPARE(game->minimumSize(), game->maximumSize());
        QCOMPARE(game->scene()->sceneRect(), QRectF(0, 0, 1024, 768));
        // The whole board is visible, one scene pixel to one window pixel.
        QCOMPARE(game->viewport()->geometry(), QRect(0, 0, 1024, 768));
        QCOMPARE(SnakeGameTestAccess::view(*game).mapFromScene(QPointF(960, 704)), QPoint(960, 704));
        QCOMPARE(SnakeGameTestAccess::view(*game).horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(SnakeGameTestAccess::view(*game).verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(game->backgroundBrush().color(), QColor("#010101"));
        QCOMPARE(game->focusPolicy(), Qt::StrongFocus);

        QCOMPARE(segment_rects(),
                 (QList<QRectF>{QRectF(192, 0, 64, 64), QRectF(128, 0, 64, 64), QRectF(64, 0, 64, 64)}));
        for (const QGraphicsRectItem* segment : game->snake()) {
            QCOMPARE(segment->brush().color(), QColor("#ee82ee"));
            QCOMPARE(segment->pos(), QPointF(0, 0));
        }
        QVERIFY(game->apple());
        QCOMPARE(game->apple()->rect().size(), QSizeF(64, 64));
        QCOMPARE(game->scene()->items().size(), 4);

        QCOMPARE(game->score_label()->text(), QString("Score: 0"));
        QCOMPARE(game->score_label()->pos(), QPoint(10, 10));
        QCOMPARE(game->score_label()->width(), 200);
        QVERIFY(game->score_label()->isVisible());
        QVERIFY(SnakeGameTestAccess::running(*game));
        QCOMPARE(SnakeGameTestAccess::tick_interval(*game), 210);
        QVERIFY(game->overlay_items().empty());
    }

    void apple_colours_data() {
        QTest::addColumn<snake::AppleKind>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("Green") << snake::AppleKind::Green << "Green" << QColor("#00ff00");
        QTest::newRow("Silver") << snake::AppleKind::Silver << "Silver" << QColor("#c0c0c0");
        QTest::newRow("Gold") << snake::AppleKind::Gold << "Gold" << QColor("#ffd700");
        QTest::newRow("Poison") << snake::AppleKind::Poison << "Poison" << QColor("#800080");
    }
    void apple_colours() {
        QFETCH(snake::AppleKind, kind);
        QFETCH(QString, type);
        QFETCH(QColor, fill);
        const Apple apple(128, 64, 64, kind);
        QCOMPARE(apple.apple_type(), type);
        QCOMPARE(apple.brush().color(), fill);
        QCOMPARE(apple.rect(), QRectF(128, 64, 64, 64));
    }

    // Segments never move: a tick adds a new head item and deletes the tail's item.
    void first_tick() {
        place_apple(at(0, 11), snake::AppleKind::Green);
        const QList<QGraphicsRectItem*> before = game->snake();
        game->game_loop();
        QCOMPARE(segment_rects(),
                 (QList<QRectF>{QRectF(256, 0, 64, 64), QRectF(192, 0, 64, 64), QRectF(128, 0, 64, 64)}));
        QCOMPARE(game->snake()[1], before[0]);
        QCOMPARE(game->snake()[2], before[1]);
        QVERIFY(game->scene()->items(QPointF(96, 32)).isEmpty());
        QCOMPARE(game->scene()->items().size(), 4);
    }

    void eating_data() {
        QTest::addColumn<snake::AppleKind>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("length");
        QTest::newRow("Green") << snake::AppleKind::Green << "Score: 10" << 4;
        QTest::newRow("Silver") << snake::AppleKind::Silver << "Score: 25" << 4;
        QTest::newRow("Gold") << snake::AppleKind::Gold << "Score: 50" << 4;
        QTest::newRow("Poison") << snake::AppleKind::Poison << "Score: 0" << 2;
    }
    void eating() {
        QFETCH(snake::AppleKind, kind);
        QFETCH(QString, label);
        QFETCH(int, length);
        place_apple(at(4, 0), kind);
        game->game_loop();
        QCOMPARE(game->score_label()->text(), label);
        QCOMPARE(game->snake().size(), length);
        QCOMPARE(game->snake().first()->rect(), cell_rect(at(4, 0)));
        QVERIFY(SnakeGameTestAccess::running(*game));
        QCOMPARE(SnakeGameTestAccess::tick_interval(*game), 204);
        // Exactly one apple item, the new one, and the scene holds nothing but it and the snake.
        int apples = 0;
        for (QGraphicsItem* item : game->scene()->items())
            apples += dynamic_cast<Apple*>(item) != nullptr;
        QCOMPARE(apples, 1);
        QCOMPARE(game->scene()->items().size(), length + 1);
        QCOMPARE(game->apple()->rect().topLeft(),
                 QPointF(game->game().apple()->cell.x, game->game().apple()->cell.y));
    }

    // The apple on the last free cell: the new apple can only go under the head, which is drawn
    // above it; the snake then fills the board and the next tick ends the game.
    void last_free_cell() {
        std::vector<Cell> path;
        for (int r = 0; r < snake::ROWS; ++r)
            for (int i = 0; i < snake::COLS; ++i)
                path.push_back(at(r % 2 == 0 ? i : snake::COLS - 1 - i, r));
        set_position(std::deque<Cell>(path.rbegin() + 1, path.rend()), snake::Direction::Left);
        place_apple(path.back(), snake::AppleKind::Green);
        game->game_loop();
        QCOMPARE(game->snake().size(), snake::CELL_COUNT);
        QCOMPARE(game->apple()->rect(), cell_rect(path.back()));
        const QList<QGraphicsItem*> stack = game->scene()->items(
            cell_rect(path.back()).center(), Qt::IntersectsItemShape, Qt::DescendingOrder);
        QCOMPARE(stack.size(), 2);
        QCOMPARE(stack[0], game->snake().first());
        QCOMPARE(stack[1], game->apple());
        game->game_loop();
        QVERIFY(!game->overlay_items().empty());
    }

    // Up then Left within one tick while heading right: up, then left, and the snake lives.
    void quick_turns() {
        place_apple(at(15, 11), snake::AppleKind::Green);
        set_position({at(4, 2), at(3, 2), at(3, 1)}, snake::Direction::Right);
        QTest::keyClick(game.get(), Qt::Key_Up);
        QTest::keyClick(game.get(), Qt::Key_A);
        game->game_loop();
        QCOMPARE(game->snake().first()->rect(), cell_rect(at(4, 1)));
        game->game_loop();
        QCOMPARE(game->snake().first()->rect(), cell_rect(at(3, 1)));
        QVERIFY(game->overlay_items().empty());
        QVERIFY(SnakeGameTestAccess::running(*game));
    }

    // A turn key turns whatever modifier is held with it; a key the game does not use moves
    // nothing, the view over the field included.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<Cell>("head"); // after one tick from the start, (192, 0) heading right
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << at(3, 1);
        QTest::newRow("S") << int(Qt::Key_S) << int(Qt::NoModifier) << at(3, 1);
        QTest::newRow("keypad Down") << int(Qt::Key_Down) << int(Qt::KeypadModifier) << at(3, 1);
        QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << at(3, 1);
        QTest::newRow("Left refused") << int(Qt::Key_Left) << int(Qt::NoModifier) << at(4, 0);
        QTest::newRow("A refused") << int(Qt::Key_A) << int(Qt::NoModifier) << at(4, 0);
        QTest::newRow("Space ignored") << int(Qt::Key_Space) << int(Qt::NoModifier) << at(4, 0);
        QTest::newRow("Page Down ignored") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << at(4, 0);
        QTest::newRow("Ctrl+End ignored") << int(Qt::Key_End) << int(Qt::ControlModifier) << at(4, 0);
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(Cell, head);
        place_apple(at(15, 11), snake::AppleKind::Green);
        QTest::keyClick(game.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        game->game_loop();
        QCOMPARE(game->snake().first()->rect(), cell_rect(head));
        QCOMPARE(SnakeGameTestAccess::view(*game).mapToScene(QPoint(0, 0)), QPointF(0, 0));
        QCOMPARE(SnakeGameTestAccess::view(*game).mapToScene(QPoint(1023, 767)), QPointF(1023, 767));
    }

    // The player's language reaches every text of the window; without a catalogue, English as written.
    void texts_follow_the_players_language_data() {
        QTest::addColumn<QString>("language");
        // title, Score: 0, Game Over, Play Again, Exit, High Scores
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("paused"); // the caption of a pause
        QTest::newRow("English") << "en" << QStringList{"Snake Game", "Score: 0", "Game Over",
                                                        "Play Again", "Exit",     "High Scores"}
                                 << "Paused — press P to continue";
        QTest::newRow("German") << "de" << QStringList{"Schlangenspiel", "Punkte: 0", "Spiel vorbei",
                                                       "Neue Runde",     "Beenden",   "Rekorde"}
                                << "Pause – weiter mit P";
        QTest::newRow("French") << "fr" << QStringList{"Jeu du serpent", "Score : 0", "Partie terminée",
                                                       "Rejouer",        "Quitter",   "Records"}
                                << "Pause — touche P pour reprendre";
        QTest::newRow("Spanish") << "es"
                                 << QStringList{"Juego de la serpiente", "Puntos: 0", "Fin de la partida",
                                                "Otra partida",          "Salir",     "Récords"}
                                 << "Pausa — pulsa P para continuar";
    }
    void texts_follow_the_players_language() {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        QFETCH(QString, paused);
        fixtures::Language chosen(language);
        QVERIFY(chosen.as_expected());
        game = std::make_unique<SnakeGame>();
        game->show();
        QCOMPARE(game->windowTitle(), texts[0]);
        QCOMPARE(game->score_label()->text(), texts[1]);
        QCOMPARE(game->pause_label()->text(), paused);
        // The caption says how to go on, and all of it shows.
        QTest::keyClick(game.get(), Qt::Key_P);
        QVERIFY(game->pause_label()->isVisible());
        QVERIFY2(fixtures::text_fits(game->pause_label(), paused, 48), qPrintable(paused));
        QTest::keyClick(game.get(), Qt::Key_P);
        crash_into_the_wall();
        auto* text = dynamic_cast<QGraphicsTextItem*>(std::get<QGraphicsItem*>(game->overlay_items()[1]));
        QVERIFY(text);
        QCOMPARE(text->toPlainText(), texts[2]);
        QVERIFY(text->pos().x() > 0); // the whole caption stays on the screen
        for (int i = 0; i < 3; ++i) {
            QPushButton* button = std::get<QPushButton*>(game->overlay_items()[std::size_t(i) + 2]);
            QCOMPARE(button->text(), texts[3 + i]);
            // No text is cut off by its button.
            QVERIFY2(fixtures::text_fits(button, button->text(), 48), qPrintable(button->text()));
        }
    }

    void game_over_overlay() {
        place_apple(at(4, 0), snake::AppleKind::Gold);
        game->game_loop();
        place_apple(at(0, 11), snake::AppleKind::Green);
        for (int i = 0; i < snake::COLS && game->snake().first()->rect() != cell_rect(at(15, 0)); ++i)
            game->game_loop();
        // The colliding tick adds and removes nothing.
        const QList<QGraphicsRectItem*> snake_at_collision = game->snake();
        game->game_loop();
        QVERIFY(!SnakeGameTestAccess::running(*game));
        QCOMPARE(game->overlay_items().size(), std::size_t(5));
        QCOMPARE(game->snake(), snake_at_collision);
        for (QGraphicsRectItem* segment : snake_at_collision)
            QVERIFY(game->scene()->items().contains(segment));

        auto* dimming = dynamic_cast<QGraphicsRectItem*>(std::get<QGraphicsItem*>(game->overlay_items()[0]));
        QVERIFY(dimming);
        QCOMPARE(dimming->rect(), QRectF(0, 0, 1024, 768));
        QCOMPARE(dimming->brush().color(), QColor(0, 0, 0, 150));
        // Added last, so it lies over the snake and the apple.
        QCOMPARE(game->scene()->items(QPointF(992, 32), Qt::IntersectsItemShape, Qt::DescendingOrder).first(),
                 dimming);

        auto* text = dynamic_cast<QGraphicsTextItem*>(std::get<QGraphicsItem*>(game->overlay_items()[1]));
        QVERIFY(text);
        QCOMPARE(text->toPlainText(), QString("Game Over"));
        QCOMPARE(text->font().family(), QString("Arial"));
        QCOMPARE(text->defaultTextColor(), QColor("white"));
        QCOMPARE(text->scale(), 4.0);
        const qreal w = text->boundingRect().width();
        QCOMPARE(text->pos(), QPointF((1024 - 4 * w) / 2, 144));

        struct Expected {
            QString text;
            QString background;
            QPoint pos;
        };
        const Expected buttons[] = {{"Play Again", "Green", {392, 294}},
                                    {"Exit", "Red", {392, 504}},
                                    {"High Scores", "Blue", {392, 399}}};
        for (int i = 0; i < 3; ++i) {
            QPushButton* button = std::get<QPushButton*>(game->overlay_items()[std::size_t(i) + 2]);
            QCOMPARE(button->text(), buttons[i].text);
            QCOMPARE(button->parentWidget(), game.get());
            QCOMPARE(button->geometry(), QRect(buttons[i].pos, QSize(260, 90)));
            QVERIFY(button->isVisible());
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QCOMPARE(button->styleSheet(), QString("font-size: 30px; color: White; background-color: %1; "
                                                   "padding: 24px;")
                                               .arg(buttons[i].background));
            QCOMPARE(button_at(button->geometry().center()), button);
        }
        // The final score stays on show above the overlay.
        QCOMPARE(game->score_label()->text(), QString("Score: 50"));
        QCOMPARE(game->childAt(QPoint(20, 20)), game->score_label());
    }

    // One record per collision, already in the file when the overlay is up; a stray tick after the
    // game ended neither records again nor draws a second overlay.
    void one_record_per_collision() {
        place_apple(at(4, 0), snake::AppleKind::Silver);
        game->game_loop();
        crash_into_the_wall();
        const QStringList lines = score_lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY(QRegularExpression(R"(^25,\d{4}-\d\d-\d\d -- \d\d:\d\d:\d\d$)").match(lines[0]).hasMatch());

        // Recorded before anything of the overlay exists: a look at the window while recording.
        int recorded = -1;
        int items_then = -1;
        int buttons_then = -1;
        game->set_record_score([&](int score) {
            recorded = score;
            items_then = static_cast<int>(game->scene()->items().size());
            buttons_then = static_cast<int>(game->findChildren<QPushButton*>().size());
            common::save_score(common::RecordKind::Snake, score);
        });
        QTest::mouseClick(button_at(PLAY_AGAIN_CENTRE), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        crash_into_the_wall();
        QCOMPARE(recorded, 0);
        QCOMPARE(items_then, 4); // the three segments and the apple only
        QCOMPARE(buttons_then, 0);
        QCOMPARE(score_lines().size(), 2);
        QVERIFY(score_lines()[1].startsWith("0,"));

        const int items = game->scene()->items().size();
        game->game_loop();
        QCOMPARE(score_lines().size(), 2);
        QCOMPARE(game->scene()->items().size(), items);
        QCOMPARE(game->overlay_items().size(), std::size_t(5));
    }

    // Pressed at once, High Scores lists the game that has just ended; the dialog closes back to
    // the overlay.
    void high_scores_lists_the_game_just_ended() {
        common::save_score(common::RecordKind::Doublix, 999, 12); // the other program's line
        place_apple(at(4, 0), snake::AppleKind::Gold);
        game->game_loop();
        crash_into_the_wall();

        QStringList listed;
        bool dialog_seen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<common::HighScoresDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog_seen = true;
            QCOMPARE(dialog->parentWidget(), game.get());
            for (const QLabel* label : dialog->record_labels)
                listed << label->text();
            dialog->close_button->click();
        });
        QTest::mouseClick(button_at(HIGH_SCORES_CENTRE), Qt::LeftButton);
        QVERIFY(dialog_seen);
        QCOMPARE(listed.size(), 1);
        QVERIFY(listed[0].startsWith("1. 50 -- "));
        QCOMPARE(game->overlay_items().size(), std::size_t(5));
        QVERIFY(!SnakeGameTestAccess::running(*game));
    }

    // Play Again: a fresh game at 200 ms heading right, nothing of the overlay left, and a turn
    // pressed while the game was over forgotten.
    void play_again() {
        place_apple(at(4, 0), snake::AppleKind::Gold);
        game->game_loop();
        crash_into_the_wall();
        QTest::keyClick(game.get(), Qt::Key_Down);

        QTest::mouseClick(button_at(PLAY_AGAIN_CENTRE), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(game->overlay_items().empty());
        QVERIFY(game->findChildren<QPushButton*>().isEmpty());
        QCOMPARE(game->score_label()->text(), QString("Score: 0"));
        QVERIFY(SnakeGameTestAccess::running(*game));
        QCOMPARE(SnakeGameTestAccess::tick_interval(*game), 200);
        QCOMPARE(game->game().delay(), 200);
        QCOMPARE(game->game().score(), 0);
        QCOMPARE(game->game().direction(), snake::Direction::Right);
        QCOMPARE(segment_rects(),
                 (QList<QRectF>{QRectF(192, 0, 64, 64), QRectF(128, 0, 64, 64), QRectF(64, 0, 64, 64)}));
        QVERIFY(game->apple());
        QCOMPARE(game->scene()->items().size(), 4); // three segments and the apple, no overlay
        for (QGraphicsItem* item : game->scene()->items())
            QVERIFY(item == game->apple() || game->snake().contains(item));

        place_apple(at(0, 11), snake::AppleKind::Green);
        game->game_loop();
        QCOMPARE(game->snake().first()->rect(), cell_rect(at(4, 0)));
    }

    // The buttons never take the keyboard: after Play Again the arrows reach the new snake at once.
    void keys_steer_right_after_play_again() {
        game->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.get()));
        crash_into_the_wall();
        QTest::mouseClick(button_at(PLAY_AGAIN_CENTRE), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), game.get());
        QTest::keyClick(game->windowHandle(), Qt::Key_Down);
        QCOMPARE(game->game().direction(), snake::Direction::Down);
    }

    // Closing the High Scores dialog gives the keyboard back to the board: the arrows steer at once.
    void keys_steer_right_after_the_high_scores_dialog() {
        game->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.get()));
        crash_into_the_wall();
        bool dialog_seen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<common::HighScoresDialog*>(QApplication::activeModalWidget());
            dialog_seen = dialog != nullptr;
            if (!dialog)
                return;
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTest::mouseClick(dialog->close_button, Qt::LeftButton);
        });
        QTest::mouseClick(button_at(HIGH_SCORES_CENTRE), Qt::LeftButton);
        QVERIFY(dialog_seen);
        QTRY_COMPARE(QApplication::focusWidget(), game.get());
        QTest::keyClick(game->windowHandle(), Qt::Key_Down);
        QCOMPARE(game->game().direction(), snake::Direction::Down);
    }

    // P or Escape pause a running game and go on with it: the tick stops, "Paused" shows over the
    // field, turns pressed meanwhile are ignored, and nothing is recorded.
    void pause_and_resume_data() {
        QTest::addColumn<int>("pause_key");
        QTest::addColumn<int>("resume_key");
        QTest::newRow("P, P") << int(Qt::Key_P) << int(Qt::Key_P);
        QTest::newRow("Escape, Escape") << int(Qt::Key_Escape) << int(Qt::Key_Escape);
        QTest::newRow("P, Escape") << int(Qt::Key_P) << int(Qt::Key_Escape);
        QTest::newRow("Escape, P") << int(Qt::Key_Escape) << int(Qt::Key_P);
    }
    void pause_and_resume() {
        QFETCH(int, pause_key);
        QFETCH(int, resume_key);
        place_apple(at(4, 0), snake::AppleKind::Gold);
        game->game_loop(); // 204 ms from now on
        place_apple(at(15, 11), snake::AppleKind::Green);

        QTest::keyClick(game.get(), Qt::Key(pause_key));
        QVERIFY(!SnakeGameTestAccess::running(*game));
        QVERIFY(game->pause_label()->isVisible());
        QCOMPARE(game->pause_label()->text(), QString("Paused — press P to continue"));
        QCOMPARE(game->pause_label()->geometry(), QRect(0, 324, 1024, 120)); // across the middle
        const QList<QRectF> before = segment_rects();
        game->game_loop(); // a tick already on its way moves nothing
        QCOMPARE(segment_rects(), before);
        for (const auto key : {Qt::Key_Down, Qt::Key_S, Qt::Key_Up})
            QTest::keyClick(game.get(), key);
        QCOMPARE(game->game().pending_turns(), 0);
        QCOMPARE(game->game().direction(), snake::Direction::Right);
        QVERIFY(!QFile::exists("scores.txt"));

        QTest::keyClick(game.get(), Qt::Key(resume_key));
        QVERIFY(game->pause_label()->isHidden());
        QVERIFY(SnakeGameTestAccess::running(*game));
        QCOMPARE(SnakeGameTestAccess::tick_interval(*game), 204);
        game->game_loop();
        QCOMPARE(game->snake().first()->rect(), cell_rect(at(5, 0)));
        QVERIFY(!QFile::exists("scores.txt"));
        QVERIFY(game->overlay_items().empty());
    }

    // A held key repeats its press. The repeats of P and Escape toggle nothing: holding the key a
    // moment too long neither undoes the pause it made nor ends the pause behind the key list that
    // it closed.
    void held_pause_keys_toggle_nothing_data() {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("paused");
        QTest::newRow("P held to pause") << "P" << int(Qt::Key_P) << true;
        QTest::newRow("Escape held to pause") << "Escape" << int(Qt::Key_Escape) << true;
        QTest::newRow("Escape held to close the key list") << "F1, Escape" << int(Qt::Key_Escape) << true;
        QTest::newRow("P held since before the game ran") << "" << int(Qt::Key_P) << false;
    }
    void held_pause_keys_toggle_nothing() {
        QFETCH(QString, pressed);
        QFETCH(int, key);
        QFETCH(bool, paused);
        for (const QString& name : pressed.split(", ", Qt::SkipEmptyParts))
            QTest::keyClick(game.get(), Qt::Key(QKeySequence(name)[0].key()));
        QVERIFY(!game->keys()->help_shown());
        QCOMPARE(game->pause_label()->isVisible(), paused);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(game.get(), &repeat);
        }
        QCOMPARE(game->pause_label()->isVisible(), paused);
        QCOMPARE(SnakeGameTestAccess::running(*game), !paused);
    }

    // Only the bare keys pause, and only a running game: on the game-over screen they do nothing.
    void keys_that_do_not_pause_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("over");
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier) << false;
        QTest::newRow("Shift+Escape") << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
        QTest::newRow("P after the game") << int(Qt::Key_P) << int(Qt::NoModifier) << true;
        QTest::newRow("Escape after the game") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
    }
    void keys_that_do_not_pause() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, over);
        if (over)
            crash_into_the_wall();
        QTest::keyClick(game.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(game->pause_label()->isHidden());
        QCOMPARE(SnakeGameTestAccess::running(*game), !over);
        QCOMPARE(game->overlay_items().size(), std::size_t(over ? 5 : 0));
    }

    // Turning to another window pauses a running game; coming back, it waits for P or Escape.
    void losing_the_keyboard_pauses() {
        game->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.get()));
        QWidget other;
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(game->pause_label()->isVisible());
        QVERIFY(!SnakeGameTestAccess::running(*game));

        game->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.get()));
        QVERIFY(game->pause_label()->isVisible());
        QVERIFY(!SnakeGameTestAccess::running(*game));
        QTest::keyClick(game->windowHandle(), Qt::Key_P);
        QVERIFY(game->pause_label()->isHidden());
        QVERIFY(SnakeGameTestAccess::running(*game));
    }

    // F1 lists the keys over the field and pauses; Escape closes the list first, then goes on.
    void help_pauses_and_escape_closes_it() {
        QTest::keyClick(game.get(), Qt::Key_F1);
        QWidget* help = game->keys()->help_overlay();
        QVERIFY(help->isVisible());
        QVERIFY(!SnakeGameTestAccess::running(*game));
        // The list lies above the pause caption, which waits below it.
        QVERIFY(game->pause_label()->isVisible());
        QWidget* on_top = game->childAt(game->pause_label()->geometry().center());
        QVERIFY(on_top == help || help->isAncestorOf(on_top));
        QStringList texts;
        for (const QLabel* label : help->findChildren<QLabel*>())
            texts << label->text();
        for (const char* keys : {"Arrows  W A S D", "P  Escape", "Ctrl+N", "Ctrl+Q", "F1"})
            QVERIFY2(texts.contains(keys), keys);
        QTest::keyClick(game.get(), Qt::Key_Down);
        QCOMPARE(game->game().pending_turns(), 0);

        QTest::keyClick(game.get(), Qt::Key_Escape);
        QVERIFY(help->isHidden());
        QVERIFY(game->pause_label()->isVisible());
        QVERIFY(!SnakeGameTestAccess::running(*game));
        QTest::keyClick(game.get(), Qt::Key_Escape);
        QVERIFY(game->pause_label()->isHidden());
        QVERIFY(SnakeGameTestAccess::running(*game));
    }

    // Ctrl+N is Play Again, so it starts a new game only from the game-over screen.
    void ctrl_n_plays_again_data() {
        QTest::addColumn<bool>("over");
        QTest::newRow("while the game runs") << false;
        QTest::newRow("on the game-over screen") << true;
    }
    void ctrl_n_plays_again() {
        QFETCH(bool, over);
        place_apple(at(15, 11), snake::AppleKind::Green);
        if (over)
            crash_into_the_wall();
        else
            game->game_loop();
        const QList<QRectF> before = segment_rects();
        QTest::keyClick(game.get(), Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(game->overlay_items().empty());
        QVERIFY(SnakeGameTestAccess::running(*game));
        if (!over) {
            QCOMPARE(segment_rects(), before);
            QCOMPARE(SnakeGameTestAccess::tick_interval(*game), 210);
            return;
        }
        QCOMPARE(segment_rects(),
                 (QList<QRectF>{QRectF(192, 0, 64, 64), QRectF(128, 0, 64, 64), QRectF(64, 0, 64, 64)}));
        QCOMPARE(SnakeGameTestAccess::tick_interval(*game), 200);
        QVERIFY(game->findChildren<QPushButton*>().isEmpty());
        // The new game's buttons are gone, so Ctrl+N means nothing again until the next game over.
        QTest::keyClick(game.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(SnakeGameTestAccess::tick_interval(*game), 200);
    }

    // On the game-over screen Return, Enter and Space play again as Play Again does, and Escape
    // leaves as Exit does; a held key's repeats press nothing, so Escape held to pause as the snake
    // crashes does not end the program.
    void game_over_keys_press_its_buttons_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QString>("outcome"); // "new game", "closed" or "nothing"
        QTest::newRow("Return") << int(Qt::Key_Return) << false << "new game";
        QTest::newRow("Enter") << int(Qt::Key_Enter) << false << "new game";
        QTest::newRow("Space") << int(Qt::Key_Space) << false << "new game";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << "closed";
        QTest::newRow("Escape held") << int(Qt::Key_Escape) << true << "nothing";
        QTest::newRow("Space held") << int(Qt::Key_Space) << true << "nothing";
    }
    void game_over_keys_press_its_buttons() {
        QFETCH(int, key);
        QFETCH(bool, repeat);
        QFETCH(QString, outcome);
        crash_into_the_wall();
        QSignalSpy played_again(std::get<QPushButton*>(game->overlay_items()[2]), &QPushButton::clicked);
        QSignalSpy exited(std::get<QPushButton*>(game->overlay_items()[3]), &QPushButton::clicked);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(game.get(), &press);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(played_again.size(), outcome == "new game" ? 1 : 0);
        QCOMPARE(exited.size(), outcome == "closed" ? 1 : 0);
        QCOMPARE(SnakeGameTestAccess::running(*game), outcome == "new game");
        QCOMPARE(game->overlay_items().empty(), outcome == "new game");
        QCOMPARE(game->isVisible(), outcome != "closed");
    }

    // While the snake runs, those keys press nothing: Return and Space neither restart nor pause.
    void game_over_keys_wait_for_the_game_over() {
        const QList<QRectF> before = segment_rects();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(game.get(), key);
        QVERIFY(SnakeGameTestAccess::running(*game));
        QVERIFY(game->isVisible());
        QCOMPARE(segment_rects(), before);
    }

    // A game taken up runs at once, at its own interval, from whatever the window showed: the pause
    // caption and the game-over screen go, and the scene shows the new snake and apple alone.
    void taking_up_a_game_runs_it_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("running") << "running";
        QTest::newRow("paused") << "paused";
        QTest::newRow("over") << "over";
    }
    void taking_up_a_game_runs_it() {
        QFETCH(QString, before);
        if (before == "paused")
            QTest::keyClick(game.get(), Qt::Key_P);
        else if (before == "over")
            crash_into_the_wall();
        snake::Board board(common::rng(), 150);
        board.set_body({at(5, 5), at(5, 6)}, snake::Direction::Up);
        board.set_apple(snake::ApplePlace{at(5, 2), snake::AppleKind::Gold});
        game->start_from(board);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(SnakeGameTestAccess::running(*game));
        QCOMPARE(SnakeGameTestAccess::tick_interval(*game), 150);
        QVERIFY(game->pause_label()->isHidden());
        QVERIFY(game->overlay_items().empty());
        QVERIFY(game->findChildren<QPushButton*>().isEmpty());
        QCOMPARE(segment_rects(), (QList<QRectF>{cell_rect(at(5, 5)), cell_rect(at(5, 6))}));
        QCOMPARE(game->apple()->rect(), cell_rect(at(5, 2)));
        QCOMPARE(game->scene()->items().size(), 3);
        QCOMPARE(game->score_label()->text(), QString("Score: 0"));
        game->game_loop();
        QCOMPARE(game->snake().first()->rect(), cell_rect(at(5, 4)));
    }

    void ctrl_q_closes_the_window() {
        QTest::keyClick(game.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!game->isVisible());
    }

    void exit_closes_the_window() {
        crash_into_the_wall();
        QTest::mouseClick(button_at(EXIT_CENTRE), Qt::LeftButton);
        QVERIFY(!game->isVisible());
    }
};

QTEST_MAIN(TestSnakeGame)
#include "test_snake_game.moc"
