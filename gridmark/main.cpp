/*
 * Starts Qt, then the window, and runs events until quit.
 */
#include "Gridmark.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Gridmark window; // shows itself
    return app.exec();
}
