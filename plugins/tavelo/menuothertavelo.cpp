#include "menuothertavelo.h"

#include "menupalettetavelo.h"
#include "menuscaletavelo.h"

MenuOtherTavelo::MenuOtherTavelo(QWidget *parent)
    : MenuPaletteScaleHost(parent)
{
    setObjectName(QStringLiteral("MenuOtherTavelo"));
    m_palette = new MenuPaletteTavelo(this);
    m_scale = new MenuScaleTavelo(this);
    adoptPopups(m_palette, m_scale);
    connect(m_palette, &MenuPaletteTavelo::colorSignal, this, &MenuOtherTavelo::colorSignal);
    connect(m_scale, &MenuScaleTavelo::scaleSignal, this, &MenuOtherTavelo::scaleSignal);
}
