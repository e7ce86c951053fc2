#pragma once

#include "game.h"

#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace common {
class StartMenu;
}

// The noughts-and-crosses window: the grid with its marks and the highlighted winning line, the
// result line, Restart and Menu, the start menu, and the bot's delayed replies. The rules are the
// gridmark::Game it holds and the bot of bot.h; this class turns presses into moves and the game
// into pixels.
class Gridmark : public QWidget {
    Q_OBJECT
public:
    explicit Gridmark(QWidget* parent = nullptr);

    void center_on_screen();
    void init_menu();
    common::StartMenu* menu() const { return menu_; }
    QWidget* menu_screen() const;
    QPushButton* menu_button() const;

    // The cell under a window position, or none off the grid.
    static std::optional<gridmark::Cell> cell_at(QPointF pos);

    const gridmark::Game& game() const { return game_; }
    // Who plays O, as last chosen on the start menu.
    gridmark::Level level() const { return level_; }
    bool computer_level() const { return gridmark::has_bot(level_); }
    // Bot replies whose timer has been started and has not fired yet. Replies are never
    // cancelled; each re-checks the game when it fires.
    int pending_replies() const { return pending_replies_; }

    // Takes up a game where it stands, as tests set up a position; the result line and the
    // button follow it.
    void start_from(const gridmark::Game& game);

public slots:
    void reset_game();
    void make_bot_move();
    void toggle_menu();
    void select_difficulty();
    void set_difficulty(const QString& level);

public:
    QPushButton* reset_button = nullptr;
    QLabel* result_label = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The result line and the button's text, from how the game stands.
    void show_outcome();
    void start_bot_reply();

    common::StartMenu* menu_ = nullptr;
    gridmark::Game game_;
    gridmark::Level level_ = gridmark::Level::Medium;
    int pending_replies_ = 0;
};
