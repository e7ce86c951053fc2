#pragma once

// How wide a widget must be to show a caption whole. The window sizes were chosen for English; a
// translated caption, or the same one in a wider system font, may need more room, and the
// windows grow (or shrink the type of) exactly the widgets whose captions would be cut off.

class QString;
class QWidget;

namespace common {

// The width `widget` needs to show `caption` in its own font with `side_room` pixels free on
// either side. The widget is polished first, so that the font of its style sheet is the one
// measured.
int caption_width(const QWidget& widget, const QString& caption, int side_room = 0);

} // namespace common
