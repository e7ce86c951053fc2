#pragma once

#include "chess/rules/position.h"

#include <QLabel>
#include <QScrollArea>
#include <QWidget>
#include <string>
#include <vector>

namespace chess {

// The panel right of the board: the status line and the numbered list of the moves played.
class ChessGameInfo : public QWidget {
    Q_OBJECT
public:
    explicit ChessGameInfo(QWidget* parent = nullptr);

    // Shows whose turn it is, or how the game ended.
    void update_status(const Position& position);
    // Adds the last move played to the list and scrolls to it.
    void add_move(const Position& position);
    void reset_history();
    // Puts move_list into move_history, one entry a line.
    void show_move_list();

    QLabel* status_label;
    QLabel* history_label;
    QScrollArea* scroll_area;
    QLabel* move_history;
    // One entry per move number, such as "1. e4 e5".
    std::vector<std::string> move_list;
};

} // namespace chess
