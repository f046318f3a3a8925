#pragma once

#include <QString>

#include <functional>

// The y (pixels) at which the tables under the measurement table go down the
// table page, and the page break they take at the page's foot: when what
// comes next would cross the foot, the page is ended, a new one begun, and y
// goes back to the top of the new page, where the table repeats its heading.
class TPageFlow {
public:
    // y where the flow starts on the current page; top, where it starts on
    // each further page; foot, the line nothing may cross; newPage ends the
    // current page and begins the next.
    TPageFlow(int y, int top, int foot, std::function<void()> newPage);

    int Y() const { return y_; }
    // Moves down by height pixels.
    void Down(int height) { y_ += height; }
    // Room for height pixels from y: when they would cross the foot a new
    // page begins, unless y already stands at the top of a page (what does
    // not fit there would fit on no page). True when a new page began.
    bool Room(int height);

private:
    int y_;
    int top_;
    int foot_;
    std::function<void()> newPage_;
};

// A name repeated at the top of a new page, its block going on from the page
// before: "horn.ant (continued)".
QString Continued(const QString& name);
