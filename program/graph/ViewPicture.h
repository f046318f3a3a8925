#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

#include <QString>

#include <functional>

class QIODevice;
class QPainter;
class TGraphAnt;

// The formats a picture of a view is written in, told by the file's extension.
enum class TPictureFormat { Unknown, Png, Svg, Pdf };
TPictureFormat PictureFormatOf(const QString& fileName);

// The drawing calls of the program's redraw of a view (1 2D polar, 2 E/H,
// 3 3D, 4 Cartesian) of the slots, with slot the folder the E/H and 3D views
// show, on canvas; the 3D view of a folder with an empty plane is its bare axes.
void DrawSlotView(TGraphAnt& graph, QPainter& canvas, int view,
                  const OneBasedArray<TAntenna*, SlotCount>& antennas, int slot);

// Writes a picture of the graph: PNG is its off-screen image as it stands
// (the caller has drawn it); SVG and a one-page PDF are the drawing calls of
// draw made again on a device of the image's size and resolution, on the
// view's background and cut where the image ends. False when the device
// refused the picture.
bool WriteViewPicture(QIODevice& file, TPictureFormat format, TGraphAnt& graph,
                      const QString& title, const std::function<void(QPainter&)>& draw);
