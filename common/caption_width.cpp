#include "caption_width.h"

#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace common {

int caption_width(const QWidget& widget, const QString& caption, int side_room) {
    widget.ensurePolished();
    return widget.fontMetrics().horizontalAdvance(caption) + 2 * side_room;
}

} // namespace common
