#include "chess/Chess.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    chess::ChessMainWindow window;
    window.show();
    return app.exec();
}
