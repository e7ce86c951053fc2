#pragma once

// A board is a painted picture: without help, a screen reader finds one blank widget there. This
// gives a window's board an accessible node of its own, one child for each cell a listener needs
// (named as they would say it: "e4, white knight"), a description of the whole board on request,
// and announcements of what happens on it (a move, a result, a hint).
//
// The node is an extra accessible child of the widget that paints the board, after its child
// widgets, so that a board painted by the window itself (beside its buttons and labels) works the
// same as a board widget of its own.

#include <QRect>
#include <QString>

#include <functional>

class QAccessibleInterface;
class QWidget;

namespace common {

struct BoardCells {
    // How many cells there are now; a cell may come and go (Snake's apple).
    std::function<int()> count;
    // A cell's name as a listener hears it.
    std::function<QString(int index)> name;
    // Where the cell is, in the painting widget's coordinates.
    std::function<QRect(int index)> rect;
    // The whole board in words, read when asked for.
    std::function<QString()> describe;
    // Whether something covers the board (a start menu): it is then not reported as showing.
    std::function<bool()> covered = {};
};

// Gives `widget` its board node, called `name` ("Board"); `cells` is asked each time a listener
// asks. Call once, from the widget's constructor.
void expose_board(QWidget* widget, const QString& name, BoardCells cells);

// Says `text` to whoever listens: the window's announcer speaks it (announcer.h), and it becomes the
// board node's value, where tests read it. The cells whose names changed since, and the
// description, send their change events, so that a screen reader's cache reads the board anew.
// Does nothing for a widget without a board node.
void announce(QWidget* widget, const QString& text);

// Tells screen readers that the board changed without a word said (Snake's crawl, a start menu
// that came or went): the names that changed, the description and whether it shows send their
// change events. Does nothing for a widget without a board.
void board_changed(QWidget* widget);

// The board node of `widget`, or null: for tests and tools that read it as a listener would.
QAccessibleInterface* board_node(QWidget* widget);

} // namespace common
