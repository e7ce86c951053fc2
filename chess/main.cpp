#include "chess/Chess.h"

#include "common/translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    common::install_translations(app);
    chess::ChessMainWindow window;
    window.show();
    return app.exec();
}
