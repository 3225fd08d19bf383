#pragma once

#include "sharedui_global.h"

#include "markuistate.h"
#include "tempunits.h"

#include <QObject>

class QLabel;
class QWidget;

// The markers of the hottest, coldest and centre points with their value
// labels, and a target marker with its distance, placed over a plain picture
// widget from infrared pixel coordinates. Every marker is a label on the
// picture widget, hidden at first. GUI thread only.
class SHAREDUI_EXPORT MarkUi : public QObject
{
    Q_OBJECT

public:
    explicit MarkUi(QWidget *picture);

    // Owned by the MarkUi.
    MarkUiState *getMarkUiState();
    // Writes the state only; shows or hides nothing.
    void setMarkUiState(bool centre, bool max, bool min, bool values);
    // type 0 centre, 1 maximum, 2 minimum: shows (with its value label when
    // values are on) or hides that marker; type 3 shows or hides the value
    // labels of the markers on screen and switches values on or off. Other
    // types do nothing.
    void setShowMarkFlag(unsigned char type, bool show);
    // Centres the markers on their points (infrared pixels of an irWidth x
    // irHeight frame scaled to the picture) and puts each value label below
    // its marker, kept inside the picture.
    void updateMaxMinPos(int &irWidth, int &irHeight, int &maxX, int &maxY, int &minX, int &minY);
    // Temperatures in Celsius, shown in unit with its symbol.
    void updateMaxMinValue(float maxTemp, float minTemp, float centreTemp, sw_temp_units unit);
    // Centres the target marker on the point and shows it with the distance
    // ("3.46 m") above it.
    void updateTargetPos(int &irWidth, int &irHeight, int &x, int &y, float &distance);
    // Hides all labels; the state and the values flag are kept.
    void setHide();

private:
    void placeValueLabel(QLabel *label, int pointX, int pointY, float sx, float sy);
    static void showPair(QLabel *marker, QLabel *value, bool show, bool withValue);

    QWidget *m_picture;
    MarkUiState m_state;
    bool m_showValues = false;
    QLabel *m_centre;
    QLabel *m_min;
    QLabel *m_max;
    QLabel *m_minValue;
    QLabel *m_maxValue;
    QLabel *m_centreValue;
    QLabel *m_target;
    QLabel *m_targetDistance;
};
