#include "ressikmenus.h"

#include <QAbstractButton>

namespace {

const QString Folder = QLatin1String(RessikMenus.folder);

// The texts of the menus that keep their own contexts, for lupdate; the
// shared forms translate their entries in them.
[[maybe_unused]] const char *const ImageTexts[] = {
    QT_TRANSLATE_NOOP("MenuImage", "热成像"), QT_TRANSLATE_NOOP("MenuImage", "可见光"),
    QT_TRANSLATE_NOOP("MenuImage", "融合图"), QT_TRANSLATE_NOOP("MenuImage", "画中画")};
[[maybe_unused]] const char *const MarkTexts[] = {
    QT_TRANSLATE_NOOP("MenuCentre", "中心点"), QT_TRANSLATE_NOOP("MenuCentre", "高温点"),
    QT_TRANSLATE_NOOP("MenuCentre", "低温点"), QT_TRANSLATE_NOOP("MenuCentre", "温度值")};
[[maybe_unused]] const char *const ToolTexts[] = {
    QT_TRANSLATE_NOOP("MenuTool", "点 (P)"), QT_TRANSLATE_NOOP("MenuTool", "P"),
    QT_TRANSLATE_NOOP("MenuTool", "线 (L)"), QT_TRANSLATE_NOOP("MenuTool", "L"),
    QT_TRANSLATE_NOOP("MenuTool", "圆形 (C)"), QT_TRANSLATE_NOOP("MenuTool", "C"),
    QT_TRANSLATE_NOOP("MenuTool", "区域对比"), QT_TRANSLATE_NOOP("MenuTool", "删除 (Delete)"),
    QT_TRANSLATE_NOOP("MenuTool", "Del")};

// The shared tool strip under its own texts: the rectangle has no key.
MenuForms::Form toolStrip()
{
    MenuForms::Form form = MenuForms::underOwnContext(MenuForms::toolStrip(Folder), "MenuTool");
    for (MenuForms::Entry &entry : form.entries) {
        // Found by id rather than position, so the order of the shared strip does not matter here.
        if (entry.id == MenuToolBase::RectTool) {
            entry.text = QT_TRANSLATE_NOOP("MenuTool", "矩形");
            entry.key = nullptr;
        }
    }
    return form;
}

} // namespace

// ---------------------------------------------------------------------------

MenuImage::MenuImage(QWidget *parent)
    : MenuSelectionBase(parent)
{
    setObjectName(QStringLiteral("MenuImage"));
    buildForm(MenuForms::underOwnContext(MenuForms::imageBar(Folder), "MenuImage"));
}

// ---------------------------------------------------------------------------

MenuCentre::MenuCentre(QWidget *parent)
    : MenuMarkBase(parent)
{
    setObjectName(QStringLiteral("MenuCentre"));
    buildForm(MenuForms::underOwnContext(MenuForms::markStrip(Folder), "MenuCentre"));
}

void MenuCentre::setCentreFlag(qint8 pos, qint8 max, qint8 min, qint8 text)
{
    setMarkFlags(pos == 1, max == 1, min == 1, text == 1);
}

// Reads the button's state before setMarkFocus and puts it back afterwards; a number without a
// button returns before any flag changes.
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
    // Centre and value text on, the others off, give 8 + 1 = 9; all four give 15. A call with -1
    // ends up here.
    return qint8((markFlag(CentreMark) ? 8 : 0) | (markFlag(MaxMark) ? 4 : 0) | (markFlag(MinMark) ? 2 : 0)
                 | (markFlag(ValueTextMark) ? 1 : 0));
}

void MenuCentre::mainMenuSetFocus(uint32_t markType, bool isChecked)
{
    // The type is unsigned, so this one test also drops a negative number, which arrives as a very
    // large one.
    if (markType <= 3)
        setMarkFocus(int(markType), isChecked);
}

// ---------------------------------------------------------------------------

MenuTool::MenuTool(QWidget *parent)
    : ToolStripMenu("MenuTool", toolStrip(), parent)
{
}
