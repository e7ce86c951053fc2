#include "Plopline.h"

#include "common/terminate.h"
#include "common/translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Names the folder of the user's data where an unfinished game is kept.
    QApplication::setApplicationName(QStringLiteral("Plopline"));
    common::close_windows_on_terminate();
    common::install_translations(app);
    Plopline window;
    return app.exec();
}
