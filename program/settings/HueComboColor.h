#pragma once

#include "antenna/PlaneColors.h"

#include <QComboBox>

class QPainter;

enum TSortBy { ccsUnsorted, ccsColor, ccsText };

// A drop-down list of colours: each item is a text with a colour value, drawn
// as a swatch of ColorWidth pixels followed by the text.
class THueComboColor : public QComboBox {
    Q_OBJECT
public:
    explicit THueComboColor(QWidget* owner = nullptr);

    int ColorWidth() const { return colorWidth_; }
    // Ignores a width equal to the current one or below 5.
    void SetColorWidth(int width);

    TSortBy SortBy() const { return sortBy_; }
    // Orders the items by colour value or lower-cased text and keeps the
    // selected colour selected.
    void SetSortBy(TSortBy value);

    QString Version() const { return QStringLiteral("1.00.00"); }
    void SetVersion(const QString&) {}

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);

    // Adds an item where the current order puts it.
    void AddColor(const QString& text, TColor color);
    // The selected item's colour, or -1 (all bits set) when none is selected.
    TColor GetSelectedColor() const;
    // Selects the first item of that colour; no such item leaves the selection.
    void SelectColor(TColor color);

    TColor ItemColor(int index) const;

    // Draws item index into rect: the background in the painter's brush, the
    // swatch outlined in its pen, then the text.
    void DrawItem(QPainter& painter, int index, const QRect& rect) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // True when item a goes before item b in the current sort order.
    bool Less(int a, int b) const;
    bool LessThanItem(const QString& text, TColor color, int index) const;

    int colorWidth_ = 18;
    TSortBy sortBy_ = ccsUnsorted;
    int itemHeight_ = 16;
};
