#include "obranomenus.h"

#include "selectbutton.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char TransparentStyle[] = "background-color: transparent;";
const char WhiteStyle[] = "background-color: rgb(255, 255, 255);";
const char CheckedStyle[] = "QToolButton{\n\tborder: none;\n}\nQToolButton::checked{\n\tbackground: #F6F7FC;\n"
                            "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}";
const char PressedStyle[] = "QToolButton{\n\tborder: none;\n}\nQToolButton::pressed{\n\tbackground: #F6F7FC;\n"
                            "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}\n"
                            "QToolButton::menu-indicator{\n\timage: none;\n}";

QString iconPath(const char *name)
{
    return QStringLiteral(":/obranores/") + QLatin1String(name);
}

QToolButton *iconButton(QWidget *parent, const char *name, const char *icon, const char *style)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(iconPath(icon)));
    button->setIconSize(QSize(22, 22));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setCursor(Qt::ArrowCursor);
    button->setStyleSheet(QLatin1String(style));
    return button;
}

// A pop-up's entry. A palette swatch is painted behind the text at the
// left; the scale modes' pictures are full-size icons and are shown as the
// entry's icon beside the text instead.
SelectButton *popupEntry(QWidget *parent, const char *name, const char *icon, bool swatch)
{
    auto *entry = new SelectButton(parent);
    entry->setObjectName(QLatin1String(name));
    entry->setCheckable(true);
    entry->setFixedHeight(40);
    const QString background = swatch ? QStringLiteral("\tpadding-left: 20px;\n\tbackground-image: url(%1);\n"
                                                       "\tbackground-repeat: no-repeat;\n"
                                                       "\tbackground-position: left;\n\tbackground-origin: content;\n")
                                            .arg(iconPath(icon))
                                      : QStringLiteral("\tpadding-left: 8px;\n");
    entry->setStyleSheet(QStringLiteral("QPushButton{\n\tfont-size: 12px;\n\tcolor: black;\n\ttext-align: left;\n") +
                         background +
                         QStringLiteral("\tborder: none;\n}\nQPushButton:hover{\n\tbackground-color: rgb(255, 107, 0);\n"
                                        "\tborder-radius: 4px;\n}"));
    if (!swatch) {
        entry->setIcon(QIcon(iconPath(icon)));
        entry->setIconSize(QSize(22, 22));
    }
    return entry;
}

// The outer layout and white inner panel every strip of this window has.
QWidget *makePanel(QWidget *menu, QBoxLayout *outer, const char *name, const char *style)
{
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(menu);
    panel->setObjectName(QLatin1String(name));
    panel->setStyleSheet(QLatin1String(style));
    outer->addWidget(panel);
    return panel;
}

template <typename T>
T *child(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

} // namespace

// ---------------------------------------------------------------------------

MenuImageObrano::MenuImageObrano(QWidget *parent)
    : MenuSelectionBase(parent)
{
    resize(190, 58);
    setStyleSheet(QLatin1String(TransparentStyle));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    QWidget *panel = makePanel(this, outer, "imageMenu", WhiteStyle);
    auto *row = new QHBoxLayout(panel);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(6, row->contentsMargins().top(), 6, 9);
    const char *const entries[][2] = {{"imageHot", "ic_hotimg.png"},
                                      {"imageWhite", "ic_vimg.png"},
                                      {"imageFuse", "ic_fuseimg.png"},
                                      {"imagePip", "ic_pip.png"}};
    for (const auto &entry : entries) {
        QToolButton *button = iconButton(panel, entry[0], entry[1], CheckedStyle);
        button->setCheckable(true);
        button->setFixedSize(40, 40);
        row->addWidget(button);
    }
    initButtonGroup({{"imageHot", 1}, {"imageWhite", 0}, {"imageFuse", 2}, {"imagePip", 3}});
    retranslate();
}

void MenuImageObrano::emitChoice(int id)
{
    emit imageSignal(uchar(id));
}

void MenuImageObrano::retranslate()
{
    child<QToolButton>(this, "imageHot")->setToolTip(tr("热成像"));
    child<QToolButton>(this, "imageWhite")->setToolTip(tr("可见光"));
    child<QToolButton>(this, "imageFuse")->setToolTip(tr("融合图"));
    child<QToolButton>(this, "imagePip")->setToolTip(tr("画中画"));
}

// ---------------------------------------------------------------------------

MenuPaletteObrano::MenuPaletteObrano(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuPaletteObrano"));
    setFixedWidth(220);
    resize(220, 320);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    QWidget *panel = makePanel(this, outer, "paletteMenu", "");
    outer->setContentsMargins(0, 8, 0, 0);   // room for the bubble's point
    auto *column = new QVBoxLayout(panel);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(4);
    column->setContentsMargins(4, 4, 4, 4);
    const char *const entries[][2] = {{"whitehot", "ic_whitehot_menu.png"}, {"redhot", "ic_redhot_menu.png"},
                                      {"iron", "ic_iron_menu.png"},         {"blackhot", "ic_blackhot_menu.png"},
                                      {"rain_bowhc", "ic_rainhc_menu.png"}, {"lava", "ic_lava_menu.png"},
                                      {"rain_bow", "ic_rain_menu.png"}};
    for (const auto &entry : entries)
        column->addWidget(popupEntry(panel, entry[0], entry[1], true));
    child<SelectButton>(this, "iron")->setMaximumHeight(48);
    initButtonGroup({{"whitehot", 0}, {"redhot", 1}, {"iron", 2}, {"blackhot", 3},
                     {"rain_bowhc", 4}, {"lava", 5}, {"rain_bow", 6}});
    setInnerPanel(panel);
    retranslate();
}

void MenuPaletteObrano::emitChoice(int id)
{
    emit colorSignal(uchar(id));
}

void MenuPaletteObrano::retranslate()
{
    child<SelectButton>(this, "whitehot")->setText(tr("白热"));
    child<SelectButton>(this, "redhot")->setText(tr("红热"));
    child<SelectButton>(this, "iron")->setText(tr("铁红"));
    child<SelectButton>(this, "blackhot")->setText(tr("黑热"));
    child<SelectButton>(this, "rain_bowhc")->setText(tr("高彩虹"));
    child<SelectButton>(this, "lava")->setText(tr("熔岩"));
    child<SelectButton>(this, "rain_bow")->setText(tr("彩虹"));
}

// ---------------------------------------------------------------------------

MenuScaleObrano::MenuScaleObrano(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuScaleObrano"));
    setFixedWidth(234);
    resize(234, 232);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    QWidget *panel = makePanel(this, outer, "scaleMenu", "");
    outer->setContentsMargins(0, 8, 0, 0);
    panel->setFixedHeight(224);
    panel->setMaximumWidth(10000);
    auto *column = new QVBoxLayout(panel);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(4);
    column->setContentsMargins(4, 4, 4, 4);
    struct Entry
    {
        const char *name;
        const char *icon;
        const char *text;
    };
    const Entry entries[] = {{"scaleAGC", "ic_scaleagc.png", QT_TR_NOOP("自动等温")},
                             {"scaleDown", "ic_scaledown.png", QT_TR_NOOP("向下等温")},
                             {"scaleUp", "ic_scaleup.png", QT_TR_NOOP("向上等温")},
                             {"scaleUpDown", "ic_scaleinterval.png", QT_TR_NOOP("区间等温")},
                             {"scaleLock", "ic_scalemanual.png", QT_TR_NOOP("手动等温")}};
    for (const Entry &entry : entries) {
        SelectButton *button = popupEntry(panel, entry.name, entry.icon, false);
        button->setText(tr(entry.text));
        column->addWidget(button);
    }
    initButtonGroup({{"scaleAGC", 1}, {"scaleDown", 2}, {"scaleUp", 3}, {"scaleUpDown", 4}, {"scaleLock", 5}});
    setInnerPanel(panel);
}

void MenuScaleObrano::emitChoice(int id)
{
    emit scaleSignal(uchar(id));
}

// ---------------------------------------------------------------------------

MenuAnalysisObrano::MenuAnalysisObrano(QWidget *parent)
    : MenuPaletteScaleBase(parent)
{
    resize(122, 58);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    QWidget *panel = makePanel(this, outer, "otherMenuW", WhiteStyle);
    panel->setFixedHeight(58);
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *row = new QHBoxLayout(panel);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    QToolButton *paletteButton = iconButton(panel, "menupalette", "ic_color.png", PressedStyle);
    QToolButton *scaleButton = iconButton(panel, "menuscale", "ic_scale.png", PressedStyle);
    for (QToolButton *button : {paletteButton, scaleButton}) {
        button->setFixedSize(40, 40);
        row->addWidget(button);
    }
    auto *palette = new MenuPaletteObrano(this);
    auto *scale = new MenuScaleObrano(this);
    adoptPopups(palette, paletteButton, scale, scaleButton);
    connect(palette, &MenuPaletteObrano::colorSignal, this, &MenuAnalysisObrano::colorSignal);
    connect(scale, &MenuScaleObrano::scaleSignal, this, &MenuAnalysisObrano::scaleSignal);
    retranslate();
}

void MenuAnalysisObrano::retranslate()
{
    paletteButton()->setToolTip(tr("色板切换"));
    scaleButton()->setToolTip(tr("色条工具"));
}

// ---------------------------------------------------------------------------

MenuMarkObrano::MenuMarkObrano(QWidget *parent)
    : MenuMarkBase(parent)
{
    resize(52, 144);
    setStyleSheet(QLatin1String(TransparentStyle));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    QWidget *panel = makePanel(this, outer, "markMenu", WhiteStyle);
    panel->setFixedWidth(52);
    auto *column = new QVBoxLayout(panel);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(6);
    column->setContentsMargins(6, 6, 6, 6);
    const char *const entries[][2] = {{"centreTem", "ic_cent.png"}, {"maxTem", "ic_maxt.png"},
                                      {"minTem", "ic_mint.png"}};
    for (const auto &entry : entries) {
        QToolButton *button = iconButton(panel, entry[0], entry[1], CheckedStyle);
        button->setCheckable(true);
        button->setMinimumSize(40, 40);
        column->addWidget(button);
    }
    // by hand: the base's value-text slot has no entry here
    connect(child<QToolButton>(this, "centreTem"), &QToolButton::clicked, this, &MenuMarkObrano::on_centreTem_clicked);
    connect(child<QToolButton>(this, "maxTem"), &QToolButton::clicked, this, &MenuMarkObrano::on_maxTem_clicked);
    connect(child<QToolButton>(this, "minTem"), &QToolButton::clicked, this, &MenuMarkObrano::on_minTem_clicked);
    retranslate();
}

void MenuMarkObrano::setMarkFlags(bool centerFlag, bool maxFlag, bool minFlag)
{
    MenuMarkBase::setMarkFlags(centerFlag, maxFlag, minFlag, markFlag(ValueTextMark));
}

void MenuMarkObrano::mainMenuSetFocus(uint32_t markType, bool isChecked)
{
    if (markType <= 2)
        setMarkFocus(int(markType), isChecked);
}

void MenuMarkObrano::emitMark(int markType, bool isShow)
{
    emit markSignal(uchar(markType), isShow);
}

void MenuMarkObrano::retranslate()
{
    child<QToolButton>(this, "centreTem")->setToolTip(tr("中心点"));
    child<QToolButton>(this, "maxTem")->setToolTip(tr("高温点"));
    child<QToolButton>(this, "minTem")->setToolTip(tr("低温点"));
}

// ---------------------------------------------------------------------------

MenuToolObrano::MenuToolObrano(QWidget *parent)
    : MenuToolBase(parent)
{
    resize(52, 282);
    setStyleSheet(QLatin1String(TransparentStyle));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    QWidget *panel = makePanel(this, outer, "focusMenu", WhiteStyle);
    panel->setFixedWidth(52);
    auto *column = new QVBoxLayout(panel);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setContentsMargins(6, 6, 6, 6);
    const char *const entries[][2] = {{"point", "ic_pointtool.png"}, {"line", "ic_linetool.png"},
                                      {"rect", "ic_recttool.png"},   {"circle", "ic_circletool.png"},
                                      {"diff", "ic_difftool.png"},   {"del", "ic_deltool.png"}};
    for (const auto &entry : entries) {
        QToolButton *button = iconButton(panel, entry[0], entry[1], "QToolButton{\n\tborder: none;\n}");
        button->setFixedSize(40, 40);
        column->addWidget(button);
    }
    QMetaObject::connectSlotsByName(this);
    retranslate();
}

void MenuToolObrano::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}

void MenuToolObrano::retranslate()
{
    struct Texts
    {
        const char *name;
        QString tip;
        QString key;
    };
    const Texts texts[] = {{"point", tr("点 (P)"), tr("P")},
                           {"line", tr("线 (L)"), tr("L")},
                           {"rect", tr("矩形 (R)"), tr("R")},
                           {"circle", tr("圆形 (C)"), tr("C")},
                           {"diff", tr("区域对比"), QString()},
                           {"del", tr("删除 (Delete)"), tr("Del")}};
    for (const Texts &t : texts) {
        QToolButton *button = child<QToolButton>(this, t.name);
        button->setToolTip(t.tip);
        button->setShortcut(QKeySequence(t.key));
    }
}
