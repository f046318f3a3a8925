#include "MainWindowFixture.h"

#include "graph/Tkwlabel.h"
#include "platform/Textes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include <cmath>

namespace {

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
QRect LabelTextRect(const QLabel* label, const Measure& measure) {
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
QRect ButtonTextRect(const QAbstractButton* button) {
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
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// Every named label, button and check box whose text does not fit its
// control, or that its parent cuts, as "name: text".
QStringList Clipped(const TFrm_Main& w, const Measure& measure) {
    QStringList clipped;
    for (const QWidget* control : w.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Controls of the main window only, not of the dialogs it owns.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || control->window() != &w)
            continue;
        QString text;
        QSize needed;
        QRect room;
        Qt::Alignment alignment = Qt::AlignCenter;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
            needed = measure.Text(label, text);
            room = LabelTextRect(label, measure);
            alignment = label->alignment();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            const auto* tool = qobject_cast<const QToolButton*>(control);
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                continue;
            text = button->text();
            needed = measure.Text(button, text, Qt::TextShowMnemonic);
            room = ButtonTextRect(button);
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped << QStringLiteral("%1: \"%2\" needs %3x%4 in %5x%6")
                           .arg(name, text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height());
        // The text itself must also lie inside the control's parent.
        const QWidget* parent = control->parentWidget();
        const QRect drawn = QStyle::alignedRect(control->layoutDirection(), alignment, needed, room)
                                .translated(control->pos());
        if (control->isVisibleTo(parent) && !parent->rect().contains(drawn))
            clipped << name + QStringLiteral(": \"%1\" cut by its parent").arg(text);
    }
    return clipped;
}

} // namespace

TEST_F(MainWindowFixture, EveryCaptionFitsItsControlInEveryLanguageAtBothFontSizes) {
    for (const int dpi : {96, 120}) {
        SetScreenPixelsPerInch(dpi);
        window.reset();
        TFrm_Main& w = Window();
        ASSERT_EQ(w.LargeFonts, dpi == 120 ? 1 : 0);
        const Measure measure(dpi);
        w.Slots[2]->Modified = true;
        w.Slots[3]->Modified = true;
        w.Lab_AffSignal->setText("-30.0");
        w.Lab_AffPosition->setText("359");
        w.Pan_Attenu->setText("-30");
        // The widest value of the data table and the cursor panel: an angle.
        for (Kwlabel* value : w.findChildren<Kwlabel*>())
            value->setText("359.0");
        for (int offset = 0; offset <= 4000; offset += 1000) {
            LanguageOffset = offset;
            for (const bool cursors : {false, true}) {
                w.SBtn_Cursor->setChecked(cursors);
                w.RefreshMainCaptions(offset);
                w.AjusterTailleTab_Ant();
                EXPECT_EQ(Clipped(w, measure).join('\n').toStdString(), "")
                    << dpi << " dpi, language " << offset << (cursors ? ", cursors" : "");
            }
        }
        LanguageOffset = 0;
    }
}
