#include "fiskelmenus.h"

#include <QToolButton>

namespace {

const QString Folder = QStringLiteral(":/fiskelres");

} // namespace

// ---------------------------------------------------------------------------

MenuScaleFiskel::MenuScaleFiskel(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuScaleFiskel"));
    MenuForms::Form form = MenuForms::makeForm(MenuForms::Kind::DropDown, "MenuScaleFiskel", Folder, QSize(220, 232));
    form.innerName = "scaleMenu";
    form.innerHeight = 224;
    form.swatches = true;
    form.entries = {{"scaleAuto", "ic_scaleauto.png", QT_TRANSLATE_NOOP("MenuScaleFiskel", "比例等温"), 1},
                    {"scaleDown", "ic_scaledown.png", QT_TRANSLATE_NOOP("MenuScaleFiskel", "向下等温"), 2},
                    {"scaleUp", "ic_scaleup.png", QT_TRANSLATE_NOOP("MenuScaleFiskel", "向上等温"), 3},
                    {"scaleUpDown", "ic_scaleinterval.png", QT_TRANSLATE_NOOP("MenuScaleFiskel", "区间等温"), 4},
                    {"scaleLock", "ic_scalemanual.png", QT_TRANSLATE_NOOP("MenuScaleFiskel", "手动等温"), 5}};
    buildDropDown(form);
}

void MenuScaleFiskel::emitChoice(int id)
{
    emit scaleSignal(uchar(id & 0xFF));
}

// ---------------------------------------------------------------------------

MenuAnalysisFiskel::MenuAnalysisFiskel(QWidget *parent)
    : MenuPaletteScaleBase(parent)
{
    setObjectName(QStringLiteral("MenuAnalysisFiskel"));
    m_palette = new MenuPaletteFiskel(this);
    m_scale = new MenuScaleFiskel(this);
    buildForm(MenuForms::paletteScaleBar(104), m_palette, m_scale);
    connect(m_palette, &MenuPaletteFiskel::colorSignal, this, [this](uchar index) { emit colorSignal(int(index)); });
    connect(m_scale, &MenuScaleFiskel::scaleSignal, this, [this](uchar index) { emit scaleSignal(int(index)); });
    // the colour-scale mode is not offered in this window; its drop-down
    // still follows the window's focus calls
    scaleButton()->hide();
}

// ---------------------------------------------------------------------------

MenuToolFiskel::MenuToolFiskel(QWidget *parent)
    : MenuToolBase(parent)
{
    setObjectName(QStringLiteral("MenuToolFiskel"));
    MenuForms::Form form = MenuForms::makeForm(MenuForms::Kind::ToolStrip, "MenuToolFiskel", Folder, QSize(52, 136));
    form.spacing = 4;
    form.margin = 4;
    form.entries = {{"point", "ic_pointtool.png", QT_TRANSLATE_NOOP("MenuToolFiskel", "点"), PointTool},
                    {"rect", "ic_recttool.png", QT_TRANSLATE_NOOP("MenuToolFiskel", "矩形"), RectTool},
                    {"del", "ic_deltool.png", QT_TRANSLATE_NOOP("MenuToolFiskel", "删除"), DeleteTool,
                     QT_TRANSLATE_NOOP("MenuToolFiskel", "Del")}};
    buildForm(form);
}

void MenuToolFiskel::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}
