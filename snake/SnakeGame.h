#pragma once

#include "snake/board.h"

#include "common/game_window.h"

#include <QBrush>
#include <QList>
#include <QString>

#include <functional>
#include <utility>
#include <variant>
#include <vector>

class Apple;
class QGraphicsItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsView;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;

// The Snake window: a graphics view over the whole window, whose scene shows the board of a
// snake::Board, with the score, the pause caption and the game-over buttons above it. Segments are
// rectangle items that never move: each tick adds an item for the new head and deletes the tail's.
// Keys: arrows or W A S D turn; P or Escape pause and resume a running game (a held key's repeats
// do nothing), which also pauses when the window loses the keyboard or the key list is shown; F1
// lists the keys, Ctrl+N is Play Again on the game-over screen and Ctrl+Q quits. On the game-over
// screen Return, Enter and Space press Play Again and Escape presses Exit.
class SnakeGame : public common::GameWindow {
    Q_OBJECT

public:
    // One entry of the game-over overlay: a scene item or a button over the view.
    using OverlayItem = std::variant<QGraphicsItem*, QPushButton*>;

    explicit SnakeGame(QWidget* parent = nullptr);

    // The snake, its heading and the turns asked for, the apple, the score and the tick interval.
    const snake::Board& game() const { return board_; }
    // Takes up a game where it stands (Play Again's fresh one, or a position a test sets up): the
    // scene shows the board's snake and apple, the score line its score, and the game runs at the
    // board's interval, the game-over screen and a pause gone.
    void start_from(const snake::Board& board);
    // Where the score of a finished game goes, at the moment the game ends and before anything of
    // the overlay is drawn: a Snake record in the score file unless a test says otherwise.
    void set_record_score(std::function<void(int score)> record) { record_score_ = std::move(record); }

    // The field as the view shows it, one scene pixel to one window pixel: its scene, the view's
    // drawing area and what the view paints behind the scene.
    QGraphicsScene* scene() const { return scene_; }
    QWidget* viewport() const;
    QBrush backgroundBrush() const;

    // The segment items, head first, tail last, one for each cell of the body.
    const QList<QGraphicsRectItem*>& snake() const { return snake_; }
    Apple* apple() const { return apple_; }
    QLabel* score_label() const { return score_label_; }
    // Over the field while paused; it says how to go on.
    QLabel* pause_label() const { return pause_label_; }
    // The game-over overlay in the order it is built: the dimming rectangle, the "Game Over" text,
    // then the Play Again, Exit and High Scores buttons. Empty while a game runs.
    const std::vector<OverlayItem>& overlay_items() const { return overlay_items_; }

public slots:
    // One tick of the timer: moves the snake, or ends the game on a collision.
    void game_loop();
    // Play Again: clears the board and starts a new game.
    void restart_game();
    // A running game stops its tick and shows that it is paused and how to go on; turns pressed
    // meanwhile are ignored. Nothing happens once the game is over.
    void pause();
    // A paused game runs on with a full tick.
    void resume();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What only a test reads: the view itself, and the timer and the flag behind the crawl a player
    // sees.
    friend struct SnakeGameTestAccess;

    // The snake moves by itself: neither over nor paused.
    bool running() const;
    // How often it moves now, in milliseconds.
    int tick_interval() const;
    bool paused() const { return paused_; }

    // The game-over screen is up.
    bool over() const { return !overlay_items_.empty(); }
    // What a screen reader says: the head and the apple by row and column, the snake in words, and
    // what an apple did.
    static QString place(snake::Cell cell);
    QString head_name() const;
    QString apple_name() const;
    QString describe() const override;
    QString eaten_words(snake::AppleKind kind) const;
    // The score line and the pause caption as the game stands.
    void show_state() override;
    // Records the score, then dims the board and shows "Game Over" with its three buttons.
    void draw_overlay();
    QPushButton* add_overlay_button(const QString& text, const QString& background, int x, int y);
    // Builds the items of a freshly started game from the board.
    void show_new_game();
    void add_head_segment(snake::Cell cell);
    // Replaces the apple item by one for the board's current apple.
    void show_apple();
    // The game's own keys, seen before any child: the arrows and W A S D turn, P and Escape pause and
    // resume; on the game-over screen, game_over_key's.
    bool key_pressed(QKeyEvent& key) override;
    // On the game-over screen: Return, Enter or Space press Play Again, Escape presses Exit.
    bool game_over_key(QKeyEvent& key);

    snake::Board board_;
    QGraphicsView* view_ = nullptr;
    QGraphicsScene* scene_ = nullptr;
    QList<QGraphicsRectItem*> snake_; // head first, tail last; mirrors board_.body()
    Apple* apple_ = nullptr;
    QLabel* score_label_ = nullptr;
    QLabel* pause_label_ = nullptr;
    QTimer* timer_ = nullptr;
    bool paused_ = false;
    std::vector<OverlayItem> overlay_items_;
    std::function<void(int score)> record_score_;
};
