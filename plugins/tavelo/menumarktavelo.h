#pragma once

#include "imageanalysistavelo_global.h"
#include "menumarkbase.h"

#include <cstdint>

// Marker menu of the Tavelo window: centreTem 0, maxTem 1, minTem 2 and
// textTem 3 (the value texts of the markers).
class IMAGEANALYSISTAVELO_EXPORT MenuMarkTavelo : public MenuMarkBase
{
    Q_OBJECT

public:
    explicit MenuMarkTavelo(QWidget *parent = nullptr);

signals:
    void markSignal(int markType, bool isShow);

public slots:
    // Shows the state of one marker (0 to 3; other types do nothing).
    void mainMenuSetFocus(uint32_t markType, bool isChecked);

protected:
    void emitMark(int markType, bool isShow) override;
};
