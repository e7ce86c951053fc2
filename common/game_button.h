#pragma once

// The push buttons the games place on their windows: one style sheet, the pointing-hand cursor,
// and a focus policy. Games steered by the keyboard alone (Doublix, Snake) give their buttons no
// focus, so a button clicked last never takes the arrows or Space from the board.

#include <QRect>
#include <QString>
#include <Qt>

class QPushButton;
class QWidget;

namespace common {

// Applies `style_sheet`, the pointing-hand cursor and `focus` to an existing button.
void style_game_button(QPushButton* button, const QString& style_sheet,
                       Qt::FocusPolicy focus = Qt::StrongFocus);

// A new button with `text`, a child of `parent` placed at `rect`, styled as above.
QPushButton* make_game_button(QWidget* parent, const QString& text, const QRect& rect,
                              const QString& style_sheet, Qt::FocusPolicy focus = Qt::StrongFocus);

} // namespace common
