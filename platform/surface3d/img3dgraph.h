#pragma once

#include "img3dsurfacedata.h"
#include "surface3d_global.h"

#include <QString>

#include <memory>

class QWidget;
namespace QtDataVisualization {
class Q3DSurface;
class QSurface3DSeries;
}

// The OpenGL surface graph of Img3DWidget. It is drawn by Qt Data
// Visualization, which lives in a module of its own (libsurface3dgraph.so,
// beside this library) so that a program linking surface3d loads Qt Data
// Visualization and its OpenGL parts only when the first 3-D view is made.
// GUI thread only.
class SURFACE3D_EXPORT Img3DGraph
{
public:
    virtual ~Img3DGraph() = default;

    // The widget that holds the graph's window, a child of the parent the
    // graph was made with.
    virtual QWidget *container() const = 0;
    virtual QtDataVisualization::Q3DSurface *graph() const = 0;
    virtual QtDataVisualization::QSurface3DSeries *series() const = 0;
    // Shows the data with the palette (PC palette index) and the data's
    // unit; keeps the viewing angle and zoom.
    virtual void show(const Img3DSurfaceData &data, int paletteIndex) = 0;
    // Back to the initial viewing angle, zoom and target.
    virtual void restoreView() = 0;

    // A new graph in parent, or null with why in *error (and the log) when
    // the module cannot be loaded.
    static std::unique_ptr<Img3DGraph> create(QWidget *parent, QString *error = nullptr);
};

// What the module exports (resolved at run time).
#define SURFACE3D_GRAPH_MODULE "libsurface3dgraph.so"
using Surface3DNewGraph = Img3DGraph *(*)(QWidget *parent);
