#pragma once

// Places on paper in printer device pixels. They all derive from the page
// width PW (the printable width the printer reports) through one layout unit
// u = PW * 6.5 / 4800, so a page is about 738 units wide at any resolution.
// "n units" is round(n * u); a pixel offset is added before rounding.
class TPageLayout {
public:
    explicit TPageLayout(int pageWidth);

    int PageWidth() const { return pageWidth_; }
    double Unit() const { return unit_; }
    // n units in pixels.
    int At(double n) const;

    // Page header: the date ends 30 pixels left of the page's middle (370
    // units), the time starts 30 pixels right of it, both on the line at 920
    // units; the title stands centred on the line at 18 units; the logo's
    // top-left corner is at 540 units, 0.
    int DateX(int dateWidth) const;
    int TimeX() const;
    int DateTimeY() const;
    int TitleX(int titleWidth) const;
    int TitleY() const;
    int LogoX() const;

    // The E/H and 3D pages name the folder on the line under the title, one
    // line of the header's font lower. Their picture is the view as the
    // graph control draws it in print geometry, moved down by GraphTop (the
    // foot of the folder line) and cut to the band from there to the date
    // and time, so that no axis crosses the header.
    int FolderLineY(int lineHeight) const;
    int GraphTop(int lineHeight) const;

    // Width W of the measurement table, which runs from 132 units to 132
    // units + W: its last column is as wide as its heading ("Beamwidth (°)")
    // plus 542 - 122 units.
    int TableWidth(int headingWidth) const;

private:
    int pageWidth_;
    double unit_;
};

// The x at which a text of the given width stands centred between two x
// positions given in either order: round(left + (|right - left| - width) / 2).
int CenteredX(int textWidth, int left, int right);
