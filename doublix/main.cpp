/*
 * Creates the Qt application before the window, then runs its event loop.
 */
#include "Doublix.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Doublix window; // shows itself
    return app.exec();
}
