#include "chess/Chess.h"

#include "common/terminate.h"
#include "common/translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Names the folder of the user's data where an unfinished game is kept.
    QApplication::setApplicationName(QStringLiteral("Chess"));
    common::close_windows_on_terminate();
    common::install_translations(app);
    chess::ChessMainWindow window; // shows itself
    return app.exec();
}
