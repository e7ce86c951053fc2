#include "nudgeboard/Nudgeboard.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Nudgeboard window; // shows itself
    return app.exec();
}
