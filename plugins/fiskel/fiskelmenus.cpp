#include "fiskelmenus.h"

#include "menuforms.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QToolButton>

namespace {

const QString Folder = QStringLiteral(":/fiskelres");

void setToolTips(const QList<QToolButton *> &buttons, const QStringList &tips)
{
    for (int i = 0; i < buttons.size() && i < tips.size(); ++i) {
        buttons.at(i)->setToolTip(tips.at(i));
        buttons.at(i)->setText(QString());
    }
}

void setTexts(const QList<QAbstractButton *> &buttons, const QStringList &texts)
{
    for (int i = 0; i < buttons.size() && i < texts.size(); ++i)
        buttons.at(i)->setText(texts.at(i));
}

} // namespace

// ---------------------------------------------------------------------------

MenuImageFiskel::MenuImageFiskel(QWidget *parent)
    : MenuSelectionBase(parent)
{
    setObjectName(QStringLiteral("MenuImageFiskel"));
    m_buttons = MenuForms::buildImageBar(this, Folder,
                                         {{"imageHot", "ic_hotimg.png"},
                                          {"imageWhite", "ic_vimg.png"},
                                          {"imageFuse", "ic_fuseimg.png"},
                                          {"imagePip", "ic_pip.png"}});
    initButtonGroup({{"imageHot", 0}, {"imageWhite", 1}, {"imageFuse", 2}, {"imagePip", 3}});
    retranslate();
}

void MenuImageFiskel::emitChoice(int id)
{
    emit imageSignal(id);
}

void MenuImageFiskel::retranslate()
{
    setWindowTitle(tr("Form"));
    setToolTips(m_buttons, {tr("热成像"), tr("可见光"), tr("融合图"), tr("画中画")});
}

// ---------------------------------------------------------------------------

MenuPaletteFiskel::MenuPaletteFiskel(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuPaletteFiskel"));
    m_buttons = MenuForms::buildPopup(this, Folder, "paletteMenu", 320, 0,
                                      {{"whitehot", "ic_whitehot_menu.png"},
                                       {"redhot", "ic_redhot_menu.png"},
                                       {"iron", "ic_iron_menu.png"},
                                       {"blackhot", "ic_blackhot_menu.png"},
                                       {"rain_bowhc", "ic_rainhc_menu.png"},
                                       {"lava", "ic_lava_menu.png"},
                                       {"rain_bow", "ic_rain_menu.png"}});
    setInnerPanel(findChild<QWidget *>(QStringLiteral("paletteMenu")));
    // the iron entry may grow a little when its text is long
    m_buttons.at(2)->setMaximumHeight(48);
    initButtonGroup({{"whitehot", 0}, {"redhot", 1}, {"iron", 2}, {"blackhot", 3},
                     {"rain_bowhc", 4}, {"lava", 5}, {"rain_bow", 6}});
    retranslate();
}

void MenuPaletteFiskel::emitChoice(int id)
{
    emit colorSignal(uchar(id & 0xFF));
}

void MenuPaletteFiskel::retranslate()
{
    setWindowTitle(tr("Form"));
    setTexts(m_buttons, {tr("白热"), tr("红热"), tr("铁红"), tr("黑热"), tr("高彩虹"), tr("熔岩"), tr("彩虹")});
}

// ---------------------------------------------------------------------------

MenuScaleFiskel::MenuScaleFiskel(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuScaleFiskel"));
    m_buttons = MenuForms::buildPopup(this, Folder, "scaleMenu", 232, 224,
                                      {{"scaleAuto", "ic_scaleauto.png"},
                                       {"scaleDown", "ic_scaledown.png"},
                                       {"scaleUp", "ic_scaleup.png"},
                                       {"scaleUpDown", "ic_scaleinterval.png"},
                                       {"scaleLock", "ic_scalemanual.png"}});
    setInnerPanel(findChild<QWidget *>(QStringLiteral("scaleMenu")));
    initButtonGroup({{"scaleAuto", 1}, {"scaleDown", 2}, {"scaleUp", 3}, {"scaleUpDown", 4}, {"scaleLock", 5}});
    retranslate();
}

void MenuScaleFiskel::emitChoice(int id)
{
    emit scaleSignal(uchar(id & 0xFF));
}

void MenuScaleFiskel::retranslate()
{
    setWindowTitle(tr("Form"));
    setTexts(m_buttons, {tr("比例等温"), tr("向下等温"), tr("向上等温"), tr("区间等温"), tr("手动等温")});
}

// ---------------------------------------------------------------------------

MenuAnalysisFiskel::MenuAnalysisFiskel(QWidget *parent)
    : MenuPaletteScaleBase(parent)
{
    setObjectName(QStringLiteral("MenuAnalysisFiskel"));
    const QList<QToolButton *> buttons =
        MenuForms::buildHost(this, Folder, 104, {{"menupalette", "ic_color.png"}, {"menuscale", "ic_scale.png"}});
    m_palette = new MenuPaletteFiskel(this);
    m_scale = new MenuScaleFiskel(this);
    adoptPopups(m_palette, buttons.at(0), m_scale, buttons.at(1));
    connect(m_palette, &MenuPaletteFiskel::colorSignal, this, [this](uchar index) { emit colorSignal(int(index)); });
    connect(m_scale, &MenuScaleFiskel::scaleSignal, this, [this](uchar index) { emit scaleSignal(int(index)); });
    retranslate();
    // the colour-scale mode is not offered in this window; its drop-down
    // still follows the window's focus calls
    scaleButton()->hide();
}

void MenuAnalysisFiskel::retranslate()
{
    setWindowTitle(tr("Form"));
    setToolTips({paletteButton(), scaleButton()}, {tr("色板切换"), tr("色条工具")});
}

// ---------------------------------------------------------------------------

MenuCentreFiskel::MenuCentreFiskel(QWidget *parent)
    : MenuMarkBase(parent)
{
    setObjectName(QStringLiteral("MenuCentreFiskel"));
    m_buttons = MenuForms::buildMarkStrip(this, Folder,
                                          {{"centreTem", "ic_cent.png"},
                                           {"maxTem", "ic_maxt.png"},
                                           {"minTem", "ic_mint.png"},
                                           {"textTem", "ic_numt.png"}});
    QMetaObject::connectSlotsByName(this);
    retranslate();
}

void MenuCentreFiskel::setCentreFlag(bool pos, bool max, bool min, bool text)
{
    setMarkFlags(pos, max, min, text);
}

void MenuCentreFiskel::mainMenuSetFocus(uint32_t markType, bool isChecked)
{
    if (markType <= 3)
        setMarkFocus(int(markType), isChecked);
}

void MenuCentreFiskel::setCenterSingleFlag(uchar markType, bool flag)
{
    if (markType > 3)
        return;
    QAbstractButton *button = markButton(markType);
    const bool checked = button && button->isChecked();
    setMarkFocus(markType, flag);
    if (button)
        button->setChecked(checked);
}

void MenuCentreFiskel::emitMark(int markType, bool isShow)
{
    emit markSignal(markType, isShow);
}

void MenuCentreFiskel::retranslate()
{
    setWindowTitle(tr("Form"));
    setToolTips(m_buttons, {tr("中心点"), tr("高温点"), tr("低温点"), tr("温度值")});
}

// ---------------------------------------------------------------------------

MenuToolFiskel::MenuToolFiskel(QWidget *parent)
    : MenuToolBase(parent)
{
    setObjectName(QStringLiteral("MenuToolFiskel"));
    m_buttons = MenuForms::buildToolStrip(this, Folder, 136,
                                          {{"point", "ic_pointtool.png"},
                                           {"rect", "ic_recttool.png"},
                                           {"del", "ic_deltool.png"}});
    connect(m_buttons.at(0), &QToolButton::clicked, this, &MenuToolBase::on_point_clicked);
    connect(m_buttons.at(1), &QToolButton::clicked, this, &MenuToolBase::on_rect_clicked);
    connect(m_buttons.at(2), &QToolButton::clicked, this, &MenuToolBase::on_del_clicked);
    retranslate();
}

void MenuToolFiskel::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}

void MenuToolFiskel::retranslate()
{
    setWindowTitle(tr("Form"));
    setToolTips(m_buttons, {tr("点"), tr("矩形"), tr("删除")});
    m_buttons.at(2)->setShortcut(QKeySequence(tr("Del")));
}
