#pragma once

#include "img3dsurfacedata.h"
#include "surface3d_global.h"

#include <memory>

#include <tempunits.h>

#include <QWidget>

class Img3DGraph;
class QLabel;
class QPushButton;
namespace QtDataVisualization {
class Q3DSurface;
class QSurface3DSeries;
}

// A temperature frame shown as a 3-D surface: height and colour follow the
// temperature, coloured with a palette of the suite (PC palette index), the
// temperature axis labelled in the chosen unit. The surface turns with the
// left or right mouse button dragged and zooms with the wheel; the restore
// button brings it back to the initial view.
//
// The surface needs OpenGL (a GPU, or Mesa's software renderer) and the 3-D
// module (Img3DGraph). Where no OpenGL context can be made, or the module is
// missing, the widget shows a message in its place and keeps only the data.
class SURFACE3D_EXPORT Img3DWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Img3DWidget(QWidget *parent = nullptr);
    ~Img3DWidget() override;

    // Shows a frame of width x height Celsius floats (row-major) with the
    // palette and unit. The frame is copied; the caller keeps it. The view
    // keeps its current angle and zoom. An unusable frame empties the surface.
    void load3DImg(float *temps, int width, int height, int paletteIndex, sw_temp_units unit);

    // Whether an OpenGL context can be made here (probed once per process).
    static bool openGlAvailable();

    // Null where OpenGL or the 3-D module is missing.
    QtDataVisualization::Q3DSurface *graph() const;
    QtDataVisualization::QSurface3DSeries *series() const;
    const Img3DSurfaceData &surfaceData() const { return m_data; }
    int paletteIndex() const { return m_paletteIndex; }

public slots:
    // Back to the initial viewing angle, zoom and target.
    void on_restoreButton_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    std::unique_ptr<Img3DGraph> m_graph;
    bool m_moduleMissing = false;
    QLabel *m_messageLabel = nullptr;
    QPushButton *m_restoreButton = nullptr;
    Img3DSurfaceData m_data;
    int m_paletteIndex = -1;
};
