#include "shell/startprogram.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    k04d::startProgram();
    return app.exec();
}
