#pragma once

#include "snake/board.h"

#include <QGraphicsView>
#include <QList>

#include <functional>
#include <variant>
#include <vector>

class Apple;
class QGraphicsItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace common {
class GameKeys;
}

// The Snake window: a graphics view whose scene shows the board of a snake::Board. Segments are
// rectangle items that never move: each tick adds an item for the new head and deletes the tail's.
// Keys: arrows or W A S D turn; P or Escape pause and resume a running game, which also pauses when
// the window loses the keyboard or the key list is shown; F1 lists the keys, Ctrl+N is Play Again
// on the game-over screen and Ctrl+Q quits.
class SnakeGame : public QGraphicsView {
    Q_OBJECT
    friend class TestSnakeGame;
    friend class TestMonkeySnake;

public:
    explicit SnakeGame(QWidget* parent = nullptr);

public slots:
    // One tick of the timer: moves the snake, or ends the game on a collision.
    void game_loop();
    // Play Again: clears the board and starts a new game.
    void restart_game();
    // A running game stops its tick and shows "Paused"; turns pressed meanwhile are ignored.
    // Nothing happens once the game is over.
    void pause();
    // A paused game runs on with a full tick.
    void resume();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Records the score, then dims the board and shows "Game Over" with its three buttons.
    void draw_overlay();
    QPushButton* add_overlay_button(const QString& text, const QString& background, int x, int y);
    // Builds the items of a freshly started game from the board.
    void show_new_game();
    void add_head_segment(snake::Cell cell);
    // Replaces the apple item by one for the board's current apple.
    void show_apple();
    void show_score();
    // The game's own keys, seen before any child: P and Escape pause and resume.
    bool key_pressed(QKeyEvent& key);

    snake::Board board;
    QGraphicsScene* scene = nullptr;
    QList<QGraphicsRectItem*> snake; // head first, tail last; mirrors board.body()
    Apple* apple = nullptr;
    QLabel* score_label = nullptr;
    QLabel* pause_label = nullptr; // "Paused", over the field while paused
    QTimer* timer = nullptr;
    bool paused = false;
    common::GameKeys* keys = nullptr;
    // The game-over overlay in the order it is built: dimming rectangle, "Game Over" text, then the
    // Play Again, Exit and High Scores buttons. Empty while a game runs.
    std::vector<std::variant<QGraphicsItem*, QPushButton*>> overlay_items;
    // Where the score of a finished game goes: a Snake record in the score file. Kept replaceable so
    // a test can see what the window looked like at the moment of recording.
    std::function<void(int score)> record_score;
};
