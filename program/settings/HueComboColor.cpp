/*
 * Combo box whose items carry a colour value in their user-role data. A delegate draws the
 * drop-down items and paintEvent draws the closed box, and both use DrawItem so the two look
 * alike. AddColor inserts each item at its place in the current sort order. SetSortBy reorders the
 * existing items by bubble sort, removing and reinserting them, and then restores the selected
 * colour.
 */
#include "HueComboColor.h"

#include "graph/GraphColors.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <cstdint>

namespace {

constexpr int ColorRole = Qt::UserRole;

// Draws the drop-down list's items with the combo box's own item drawing.
class HueItemDelegate : public QStyledItemDelegate {
public:
    // Parented to the combo box, the delegate is deleted along with it.
    explicit HueItemDelegate(THueComboColor* combo) : QStyledItemDelegate(combo), combo_(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        // DrawItem takes its background from the brush and its outline and text from the pen, so
        // selection colours are set here.
        painter->setBrush(selected ? palette.highlight() : palette.base());
        painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
        combo_->DrawItem(*painter, index.row(), option.rect);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Items are always ItemHeight tall, whatever height the style suggests.
        return {QStyledItemDelegate::sizeHint(option, index).width(), combo_->ItemHeight()};
    }

private:
    THueComboColor* combo_;
};

} // namespace

THueComboColor::THueComboColor(QWidget* owner) : QComboBox(owner) {
    setItemDelegate(new HueItemDelegate(this));
}

void THueComboColor::SetColorWidth(int width) {
    // A width of 4 is ignored; the swatch is ColorWidth - 3 wide, so the minimum of 5 keeps it at
    // least 2 pixels wide.
    if (width == colorWidth_ || width < 5)
        return;
    colorWidth_ = width;
    update();
}

void THueComboColor::SetItemHeight(int height) {
    itemHeight_ = height;
    update();
}

TColor THueComboColor::ItemColor(int index) const {
    return itemData(index, ColorRole).value<TColor>();
}

bool THueComboColor::LessThanItem(const QString& text, TColor color, int index) const {
    if (sortBy_ == ccsText)
        return text.toLower() < itemText(index).toLower();
    // Colour values are compared as the signed 32-bit integers they are stored as.
    return std::int32_t(color) < std::int32_t(ItemColor(index));
}

bool THueComboColor::Less(int a, int b) const {
    return LessThanItem(itemText(a), ItemColor(a), b);
}

void THueComboColor::AddColor(const QString& text, TColor color) {
    int at = count();
    // A new item goes before the first item it is strictly less than, so with colours 1, 3, 3 a
    // new 3 goes to index 3, after its equals.
    if (sortBy_ != ccsUnsorted) {
        for (int i = 0; i < count(); ++i) {
            if (LessThanItem(text, color, i)) {
                at = i;
                break;
            }
        }
    }
    insertItem(at, text, QVariant::fromValue(color));
}

void THueComboColor::SetSortBy(TSortBy value) {
    sortBy_ = value;
    if (value == ccsUnsorted)
        return;
    // Moving items can change the current index, so the selected colour is remembered and selected
    // again afterwards.
    const TColor selected = GetSelectedColor();
    const int n = count();
    // Each pass carries the smallest remaining item down to position i; items are swapped only
    // when strictly less, so equal items keep their order.
    for (int i = 0; i <= n - 2; ++i) {
        for (int j = n - 1; j >= i + 1; --j) {
            if (Less(j, j - 1)) {
                const QString text = itemText(j);
                const QVariant color = itemData(j, ColorRole);
                removeItem(j);
                insertItem(j - 1, text, color);
            }
        }
    }
    SelectColor(selected);
}

TColor THueComboColor::GetSelectedColor() const {
    return currentIndex() < 0 ? TColor(-1) : ItemColor(currentIndex());
}

void THueComboColor::SelectColor(TColor color) {
    for (int i = 0; i < count(); ++i) {
        if (ItemColor(i) == color) {
            setCurrentIndex(i);
            return;
        }
    }
}

void THueComboColor::DrawItem(QPainter& painter, int index, const QRect& rect) const {
    // The background is filled before the brush is switched to the swatch colour.
    painter.fillRect(rect, painter.brush());
    // The swatch's outline runs from (left + 1, top + 1) up to, not including,
    // (left + ColorWidth - 1, top + ItemHeight - 1).
    const QBrush background = painter.brush();
    painter.setBrush(ToQColor(ItemColor(index)));
    // With the defaults 18 and 16, the swatch is 15 by 13 pixels.
    painter.drawRect(QRect(rect.left() + 1, rect.top() + 1, colorWidth_ - 3, itemHeight_ - 3));
    painter.setBrush(background);
    // The text starts 4 pixels after the swatch width and is inset 1 pixel at the top and bottom.
    const QRect textRect(QPoint(rect.left() + colorWidth_ + 4, rect.top() + 1),
                         QPoint(rect.right(), rect.bottom() - 1));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     itemText(index));
}

void THueComboColor::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws only the frame and the arrow; DrawItem draws the text itself.
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setBrush(palette().base());
    painter.setPen(palette().text().color());
    // The item is ItemHeight tall at the top of the edit field, not stretched to the field's
    // height.
    DrawItem(painter, currentIndex(), QRect(field.left(), field.top(), field.width(), itemHeight_));
}
