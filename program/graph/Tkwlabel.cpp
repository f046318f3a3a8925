#include "Tkwlabel.h"

Kwlabel::Kwlabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
}
