// One copy of the program's single-instance claim, for the test that starts many at once.
//
//   single_instance_probe SOCKET GO-FILE
//
// Says "ready", waits until GO-FILE exists, then claims SOCKET: the first copy says "first" and
// holds on until its standard input closes; every other copy says "second" and ends.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <unistd.h>
#include <cstdio>

#include "shell/SingleInstance.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) return 2;
    Tessarix::SingleInstance instance(QFile::decodeName(argv[1]));
    std::printf("ready\n");
    std::fflush(stdout);
    // A copy whose test has gone never sees the start: it gives up rather than linger.
    QElapsedTimer waiting;
    waiting.start();
    while (!QFile::exists(QFile::decodeName(argv[2]))) {
        if (waiting.hasExpired(120000)) return 3;
        QThread::usleep(200);
    }
    if (!instance.BecomeFirstCopy()) {
        std::printf("second\n");
        return 0;
    }
    std::printf("first\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&application] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) application.quit();
    });
    return application.exec();
}
