#pragma once

#include "qframelessdialog.h"

#include <tempunits.h>

#include <QMap>
#include <QString>

class Img3DWidget;
namespace Ui {
class Img3DView;
}

// The frameless window "3D": the temperature frame of an analysis object as
// a 3-D surface, one surface widget per object name. The image-analysis page
// makes one per request and runs it modally.
class Img3DView : public QFramelessDialog
{
    Q_OBJECT
public:
    explicit Img3DView(QWidget *parent = nullptr, bool resizable = true, bool shadow = true,
                       bool nativeFrame = true);
    ~Img3DView() override;

    // Shows the frame (width x height Celsius floats, row-major; copied, the
    // caller keeps it) in the object's surface: a new surface at the initial
    // view for a new name, the existing one reloaded, at its current view,
    // for a known name.
    void load3DImg(const QString &objectName, float *temps, int width, int height, int paletteIndex,
                   sw_temp_units unit);

    Img3DWidget *surfaceOf(const QString &objectName) const { return m_widgets.value(objectName); }
    int surfaceCount() const { return m_widgets.size(); }

public slots:
    void maximizedChanged(bool max);
    void on_btnMenu_Close_clicked();
    void on_btnMenu_Max_clicked();
    void on_btnMenu_Min_clicked();

private:
    Ui::Img3DView *ui;
    QMap<QString, Img3DWidget *> m_widgets;
};
