#include "menuforms.h"

#include "selectbutton.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char *const CheckedButtonStyle = "QToolButton{\n\tborder:none;\n}\n"
                                       "QToolButton:checked{\n\tbackground: #F6F7FC;\n"
                                       "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}";
const char *const PressedButtonStyle = "QToolButton{\n\tborder: none;\n}\n"
                                       "QToolButton:pressed{\n\tbackground: #F6F7FC;\n"
                                       "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}\n"
                                       "QToolButton::menu-indicator{\n\timage: none;\n}";
const char *const WhiteStyle = "background-color: rgb(255, 255, 255);";

QString iconPath(const QString &folder, const char *file)
{
    return folder + QLatin1Char('/') + QLatin1String(file);
}

QWidget *innerWidget(QWidget *menu, const char *name, bool white)
{
    auto *inner = new QWidget(menu);
    inner->setObjectName(QLatin1String(name));
    if (white)
        inner->setStyleSheet(QLatin1String(WhiteStyle));
    return inner;
}

QToolButton *toolButton(QWidget *parent, const QString &folder, const MenuForms::Entry &entry, const char *style)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(entry.objectName));
    button->setCursor(Qt::ArrowCursor);
    button->setIcon(QIcon(iconPath(folder, entry.iconFile)));
    button->setIconSize(QSize(22, 22));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setStyleSheet(QLatin1String(style));
    return button;
}

QVBoxLayout *outerColumn(QWidget *menu, const char *name)
{
    auto *layout = new QVBoxLayout(menu);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

QString MenuForms::transparentStyle()
{
    return QStringLiteral("background-color: rgba(0,0,0,0%);");
}

QList<QToolButton *> MenuForms::buildImageBar(QWidget *menu, const QString &folder,
                                              std::initializer_list<Entry> entries)
{
    menu->resize(190, 58);
    menu->setStyleSheet(transparentStyle());
    QVBoxLayout *outer = outerColumn(menu, "verticalLayout");
    QWidget *inner = innerWidget(menu, "imageMenu", true);
    outer->addWidget(inner);
    auto *row = new QHBoxLayout(inner);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(6, menu->style()->pixelMetric(QStyle::PM_LayoutTopMargin), 6, 9);
    QList<QToolButton *> buttons;
    for (const Entry &entry : entries) {
        QToolButton *button = toolButton(inner, folder, entry, CheckedButtonStyle);
        button->setFixedSize(40, 40);
        button->setCheckable(true);
        row->addWidget(button);
        buttons << button;
    }
    return buttons;
}

QList<QToolButton *> MenuForms::buildMarkStrip(QWidget *menu, const QString &folder,
                                               std::initializer_list<Entry> entries)
{
    menu->resize(52, 190);
    menu->setStyleSheet(transparentStyle());
    QVBoxLayout *outer = outerColumn(menu, "verticalLayout_2");
    QWidget *inner = innerWidget(menu, "markMenu", true);
    inner->setFixedWidth(52);
    outer->addWidget(inner);
    auto *column = new QVBoxLayout(inner);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(6);
    column->setContentsMargins(6, 6, 6, 6);
    QList<QToolButton *> buttons;
    for (const Entry &entry : entries) {
        QToolButton *button = toolButton(inner, folder, entry, CheckedButtonStyle);
        button->setMinimumSize(40, 40);
        button->setCheckable(true);
        column->addWidget(button);
        buttons << button;
    }
    return buttons;
}

QList<QToolButton *> MenuForms::buildToolStrip(QWidget *menu, const QString &folder, int height,
                                               std::initializer_list<Entry> entries)
{
    menu->resize(52, height);
    menu->setStyleSheet(transparentStyle());
    auto *outer = new QHBoxLayout(menu);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget *inner = innerWidget(menu, "focusMenu", true);
    inner->setFixedWidth(52);
    outer->addWidget(inner);
    auto *column = new QVBoxLayout(inner);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(4);
    column->setContentsMargins(6, 4, 6, 4);
    QList<QToolButton *> buttons;
    for (const Entry &entry : entries) {
        QToolButton *button = toolButton(inner, folder, entry, "QToolButton{\n\tborder: none;\n}");
        button->setFixedSize(40, 40);
        column->addWidget(button);
        buttons << button;
    }
    return buttons;
}

QList<QAbstractButton *> MenuForms::buildPopup(QWidget *menu, const QString &folder, const char *innerName,
                                               int height, int innerHeight, std::initializer_list<Entry> entries)
{
    menu->setFixedWidth(220);
    menu->resize(220, height);
    menu->setStyleSheet(transparentStyle());
    auto *outer = new QHBoxLayout(menu);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    // the bubble's point is painted in the top margin
    outer->setContentsMargins(0, 8, 0, 0);
    QWidget *inner = innerWidget(menu, innerName, false);
    if (innerHeight > 0)
        inner->setFixedHeight(innerHeight);
    inner->setMaximumWidth(1000);
    outer->addWidget(inner);
    auto *column = new QVBoxLayout(inner);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(4);
    column->setContentsMargins(4, 4, 4, 4);
    QList<QAbstractButton *> buttons;
    for (const Entry &entry : entries) {
        auto *button = new SelectButton(inner);
        button->setObjectName(QLatin1String(entry.objectName));
        button->setCheckable(true);
        button->setFixedHeight(40);
        button->setStyleSheet(QStringLiteral("QPushButton{\n\tfont-size:12px;\n\tcolor: rgb(0, 0, 0);\n"
                                             "\tpadding-left:20px;\n\tbackground-image: url(%1);\n"
                                             "\tbackground-repeat: no-repeat;\n\tbackground-position: left;\n"
                                             "\tbackground-origin: content;\n\ttext-align: left;\n}\n"
                                             "QPushButton:hover{\n\tbackground-color: rgb(255, 107, 0);\n"
                                             "\tborder-radius: 4px;\n}")
                                  .arg(iconPath(folder, entry.iconFile)));
        column->addWidget(button);
        buttons << button;
    }
    return buttons;
}

QList<QToolButton *> MenuForms::buildHost(QWidget *menu, const QString &folder, int width,
                                          std::initializer_list<Entry> entries)
{
    menu->resize(width, 58);
    QVBoxLayout *outer = outerColumn(menu, "verticalLayout");
    QWidget *inner = innerWidget(menu, "otherMenuW", true);
    inner->setFixedHeight(58);
    inner->setContextMenuPolicy(Qt::CustomContextMenu);
    outer->addWidget(inner);
    auto *row = new QHBoxLayout(inner);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    QList<QToolButton *> buttons;
    for (const Entry &entry : entries) {
        QToolButton *button = toolButton(inner, folder, entry, PressedButtonStyle);
        button->setFixedSize(40, 40);
        row->addWidget(button);
        buttons << button;
    }
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->setStretch(row->count() - 1, 1);
    return buttons;
}
