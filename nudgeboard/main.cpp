#include "nudgeboard/Nudgeboard.h"

#include "common/translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    common::install_translations(app);
    Nudgeboard window; // shows itself
    return app.exec();
}
