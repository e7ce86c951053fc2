#include "Plopline.h"

#include "common/translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    common::install_translations(app);
    Plopline window;
    window.show();
    return app.exec();
}
