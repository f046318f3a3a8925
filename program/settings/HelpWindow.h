#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QObject;
class QTextBrowser;

// Help context numbers are kept on windows, widgets and menu items as the
// property "HelpContext"; 0 (or none) opens the contents.
void SetHelpContext(QObject* object, int context);
int HelpContextOf(const QObject* object);

// The program's help viewer: a window over one HTML help file, opened at its
// contents, at a help context (the anchor named after the number), or with its
// keyword search.
class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);

    void ShowContents(const QString& helpFile);
    void ShowContext(const QString& helpFile, int context);
    // Opens the file with an empty keyword in the search field.
    void ShowSearch(const QString& helpFile);

    // The next match of the search field's keyword, from the top again when
    // the end is reached.
    void FindKeyword();

    QTextBrowser* Browser;
    QLineEdit* Txt_Search;

private:
    // Loads the file (or says it cannot be found) and shows the window.
    void Open(const QString& helpFile, const QString& anchor);
};
