#pragma once

#include <QLabel>

// Value label of the data table and the cursor panel: centred text inside a
// one-pixel black frame.
class Kwlabel : public QLabel {
    Q_OBJECT
public:
    explicit Kwlabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
