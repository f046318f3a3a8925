#pragma once

#include <QLabel>

// Framed value label of the data table and the cursor panel.
class Kwlabel : public QLabel {
    Q_OBJECT
public:
    explicit Kwlabel(QWidget* parent = nullptr);
};
