#pragma once

#include "snake/board.h"

#include <QGraphicsRectItem>
#include <QString>

// The apple on the board: a cell-sized square coloured by its kind.
class Apple : public QGraphicsRectItem {
public:
    Apple(qreal x, qreal y, qreal size, snake::AppleKind kind);

    // "Green", "Silver", "Gold" or "Poison".
    const QString& apple_type() const { return apple_type_; }

private:
    QString apple_type_;
};
