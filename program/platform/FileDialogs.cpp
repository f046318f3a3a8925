/*
 * Runs open and save dialogs for the program's '|'-separated filter text, converted to Qt's form,
 * or hands the request to a test hook. Either way the chosen path is then processed: the current
 * directory moves to its folder, separators become native, and a save onto one of the program's
 * own data files is refused with a warning.
 */
#include "FileDialogs.h"

#include "MessageBox.h"
#include "ProgramFolder.h"
#include "Textes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Empty until SetFileDialogHook installs one.
FileDialogHook& Hook() {
    static FileDialogHook hook;
    return hook;
}

// The extension of the first pattern of each filter of the program's text
// form ("csv" for "*.csv;*.txt"), empty for a pattern of any extension.
QStringList FilterSuffixes(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList suffixes;
    // Parts alternate name and patterns; a trailing name without patterns is dropped. Each filter
    // gives one entry, so indices line up with the list made by QtFileFilter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString first = parts[i + 1].section(QLatin1Char(';'), 0, 0);
        // Everything after the first dot: "*.csv" gives "csv", "*.*" gives "*", which the next
        // line turns into an empty suffix.
        const QString suffix = first.section(QLatin1Char('.'), 1);
        suffixes << (suffix.contains(QLatin1Char('*')) ? QString() : suffix);
    }
    return suffixes;
}

} // namespace

QString QtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        // "*.*" becomes Qt's match-all "*" before semicolons become spaces: "Data|*.dat;*.*"
        // becomes "Data (*.dat *)".
        pattern.replace(QLatin1String("*.*"), QLatin1String("*"));
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QLatin1String(" (") + pattern + QLatin1Char(')');
    }
    return filters.join(QLatin1String(";;"));
}

QString RunFileDialog(FileDialogRequest& request) {
    QString chosen;
    if (Hook()) {
        chosen = Hook()(request);
    } else {
        const QString filters = QtFileFilter(request.filter);
        const QStringList filterList = filters.split(QLatin1String(";;"));
        QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder, filters);
        // An out-of-range index leaves Qt's first filter selected.
        if (request.filterIndex >= 0 && request.filterIndex < filterList.size())
            dialog.selectNameFilter(filterList.at(request.filterIndex));
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
        // A name typed without an extension in a save dialog takes the one of
        // the filter chosen; the request's default serves the filters of any
        // extension.
        const QStringList suffixes = FilterSuffixes(request.filter);
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, &filterList, &suffixes, &request](const QString& selected) {
                const qsizetype i = filterList.indexOf(selected);
                const QString suffix = i >= 0 && i < suffixes.size() ? suffixes[i] : QString();
                dialog.setDefaultSuffix(suffix.isEmpty() ? request.defaultSuffix : suffix);
            });
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        // On cancel the current directory still moves to where the user navigated; on accept it is
        // set below from the chosen file.
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
        else
            QDir::setCurrent(dialog.directory().absolutePath());
        // Read after a cancel too, so the caller's next dialog opens on the filter last selected.
        if (const auto selected = filterList.indexOf(dialog.selectedNameFilter()); selected >= 0)
            request.filterIndex = static_cast<int>(selected);
    }
    if (chosen.isEmpty())
        return chosen;
    QDir::setCurrent(QFileInfo(chosen).absolutePath());
    chosen = QDir::toNativeSeparators(chosen);
    // A refused save returns empty like a cancel, though the current directory has already moved
    // to the file's folder.
    if (request.save && IsProgramDataFile(chosen)) {
        MessageBox(chosen + u'\r' + Text(430), Text(250), MB_OK | MB_ICONWARNING);
        return QString();
    }
    return chosen;
}

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the documents location is empty or not an existing
    // folder.
    const QString folder =
        !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
    return QDir::toNativeSeparators(folder);
}

void SetFileDialogHook(FileDialogHook hook) {
    Hook() = std::move(hook);
}
