// Writes the identification table the program ships beside itself
// (kivdevices.ini) from the device catalogue, so that the file always names
// every model the program knows.
#include <kivdevicetable.h>

#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kivdevicesini <output file>\n");
        return 2;
    }
    const QByteArray text = KivDeviceTable::builtInIniText();
    // The text must read back as the built-in table, or the program would
    // warn and ignore the file it ships.
    KivDeviceTable check;
    QString why;
    if (!check.loadFromData(text, &why) || check != KivDeviceTable::builtIn()) {
        std::fprintf(stderr, "kivdevicesini: the written table does not read back: %s\n", qPrintable(why));
        return 1;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        std::fprintf(stderr, "kivdevicesini: %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
