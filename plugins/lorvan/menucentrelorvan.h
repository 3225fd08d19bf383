#pragma once

#include "imageanalysislorvan_global.h"
#include "menumarkbase.h"

#include <cstdint>

// Marker menu of the Lorvan window: centreTem 0, maxTem 1, minTem 2 and
// textTem 3 (the value texts of the markers).
class IMAGEANALYSISLORVAN_EXPORT MenuCentreLorvan : public MenuMarkBase
{
    Q_OBJECT

public:
    explicit MenuCentreLorvan(QWidget *parent = nullptr);

signals:
    void markSignal(int markType, bool isShow);

public slots:
    // Shows the state of one marker (0 to 3; other types do nothing).
    void mainMenuSetFocus(uint32_t markType, bool isChecked);
    // Stores and shows all four flags (centre, maximum, minimum, value texts).
    void setCentreFlag(bool pos, bool max, bool min, bool text);
    // Stores the flag of type 0 to 3 without touching the entries.
    void setCenterSingleFlag(uchar markType, bool flag);

protected:
    void emitMark(int markType, bool isShow) override;
};
