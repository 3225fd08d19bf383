/*
 * Creates the two pop-ups as its children, hands them to the base and relays their signals as its
 * own. Both must exist before adoptPopups and the connections use them.
 */
#include "menuanalysislorvan.h"

#include "menupalettelorvan.h"
#include "menuscalelorvan.h"

MenuAnalysisLorvan::MenuAnalysisLorvan(QWidget *parent)
    : MenuPaletteScaleHost(parent)
{
    setObjectName(QStringLiteral("MenuAnalysisLorvan"));
    m_palette = new MenuPaletteLorvan(this);
    m_scale = new MenuScaleLorvan(this);
    adoptPopups(m_palette, m_scale);
    // the pop-ups' 8-bit choices go on as int
    connect(m_palette, &MenuPaletteLorvan::colorSignal, this, [this](uchar index) { emit colorSignal(int(index)); });
    connect(m_scale, &MenuScaleLorvan::scaleSignal, this, [this](uchar index) { emit scaleSignal(int(index)); });
}
