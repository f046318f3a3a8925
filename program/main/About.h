#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About box: the program's icon, name, version, copyright line and web
// address in one panel, and an OK button that closes it.
class TFrm_About : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_About(QWidget* parent = nullptr);

    QFrame* Pan_About;
    QFrame* Pan_AboutInner;
    QLabel* Ima_Icon;
    QLabel* Lab_Name;
    QLabel* Lab_Version;
    QLabel* Lab_Copyright;
    QLabel* Lab_HTTP;
    QLabel* Lab_Comments;
    QPushButton* Btn_Ok;

protected:
    void showEvent(QShowEvent* event) override;
};
