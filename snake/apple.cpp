/*
 * Shows an apple as a filled square, taking both its colour and its stored name from the kind
 * given at construction, so an apple of another kind needs a new item.
 */
#include "snake/apple.h"

#include "common/look.h"

#include <QBrush>
#include <QColor>

namespace {

namespace look = common::look::snake;

QColor apple_fill(snake::AppleKind kind) {
    switch (kind) {
    case snake::AppleKind::Green:
        return look::GREEN_APPLE;
    case snake::AppleKind::Silver:
        return look::SILVER_APPLE;
    case snake::AppleKind::Gold:
        return look::GOLD_APPLE;
    case snake::AppleKind::Poison:
        return look::POISON_APPLE;
    }
    return look::GREEN_APPLE;
}

} // namespace

Apple::Apple(qreal x, qreal y, qreal size, snake::AppleKind kind)
    : QGraphicsRectItem(x, y, size, size), apple_type_(QString::fromLatin1(snake::apple_type_name(kind))) {
    setBrush(apple_fill(kind));
}
