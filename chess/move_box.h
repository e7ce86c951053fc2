#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace chess {

// The box under the move list that a move is typed into, hidden until the player opens it (Return),
// so that nothing on the screen changes for whoever plays with the mouse. It only holds the text and
// says why a move was refused: Return hands the text on to be played, Escape clears it and then
// closes the box.
class ChessMoveBox : public QWidget {
    Q_OBJECT
public:
    explicit ChessMoveBox(QWidget* parent = nullptr);

    // Shows the box and gives it the keys; the widget that had them gets them back when it closes.
    void open();
    // The box shows and takes the keys.
    bool typing() const;

    // Shows why the text was not played, keeping it to be mended.
    void refuse(const QString& reason);
    // Empties the box after its move was played.
    void clear();

    const QLineEdit* line() const { return line_; }
    // Why the last text was refused; empty once it is edited.
    const QLabel* reply() const { return reply_; }

signals:
    // Return: the text typed, to be played.
    void move_entered(const QString& text);
    // The box was opened or closed: the panel makes room for it, or takes the room back.
    void shown_changed(bool shown);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Escape: clears the text and a refusal; with nothing to clear, closes the box.
    void escape();

    QLineEdit* const line_;
    QLabel* const reply_;
    QPointer<QWidget> focus_before_;
};

} // namespace chess
