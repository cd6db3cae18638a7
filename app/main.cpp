#include <QApplication>
#include <cstdlib>

#include "Main.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ley5127::app::Programa programa;
    if (!ley5127::app::Main(programa, QCoreApplication::applicationDirPath())) {
        return EXIT_FAILURE;
    }
    return QApplication::exec();
}
