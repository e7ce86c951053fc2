#include "Plopline.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Plopline window;
    window.show();
    return app.exec();
}
