/*
 * Stores help context numbers as a dynamic Qt property and shows help files in a top-level window
 * with a search field above a text browser. Each Show method goes through Open, which loads the
 * file, or shows an error text when the file is missing, and then shows and raises the window.
 * Open also matches the window's modality to whether a modal dialog is active.
 */
#include "HelpWindow.h"

#include "platform/Textes.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

void SetHelpContext(QObject* object, int context) {
    object->setProperty("HelpContext", context);
}

int HelpContextOf(const QObject* object) {
    // An object without the property gives an invalid QVariant, which converts to 0 and so opens
    // the contents.
    return object->property("HelpContext").toInt();
}

// The Qt::Window flag keeps the viewer a separate top-level window even though it has a parent.
THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    Txt_Search = new QLineEdit(this);
    Txt_Search->setObjectName(QStringLiteral("Txt_Search"));
    Txt_Search->setClearButtonEnabled(true);
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Txt_Search);
    layout->addWidget(Browser);
    resize(560, 480);
    connect(Txt_Search, &QLineEdit::returnPressed, this, &THelpWindow::FindKeyword);
}

void THelpWindow::ShowContents(const QString& helpFile) {
    Open(helpFile, QString());
}

void THelpWindow::ShowContext(const QString& helpFile, int context) {
    // Context 12 opens anchor "12"; 0 or a negative number opens the contents.
    Open(helpFile, context > 0 ? QString::number(context) : QString());
}

void THelpWindow::ShowSearch(const QString& helpFile) {
    Open(helpFile, QString());
    Txt_Search->clear();
    Txt_Search->setFocus();
}

void THelpWindow::FindKeyword() {
    const QString keyword = Txt_Search->text();
    if (keyword.isEmpty())
        return;
    // The search runs forward from the cursor; on failure it starts once more from the top, and if
    // that also fails the cursor is left at the start.
    if (!Browser->find(keyword)) {
        Browser->moveCursor(QTextCursor::Start);
        Browser->find(keyword);
    }
}

void THelpWindow::Open(const QString& helpFile, const QString& anchor) {
    if (QFileInfo(helpFile).isFile()) {
        QUrl url = QUrl::fromLocalFile(helpFile);
        if (!anchor.isEmpty())
            url.setFragment(anchor);
        // The help files are HTML whatever their extension says.
        Browser->setSource(url, QTextDocument::HtmlResource);
        // Without an anchor the view goes back to the top instead of keeping the previous scroll
        // position.
        if (anchor.isEmpty())
            Browser->moveCursor(QTextCursor::Start);
    } else {
        Browser->setSource(QUrl());
        Browser->setPlainText(Text(803).arg(helpFile));
    }
    setWindowTitle(QFileInfo(helpFile).fileName());
    // Asked for from a modal dialog, the help must be modal itself to be usable.
    QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality modality =
        modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    // Qt applies a modality change only when a window is shown again, so the window is hidden
    // first and then shown again below.
    if (windowModality() != modality) {
        hide();
        setWindowModality(modality);
    }
    show();
    raise();
    activateWindow();
}
