/*
 * Runs the snake game in Qt's event loop, with translations installed before its window is made.
 */
#include "snake/SnakeGame.h"

#include "common/translations.h"

#include <QApplication>

// QApplication must exist before the game's widgets; being declared first, it is also destroyed
// after them.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    common::install_translations(app);
    SnakeGame game; // shows itself
    return app.exec();
}
