#pragma once

#include <QString>

class MessagesToStandardError;

// The views a picture is made of, numbered as the program numbers them.
enum class TRenderView { Polar = 1, EH = 2, ThreeD = 3, Cartesian = 4 };

struct TRenderRequest {
    QString input;
    TRenderView view = TRenderView::Polar;
    QString output;     // .png, .svg or .pdf
    int size = 380;     // pixels of the square picture: the window's graph
    bool marks = false; // View > Pattern Marks on: the 2D and Cartesian views carry the marks
};

// Picture sizes accepted, in pixels.
constexpr int MinRenderSize = 100;
constexpr int MaxRenderSize = 4000;

// `orbitscan render`: the file opened as the program opens it and the view
// drawn by the program's graph control in screen geometry, as the window
// shows it at that size with the program's default settings; written as a PNG
// image, or as SVG or one-page PDF drawings of the same painting. Needs a
// QApplication. 0 when the picture was written, else 1.
int RunRender(const TRenderRequest& request, MessagesToStandardError& messages);
