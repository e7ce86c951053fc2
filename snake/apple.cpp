#include "snake/apple.h"

#include <QBrush>
#include <QColor>

namespace {

const QColor GREEN_APPLE("lime");
const QColor SILVER_APPLE("silver");
const QColor GOLD_APPLE("gold");
const QColor POISON_APPLE("purple");

QColor apple_fill(snake::AppleKind kind) {
    switch (kind) {
    case snake::AppleKind::Green:
        return GREEN_APPLE;
    case snake::AppleKind::Silver:
        return SILVER_APPLE;
    case snake::AppleKind::Gold:
        return GOLD_APPLE;
    case snake::AppleKind::Poison:
        return POISON_APPLE;
    }
    return GREEN_APPLE;
}

} // namespace

Apple::Apple(qreal x, qreal y, qreal size, snake::AppleKind kind)
    : QGraphicsRectItem(x, y, size, size), apple_type_(QString::fromLatin1(snake::apple_type_name(kind))) {
    setBrush(apple_fill(kind));
}
