/*
 * Makes a push button ready for use, or restyles an existing one; both ways end in
 * style_game_button().
 */
#include "game_button.h"

#include <QPushButton>

namespace common {

void style_game_button(QPushButton* button, const QString& style_sheet, Qt::FocusPolicy focus) {
    button->setStyleSheet(style_sheet);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(focus);
}

QPushButton* make_game_button(QWidget* parent, const QString& text, const QRect& rect,
                              const QString& style_sheet, Qt::FocusPolicy focus) {
    // A non-null parent owns the button and deletes it with its other children.
    auto* button = new QPushButton(text, parent);
    button->setGeometry(rect);
    style_game_button(button, style_sheet, focus);
    return button;
}

} // namespace common
