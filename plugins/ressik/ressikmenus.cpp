#include "ressikmenus.h"

#include <selectbutton.h>

#include <QHBoxLayout>
#include <QKeySequence>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// the top level of every menu but the host bar: see-through, rounded
const char FrameStyle[] = "background-color: rgba(0, 0, 0,0%);\n\n"
                          "                border-left: 3px;\n"
                          "                border-right: 3px;\n"
                          "                border-top: 3px;\n"
                          "                border-bottom: 3px;\n"
                          "                border-radius:6px 6px bold bold;";
// buttons that show their checked state with a framed background
const char CheckStyle[] = "QToolButton{\n\tborder:none;\n}\nQToolButton::checked{\n\tbackground: #F6F7FC;\n"
                          "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}";
const char HostButtonStyle[] = "QToolButton{\n\tborder: none;\n}\nQToolButton::pressed{\n\tbackground: #F6F7FC;\n"
                               "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}\n\n"
                               "QToolButton::menu-indicator {\n    image: none;\n}";
const char WhiteStyle[] = "background-color: rgb(255, 255, 255);";

QString menuResource(const char *name)
{
    return QStringLiteral(":/ressikres/") + QLatin1String(name);
}

QToolButton *iconButton(QWidget *parent, QLayout *layout, const char *name, const char *icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(menuResource(icon)));
    button->setIconSize(QSize(22, 22));
    layout->addWidget(button);
    return button;
}

// The inner panel of a menu: a white (or unstyled) widget under the top
// level's own layout.
QWidget *innerWidget(QWidget *menu, QBoxLayout *outer, const char *name, const char *style)
{
    outer->setSpacing(0);
    auto *panel = new QWidget(menu);
    panel->setObjectName(QLatin1String(name));
    panel->setStyleSheet(QLatin1String(style));
    outer->addWidget(panel);
    return panel;
}

struct ListEntry
{
    const char *name;
    const char *background;
};

// The drop-down lists of palettes and scale modes: checkable entries with
// a background picture at their left.
// Pictures as large as the entry (the scale modes' 64-pixel artwork) go in
// as 22-pixel icons instead, so that they never run under the text.
void buildSelectionList(QWidget *popup, QWidget *panel, std::initializer_list<ListEntry> entries,
                        const char *smallIconEntry, bool pictureAsIcon)
{
    auto *outer = new QHBoxLayout(popup);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 8, 0, 0);
    outer->addWidget(panel);
    auto *list = new QVBoxLayout(panel);
    list->setObjectName(QStringLiteral("verticalLayout"));
    list->setSpacing(4);
    list->setContentsMargins(4, 4, 4, 4);
    for (const ListEntry &entry : entries) {
        auto *button = new SelectButton(panel);
        button->setObjectName(QLatin1String(entry.name));
        button->setCheckable(true);
        button->setFixedHeight(40);
        const bool small = qstrcmp(entry.name, smallIconEntry) == 0;
        button->setIconSize(small || pictureAsIcon ? QSize(22, 22) : QSize(80, 80));
        const QString background =
            pictureAsIcon ? QString()
                          : QStringLiteral("background-image: url(%1);\nbackground-origin: content;\n"
                                           "background-position: left;\nbackground-repeat: no-repeat;\n")
                                .arg(menuResource(entry.background));
        if (pictureAsIcon)
            button->setIcon(QIcon(menuResource(entry.background)));
        button->setStyleSheet(QStringLiteral("QPushButton{\nfont-size: 12px;\ncolor:rgb(0,0,0);\npadding-left:20px;\n"
                                             "%1text-align: left;\n}\nQPushButton:hover{\n"
                                             "background-color:rgb(255, 107, 0);\nborder-radius:4px;\n}")
                                  .arg(background));
        list->addWidget(button);
    }
}

void setTexts(QWidget *menu, std::initializer_list<std::pair<const char *, QString>> texts)
{
    for (const auto &text : texts)
        if (auto *button = menu->findChild<QAbstractButton *>(QLatin1String(text.first)))
            button->setText(text.second);
}

void setToolTips(QWidget *menu, std::initializer_list<std::pair<const char *, QString>> tips)
{
    for (const auto &tip : tips)
        if (auto *button = menu->findChild<QAbstractButton *>(QLatin1String(tip.first)))
            button->setToolTip(tip.second);
}

} // namespace

// ---------------------------------------------------------------------------

MenuImage::MenuImage(QWidget *parent)
    : MenuSelectionBase(parent)
{
    setObjectName(QStringLiteral("MenuImage"));
    resize(190, 58);
    setStyleSheet(QLatin1String(FrameStyle));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget *panel = innerWidget(this, outer, "imageMenu", "background-color: rgb(255, 255, 255);\n");
    auto *row = new QHBoxLayout(panel);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    const int top = row->contentsMargins().top();
    row->setContentsMargins(6, top, 6, 9);
    for (const auto &entry : {std::make_pair("imageHot", "ic_hotimg.png"), std::make_pair("imageWhite", "ic_vimg.png"),
                              std::make_pair("imageFuse", "ic_fuseimg.png"), std::make_pair("imagePip", "ic_pip.png")}) {
        QToolButton *button = iconButton(panel, row, entry.first, entry.second);
        button->setFixedSize(40, 40);
        button->setStyleSheet(QLatin1String(CheckStyle));
        button->setCheckable(true);
    }
    initButtonGroup({{"imageHot", 0}, {"imageWhite", 1}, {"imageFuse", 2}, {"imagePip", 3}});
    retranslate();
}

void MenuImage::retranslate()
{
    setWindowTitle(QStringLiteral("Form"));
    setToolTips(this, {{"imageHot", tr("热成像")}, {"imageWhite", tr("可见光")}, {"imageFuse", tr("融合图")},
                       {"imagePip", tr("画中画")}});
}

// ---------------------------------------------------------------------------

MenuPalette::MenuPalette(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuPalette"));
    resize(220, 320);
    setFixedWidth(220);
    setStyleSheet(QLatin1String(FrameStyle));
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("paletteMenu"));
    buildSelectionList(this, panel,
                       {{"whitehot", "ic_whitehot_menu.png"}, {"redhot", "ic_redhot_menu.png"},
                        {"iron", "ic_iron_menu.png"}, {"blackhot", "ic_blackhot_menu.png"},
                        {"rain_bowhc", "ic_rainhc_menu.png"}, {"lava", "ic_lava_menu.png"},
                        {"rain_bow", "ic_rain_menu.png"}},
                       "rain_bowhc", false);
    if (auto *iron = findChild<QWidget *>(QStringLiteral("iron"))) {
        iron->setMinimumHeight(40);
        iron->setMaximumHeight(48);
    }
    initButtonGroup({{"whitehot", 0}, {"redhot", 1}, {"iron", 2}, {"blackhot", 3},
                     {"rain_bowhc", 4}, {"lava", 5}, {"rain_bow", 6}});
    setInnerPanel(panel);
    retranslate();
}

void MenuPalette::retranslate()
{
    setWindowTitle(QStringLiteral("Form"));
    setTexts(this, {{"whitehot", tr("白热")}, {"redhot", tr("红热")}, {"iron", tr("铁红")}, {"blackhot", tr("黑热")},
                    {"rain_bowhc", tr("高彩虹")}, {"lava", tr("熔岩")}, {"rain_bow", tr("彩虹")}});
}

// ---------------------------------------------------------------------------

MenuScale::MenuScale(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuScale"));
    resize(234, 276);
    setFixedWidth(234);
    setStyleSheet(QLatin1String(FrameStyle));
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("scaleMenu"));
    panel->setFixedHeight(268);
    panel->setMaximumWidth(1000);
    buildSelectionList(this, panel,
                       {{"scaleAGC", "ic_scaleagc.png"}, {"scaleAuto", "ic_scaleauto.png"},
                        {"scaleDown", "ic_scaledown.png"}, {"scaleUp", "ic_scaleup.png"},
                        {"scaleUpDown", "ic_scaleinterval.png"}, {"scaleLock", "ic_scalemanual.png"}},
                       "scaleLock", true);
    initButtonGroup({{"scaleAGC", 0}, {"scaleAuto", 1}, {"scaleDown", 2}, {"scaleUp", 3},
                     {"scaleUpDown", 4}, {"scaleLock", 5}});
    setInnerPanel(panel);
    retranslate();
}

void MenuScale::retranslate()
{
    setWindowTitle(QStringLiteral("Form"));
    setTexts(this, {{"scaleAGC", tr("自动等温")}, {"scaleAuto", tr("比例等温")}, {"scaleDown", tr("向下等温")},
                    {"scaleUp", tr("向上等温")}, {"scaleUpDown", tr("区间等温")}, {"scaleLock", tr("手动等温")}});
}

// ---------------------------------------------------------------------------

MenuAnalysis::MenuAnalysis(QWidget *parent)
    : MenuPaletteScaleBase(parent)
{
    setObjectName(QStringLiteral("MenuAnalysis"));
    resize(104, 58);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget *panel = innerWidget(this, outer, "otherMenuW", WhiteStyle);
    panel->setFixedHeight(58);
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *row = new QHBoxLayout(panel);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    QToolButton *paletteButton = iconButton(panel, row, "menupalette", "ic_color.png");
    QToolButton *scaleButton = iconButton(panel, row, "menuscale", "ic_scale.png");
    scaleButton->setAutoRaise(false);
    for (QToolButton *button : {paletteButton, scaleButton}) {
        button->setFixedSize(40, 40);
        button->setCursor(Qt::ArrowCursor);
        button->setStyleSheet(QLatin1String(HostButtonStyle));
    }
    auto *palette = new MenuPalette(this);
    auto *scale = new MenuScale(this);
    adoptPopups(palette, paletteButton, scale, scaleButton);
    connect(palette, &MenuPalette::colorSignal, this, &MenuAnalysis::colorSignal);
    connect(scale, &MenuScale::scaleSignal, this, &MenuAnalysis::scaleSignal);
    retranslate();
}

void MenuAnalysis::retranslate()
{
    setWindowTitle(QStringLiteral("Form"));
    paletteButton()->setToolTip(tr("色板切换"));
    scaleButton()->setToolTip(tr("色条工具"));
}

// ---------------------------------------------------------------------------

MenuCentre::MenuCentre(QWidget *parent)
    : MenuMarkBase(parent)
{
    setObjectName(QStringLiteral("MenuCentre"));
    resize(52, 190);
    setStyleSheet(QLatin1String(FrameStyle));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget *panel = innerWidget(this, outer, "markMenu", WhiteStyle);
    panel->setFixedWidth(52);
    auto *column = new QVBoxLayout(panel);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(6);
    column->setContentsMargins(6, 6, 6, 6);
    for (const auto &entry : {std::make_pair("centreTem", "ic_cent.png"), std::make_pair("maxTem", "ic_maxt.png"),
                              std::make_pair("minTem", "ic_mint.png"), std::make_pair("textTem", "ic_numt.png")}) {
        QToolButton *button = iconButton(panel, column, entry.first, entry.second);
        button->setMinimumSize(40, 40);
        button->setStyleSheet(QLatin1String(CheckStyle));
        button->setCheckable(true);
    }
    QMetaObject::connectSlotsByName(this);
    retranslate();
}

void MenuCentre::setCentreFlag(qint8 pos, qint8 max, qint8 min, qint8 text)
{
    setMarkFlags(pos == 1, max == 1, min == 1, text == 1);
}

void MenuCentre::setCenterSingleFlag(uchar num, bool flag)
{
    QAbstractButton *button = markButton(num);
    if (!button)
        return;
    // the flag changes, the button keeps what it shows
    const bool shown = button->isChecked();
    setMarkFocus(num, flag);
    button->setChecked(shown);
}

qint8 MenuCentre::GetCentreFlag(qint8 num) const
{
    if (num >= 0 && num <= 3)
        return markFlag(num) ? 1 : 0;
    return qint8((markFlag(CentreMark) ? 8 : 0) | (markFlag(MaxMark) ? 4 : 0) | (markFlag(MinMark) ? 2 : 0)
                 | (markFlag(ValueTextMark) ? 1 : 0));
}

void MenuCentre::mainMenuSetFocus(uint32_t markType, bool isChecked)
{
    if (markType <= 3)
        setMarkFocus(int(markType), isChecked);
}

void MenuCentre::retranslate()
{
    setWindowTitle(QStringLiteral("Form"));
    setToolTips(this, {{"centreTem", tr("中心点")}, {"maxTem", tr("高温点")}, {"minTem", tr("低温点")},
                       {"textTem", tr("温度值")}});
}

// ---------------------------------------------------------------------------

MenuTool::MenuTool(QWidget *parent)
    : MenuToolBase(parent)
{
    setObjectName(QStringLiteral("MenuTool"));
    resize(52, 277);
    setWindowOpacity(1.0);
    setStyleSheet(QLatin1String(FrameStyle));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget *panel = innerWidget(this, outer, "focusMenu", WhiteStyle);
    panel->setFixedWidth(52);
    auto *column = new QVBoxLayout(panel);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(5);
    column->setContentsMargins(6, 6, 6, 6);
    for (const auto &entry : {std::make_pair("point", "ic_pointtool.png"), std::make_pair("line", "ic_linetool.png"),
                              std::make_pair("rect", "ic_recttool.png"), std::make_pair("circle", "ic_circletool.png"),
                              std::make_pair("diff", "ic_difftool.png"), std::make_pair("del", "ic_deltool.png")}) {
        QToolButton *button = iconButton(panel, column, entry.first, entry.second);
        button->setFixedSize(40, 40);
        button->setStyleSheet(QStringLiteral("QToolButton{\n\tborder:none;\n}"));
    }
    QMetaObject::connectSlotsByName(this);
    retranslate();
}

void MenuTool::retranslate()
{
    setWindowTitle(QStringLiteral("Form"));
    setToolTips(this, {{"point", tr("点 (P)")}, {"line", tr("线 (L)")}, {"rect", tr("矩形")},
                       {"circle", tr("圆形 (C)")}, {"diff", tr("区域对比")}, {"del", tr("删除 (Delete)")}});
    // the keys are translatable texts, as the family's forms have them
    const std::pair<const char *, QString> keys[] = {
        {"point", tr("P")}, {"line", tr("L")}, {"circle", tr("C")}, {"del", tr("Del")}};
    for (const auto &key : keys)
        if (auto *button = findChild<QToolButton *>(QLatin1String(key.first)))
            button->setShortcut(QKeySequence(key.second, QKeySequence::NativeText));
}
