#include "snake/apple.h"

#include <QBrush>
#include <QColor>

namespace {

QColor apple_fill(snake::AppleKind kind) {
    switch (kind) {
    case snake::AppleKind::Green:
        return QColor("lime");
    case snake::AppleKind::Silver:
        return QColor("silver");
    case snake::AppleKind::Gold:
        return QColor("gold");
    case snake::AppleKind::Poison:
        return QColor("purple");
    }
    return QColor("lime");
}

} // namespace

Apple::Apple(qreal x, qreal y, qreal size, snake::AppleKind kind)
    : QGraphicsRectItem(x, y, size, size), apple_type_(QString::fromLatin1(snake::apple_type_name(kind))) {
    setBrush(apple_fill(kind));
}
