/*
 * Turns a Form, which is plain data, into widgets. build() picks a layout by kind, creates one
 * button per entry and applies the menu's size last; translate() then finds those buttons by
 * object name and sets their texts and keys. So build() has to run first, and the object names
 * within a form have to be distinct. The returned list keeps the order of form.entries, which lets
 * a caller match button i with entry i.
 */
#include "menuforms.h"

#include "selectbutton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char *const CheckedButtonStyle = "QToolButton{\n\tborder:none;\n}\n"
                                       "QToolButton:checked{\n\tbackground: #F6F7FC;\n"
                                       "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}";
// The last rule hides the arrow that Qt draws on a tool button once it has a menu.
const char *const PressedButtonStyle = "QToolButton{\n\tborder: none;\n}\n"
                                       "QToolButton:pressed{\n\tbackground: #F6F7FC;\n"
                                       "\tborder: 1px solid #E2E2E2;\n\tborder-radius: 8px;\n}\n"
                                       "QToolButton::menu-indicator{\n\timage: none;\n}";
const char *const PlainButtonStyle = "QToolButton{\n\tborder: none;\n}";
const char *const WhiteStyle = "background-color: rgb(255, 255, 255);";

// The folder carries no trailing slash: folder "a/b" and file "c.png" give "a/b/c.png".
QString iconPath(const MenuForms::Form &form, const char *file)
{
    return form.folder + QLatin1Char('/') + QLatin1String(file);
}

// In the strips and the image bar a white panel needs its own style, because the menu's
// transparent background has no selector and so cascades to its children.
QWidget *innerWidget(QWidget *menu, const char *name, bool white)
{
    auto *inner = new QWidget(menu);
    inner->setObjectName(QLatin1String(name));
    if (white)
        inner->setStyleSheet(QLatin1String(WhiteStyle));
    return inner;
}

// The entry's text is left to translate(), so that a language change can set it again without
// rebuilding the button.
QToolButton *toolButton(QWidget *parent, const MenuForms::Form &form, const MenuForms::Entry &entry,
                        const char *style)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(entry.objectName));
    button->setCursor(Qt::ArrowCursor);
    button->setIcon(QIcon(iconPath(form, entry.iconFile)));
    button->setIconSize(QSize(22, 22));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setStyleSheet(QLatin1String(style));
    return button;
}

QVBoxLayout *outerColumn(QWidget *menu)
{
    auto *layout = new QVBoxLayout(menu);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QList<QAbstractButton *> buildImageBar(QWidget *menu, const MenuForms::Form &form)
{
    menu->setStyleSheet(MenuForms::transparentStyle());
    QWidget *inner = innerWidget(menu, "imageMenu", true);
    outerColumn(menu)->addWidget(inner);
    auto *row = new QHBoxLayout(inner);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    // The top margin follows the widget style in use; the other three are fixed.
    row->setContentsMargins(6, menu->style()->pixelMetric(QStyle::PM_LayoutTopMargin), 6, 9);
    QList<QAbstractButton *> buttons;
    for (const MenuForms::Entry &entry : form.entries) {
        QToolButton *button = toolButton(inner, form, entry, CheckedButtonStyle);
        button->setFixedSize(40, 40);
        button->setCheckable(true);
        row->addWidget(button);
        buttons << button;
    }
    return buttons;
}

// The mark and tool strips: one column of buttons in a 52-wide white panel.
QList<QAbstractButton *> buildStrip(QWidget *menu, const MenuForms::Form &form, const char *innerName,
                                    bool checkable)
{
    menu->setStyleSheet(MenuForms::transparentStyle());
    QWidget *inner = innerWidget(menu, innerName, true);
    // With the form's default margin of 6, a 40-wide button fills the panel exactly: 6 + 40 + 6 =
    // 52. A larger margin leaves the button less than its 40.
    inner->setFixedWidth(52);
    outerColumn(menu)->addWidget(inner);
    auto *column = new QVBoxLayout(inner);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(form.spacing);
    column->setContentsMargins(form.margin, form.margin, form.margin, form.margin);
    QList<QAbstractButton *> buttons;
    for (const MenuForms::Entry &entry : form.entries) {
        QToolButton *button = toolButton(inner, form, entry, checkable ? CheckedButtonStyle : PlainButtonStyle);
        if (checkable) {
            // Only a minimum here, so a checkable button may grow with its layout, while a plain
            // one below stays at 40 x 40.
            button->setMinimumSize(40, 40);
            button->setCheckable(true);
        } else {
            button->setFixedSize(40, 40);
        }
        column->addWidget(button);
        buttons << button;
    }
    return buttons;
}

QList<QAbstractButton *> buildDropDown(QWidget *menu, const MenuForms::Form &form)
{
    // The width is fixed whatever form.fixedSize says; the height stays open until build() applies
    // the form's size.
    menu->setFixedWidth(form.size.width());
    menu->setStyleSheet(MenuForms::transparentStyle());
    auto *outer = new QHBoxLayout(menu);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    // the bubble's point is painted in the top margin
    outer->setContentsMargins(0, 8, 0, 0);
    QWidget *inner = innerWidget(menu, form.innerName, false);
    if (form.innerHeight > 0)
        inner->setFixedHeight(form.innerHeight);
    outer->addWidget(inner);
    auto *column = new QVBoxLayout(inner);
    column->setObjectName(QStringLiteral("verticalLayout"));
    // Spacing and margins count towards the height a form has to give: seven entries of 40 need 7
    // * 40 + 6 * 4 + 2 * 4 = 312 for the panel, and 320 for the menu with the 8 above it.
    column->setSpacing(4);
    column->setContentsMargins(4, 4, 4, 4);
    QList<QAbstractButton *> buttons;
    for (const MenuForms::Entry &entry : form.entries) {
        auto *button = new SelectButton(inner);
        button->setObjectName(QLatin1String(entry.objectName));
        button->setCheckable(true);
        if (form.entryHeight > 0)
            button->setFixedHeight(form.entryHeight);
        // a swatch is painted behind the text at the left; other pictures
        // (the scale modes' full-size artwork) are icons beside the text,
        // so that they never run under it
        const QString picture =
            form.swatches ? QStringLiteral("\tpadding-left:20px;\n\tbackground-image: url(%1);\n"
                                           "\tbackground-repeat: no-repeat;\n\tbackground-position: left;\n"
                                           "\tbackground-origin: content;\n")
                                .arg(iconPath(form, entry.iconFile))
                          : QStringLiteral("\tpadding-left:8px;\n");
        // The icon is set only without swatches; otherwise the picture would appear twice, as
        // background and as icon.
        if (!form.swatches) {
            button->setIcon(QIcon(iconPath(form, entry.iconFile)));
            button->setIconSize(QSize(20, 20));
        }
        button->setStyleSheet(QStringLiteral("QPushButton{\n\tfont-size:12px;\n\tcolor: rgb(0, 0, 0);\n") + picture
                              + QStringLiteral("\ttext-align: left;\n}\nQPushButton:hover{\n"
                                               "\tbackground-color: rgb(255, 107, 0);\n\tborder-radius: 4px;\n}"));
        column->addWidget(button);
        buttons << button;
    }
    return buttons;
}

QList<QAbstractButton *> buildHost(QWidget *menu, const MenuForms::Form &form)
{
    QWidget *inner = innerWidget(menu, "otherMenuW", true);
    inner->setFixedHeight(58);
    inner->setContextMenuPolicy(Qt::CustomContextMenu);
    outerColumn(menu)->addWidget(inner);
    auto *row = new QHBoxLayout(inner);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    QList<QAbstractButton *> buttons;
    for (const MenuForms::Entry &entry : form.entries) {
        QToolButton *button = toolButton(inner, form, entry, PressedButtonStyle);
        button->setFixedSize(40, 40);
        row->addWidget(button);
        buttons << button;
    }
    // The spacer is the last item and the only one with a stretch factor, so it takes the spare
    // width and keeps the buttons at the left. The index count() - 1 means this item only as long
    // as nothing is added in between.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->setStretch(row->count() - 1, 1);
    return buttons;
}

} // namespace

// Entries start empty and the other fields keep their defaults. The context is kept as a bare
// pointer, as are the strings of an Entry, so they have to outlive the form and its copies; string
// literals do.
MenuForms::Form MenuForms::makeForm(Kind kind, const char *context, const QString &folder, QSize size)
{
    Form form;
    form.kind = kind;
    form.context = context;
    form.folder = folder;
    form.size = size;
    return form;
}

QString MenuForms::transparentStyle()
{
    return QStringLiteral("background-color: rgba(0,0,0,0%);");
}

// Meant to run once per menu: a QWidget takes a single layout, and a second call would also add a
// second set of buttons under the same names. A kind without a case here would give an empty list
// and no layout.
QList<QAbstractButton *> MenuForms::build(QWidget *menu, const Form &form)
{
    QList<QAbstractButton *> buttons;
    switch (form.kind) {
    case Kind::ImageBar:
        buttons = buildImageBar(menu, form);
        break;
    case Kind::MarkStrip:
        buttons = buildStrip(menu, form, "markMenu", true);
        break;
    case Kind::ToolStrip:
        buttons = buildStrip(menu, form, "focusMenu", false);
        break;
    case Kind::DropDown:
        buttons = buildDropDown(menu, form);
        break;
    case Kind::Host:
        buttons = buildHost(menu, form);
        break;
    }
    // Without fixedSize the form's size is only a starting size, and resize() still respects
    // limits already set on the menu: a maximum width of 104 holds even if the form asks for more.
    if (form.fixedSize)
        menu->setFixedSize(form.size);
    menu->resize(form.size);
    return buttons;
}

// Can be repeated at will, since it only overwrites properties of existing buttons. The form
// passed has to carry the same object names as the one the menu was built from.
void MenuForms::translate(QWidget *menu, const Form &form)
{
    menu->setWindowTitle(QStringLiteral("Form"));
    for (const Entry &entry : form.entries) {
        auto *button = menu->findChild<QAbstractButton *>(QLatin1String(entry.objectName));
        // An entry whose button isn't in the menu is skipped, and the rest are still translated.
        if (!button)
            continue;
        const QString text = entry.text ? QCoreApplication::translate(form.context, entry.text) : QString();
        // Tool buttons show only their icon, so the text goes to the tool tip; list entries show
        // it as their label. An entry without text clears whichever of the two applies.
        if (qobject_cast<QToolButton *>(button)) {
            button->setToolTip(text);
            button->setText(QString());
        } else {
            button->setText(text);
        }
        // Has to come after setText(), which replaces the button's shortcut with the text's
        // mnemonic, or with none; set earlier, the key would be lost.
        if (entry.key)
            button->setShortcut(QKeySequence(QCoreApplication::translate(form.context, entry.key)));
    }
}
