#pragma once

#include "board.h"

#include <QPointF>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The noughts-and-crosses window: the grid with its marks and the highlighted winning line, the
// result line, Restart and Menu, the start menu, and the bot's delayed replies. The rules are the
// Board it derives from (board, turn, the line scan) and the bot of bot.h; this class turns
// presses into moves and the board into pixels.
//
// The state is public so that tests can set up and read a game directly.
class Gridmark : public QWidget, public gridmark::Board {
    Q_OBJECT
public:
    explicit Gridmark(QWidget* parent = nullptr);

    void center_on_screen();
    void init_menu();

    // The cell under a window position, or none off the grid.
    static std::optional<gridmark::Cell> cell_at(QPointF pos);

    bool computer_level() const { return difficulty != QLatin1String("Local"); }

public slots:
    void reset_game();
    void make_bot_move();
    void toggle_menu();
    void select_difficulty();
    void set_difficulty(const QString& level);

public:
    bool winner = false;
    QString difficulty = QStringLiteral("Medium");
    QPushButton* reset_button = nullptr;
    QPushButton* menu_button = nullptr;
    QLabel* result_label = nullptr;
    QWidget* menu_screen = nullptr;

    // Bot replies whose timer has been started and has not fired yet. Replies are never
    // cancelled; each re-checks the game when it fires.
    int pending_replies = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // After every placed mark: a completed line ends the game.
    void determine_after_move();
    void start_bot_reply();
};
