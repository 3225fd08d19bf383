#pragma once

#include "menumarkbase.h"

namespace Ui {
class RtMenuMark;
}

// Marker menu of the live page: centreTem 0, maxTem 1, minTem 2 and
// textTem 3 (the markers' value texts). A click inverts the menu's own flag
// for the entry and reports it; the page sends it to the camera and, when
// the camera refuses, puts the flag back with setCenterSingleFlag.
class RtMenuMark : public MenuMarkBase
{
    Q_OBJECT

public:
    explicit RtMenuMark(QWidget *parent = nullptr);
    ~RtMenuMark() override;

    // Stores one flag (0 centre, 1 maximum, 2 minimum, 3 value texts; other
    // indices change nothing); the entry keeps its check state.
    void setCenterSingleFlag(uchar num, bool flag);
    // Disables the value-text entry; its check state and flag stay.
    void disableTextTem();
    // Unchecks the four entries and disables them; the flags stay.
    void disableMenu();
    // Enables the entries again, the value-text entry included.
    void enableMenu();

signals:
    void markSignal(int markType, bool isShow);

protected:
    void emitMark(int markType, bool isShow) override;
    void retranslate() override;

private:
    Ui::RtMenuMark *ui;
};
