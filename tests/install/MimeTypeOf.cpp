// Prints the MIME type name the shared MIME database gives each file named
// on the command line, by name and content together, one per line: the check
// a file manager makes before it offers the program for a double-click.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QMimeDatabase database;
    const QStringList files = QCoreApplication::arguments().mid(1);
    for (const QString& file : files)
        out << database.mimeTypeForFile(file).name() << '\n';
    return files.isEmpty() ? 2 : 0;
}
