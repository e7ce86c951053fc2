#pragma once

#include "snake/board.h"

#include <QGraphicsRectItem>
#include <QString>

// The apple on the board: a cell-sized square coloured by its kind.
class Apple : public QGraphicsRectItem {
public:
    Apple(qreal x, qreal y, qreal size, snake::AppleKind kind);

    QString apple_type; // "Green", "Silver", "Gold" or "Poison"
};
