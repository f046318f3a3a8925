#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <cmath>
#include <vector>

// Text measured as the screen of the given pixels per inch draws it: a point
// size takes dpi / 72 pixels.
class Measure {
public:
    explicit Measure(int dpi) : device_(1, 1, QImage::Format_RGB32) {
        const int dotsPerMeter = int(std::lround(dpi / 0.0254));
        device_.setDotsPerMeterX(dotsPerMeter);
        device_.setDotsPerMeterY(dotsPerMeter);
    }
    QSize Text(const QWidget* control, const QString& text, int flags = 0) const {
        return QFontMetrics(control->font(), &device_).size(flags, text);
    }
    int XWidth(const QWidget* control) const {
        return QFontMetrics(control->font(), &device_).horizontalAdvance(QLatin1Char('x'));
    }

private:
    QImage device_;
};

// Where a label draws its text: inside its frame, margin and indent.
inline QRect LabelTextRect(const QLabel* label, const Measure& measure) {
    QRect r = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                             -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = measure.XWidth(label) / 2 - label->margin();
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (align & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (align & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (align & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

// Where a button draws its caption, as its style places it.
inline QRect ButtonTextRect(const QAbstractButton* button) {
    QStyle* style = button->style();
    if (qobject_cast<const QToolButton*>(button)) {
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        return button->rect().adjusted(frame, frame, -frame, -frame);
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<const QCheckBox*>(button))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    if (qobject_cast<const QRadioButton*>(button))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// Where a drop-down list draws the text of its items.
inline QRect ComboTextRect(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                          QStyle::SC_ComboBoxEditField, combo);
}

// One text a control shows, the room it is drawn in and how it is aligned there.
struct Caption {
    QString text;
    QSize needed;
    QRect room;
    Qt::Alignment alignment = Qt::AlignCenter;
};

// The texts of a label, a button (not an icon-only tool button), a check
// box, a radio button, or each item of a drop-down list.
inline std::vector<Caption> CaptionsOf(const QWidget* control, const Measure& measure) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return {{label->text(), measure.Text(label, label->text()), LabelTextRect(label, measure),
                 label->alignment()}};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        const auto* tool = qobject_cast<const QToolButton*>(control);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return {};
        return {{button->text(), measure.Text(button, button->text(), Qt::TextShowMnemonic),
                 ButtonTextRect(button)}};
    }
    std::vector<Caption> items;
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        for (int i = 0; i < combo->count(); ++i)
            items.push_back({combo->itemText(i), measure.Text(combo, combo->itemText(i)),
                             ComboTextRect(combo), Qt::AlignLeft | Qt::AlignVCenter});
    }
    return items;
}

// Every named label, button, check box, radio button and drop-down list of a
// window whose text does not fit its control, or that its parent cuts, as
// "name: text ...".
inline QStringList Clipped(const QWidget& w, const Measure& measure) {
    QStringList clipped;
    for (const QWidget* control : w.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Controls of this window only, not of the dialogs it owns.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || control->window() != &w)
            continue;
        for (const Caption& c : CaptionsOf(control, measure)) {
            if (c.text.isEmpty())
                continue;
            if (c.needed.width() > c.room.width() || c.needed.height() > c.room.height())
                clipped << QStringLiteral("%1: \"%2\" needs %3x%4 in %5x%6")
                               .arg(name, c.text)
                               .arg(c.needed.width())
                               .arg(c.needed.height())
                               .arg(c.room.width())
                               .arg(c.room.height());
            // The text itself must also lie inside the control's parent.
            const QWidget* parent = control->parentWidget();
            const QRect drawn =
                QStyle::alignedRect(control->layoutDirection(), c.alignment, c.needed, c.room)
                    .translated(control->pos());
            if (control->isVisibleTo(parent) && !parent->rect().contains(drawn))
                clipped << name + QStringLiteral(": \"%1\" cut by its parent").arg(c.text);
        }
    }
    return clipped;
}
