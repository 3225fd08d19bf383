/*
 * Builds the Obrano image bar and marker strip from shared forms: each constructor puts the form
 * under the menu's own translation context, edits its entries, and only then hands it to
 * buildForm. The emit overrides narrow the chosen number to uchar and send it on as the menu's own
 * signal.
 */
#include "obranomenus.h"

#include <algorithm>

namespace {

const QString Folder = QLatin1String(ObranoMenus.folder);

// The texts of the menus that keep their own contexts, for lupdate; the
// shared forms translate their entries in them.
[[maybe_unused]] const char *const ImageTexts[] = {
    QT_TRANSLATE_NOOP("MenuImageObrano", "热成像"), QT_TRANSLATE_NOOP("MenuImageObrano", "可见光"),
    QT_TRANSLATE_NOOP("MenuImageObrano", "融合图"), QT_TRANSLATE_NOOP("MenuImageObrano", "画中画")};
[[maybe_unused]] const char *const MarkTexts[] = {QT_TRANSLATE_NOOP("MenuMarkObrano", "中心点"),
                                                  QT_TRANSLATE_NOOP("MenuMarkObrano", "高温点"),
                                                  QT_TRANSLATE_NOOP("MenuMarkObrano", "低温点")};
[[maybe_unused]] const char *const ScaleTexts[] = {
    QT_TRANSLATE_NOOP("MenuScaleObrano", "自动等温"), QT_TRANSLATE_NOOP("MenuScaleObrano", "向下等温"),
    QT_TRANSLATE_NOOP("MenuScaleObrano", "向上等温"), QT_TRANSLATE_NOOP("MenuScaleObrano", "区间等温"),
    QT_TRANSLATE_NOOP("MenuScaleObrano", "手动等温")};

} // namespace

// ---------------------------------------------------------------------------

MenuImageObrano::MenuImageObrano(QWidget *parent)
    : MenuSelectionBase(parent)
{
    MenuForms::Form form = MenuForms::underOwnContext(MenuForms::imageBar(Folder), "MenuImageObrano");
    // the visible picture is mode 0 in this family, the thermal one mode 1
    for (MenuForms::Entry &entry : form.entries) {
        // 1 - id swaps the pair: 0 becomes 1 and 1 becomes 0, while 2 and 3 stay. emitChoice does
        // no mapping of its own, so the renumbering has to happen here.
        if (entry.id == 0 || entry.id == 1)
            entry.id = 1 - entry.id;
    }
    buildForm(form);
}

void MenuImageObrano::emitChoice(int id)
{
    emit imageSignal(uchar(id));
}

// ---------------------------------------------------------------------------

MenuMarkObrano::MenuMarkObrano(QWidget *parent)
    : MenuMarkBase(parent)
{
    MenuForms::Form form = MenuForms::underOwnContext(MenuForms::markStrip(Folder), "MenuMarkObrano");
    // no value-text entry; the strip is one entry shorter
    form.entries.erase(std::remove_if(form.entries.begin(), form.entries.end(),
                                      [](const MenuForms::Entry &entry) { return entry.id == ValueTextMark; }),
                       form.entries.end());
    // The height equals frame.markMenuHeight in obranoDescription(); change both together.
    form.size = QSize(52, 144);
    buildForm(form);
}

void MenuMarkObrano::setMarkFlags(bool centerFlag, bool maxFlag, bool minFlag)
{
    // The base takes four flags; handing back the current value-text flag leaves it unchanged.
    MenuMarkBase::setMarkFlags(centerFlag, maxFlag, minFlag, markFlag(ValueTextMark));
}

void MenuMarkObrano::mainMenuSetFocus(uint32_t markType, bool isChecked)
{
    // The type is unsigned, so one test covers both ends: a caller's -1 arrives as 4294967295 and
    // is dropped before the cast to int.
    if (markType <= 2)
        setMarkFocus(int(markType), isChecked);
}

void MenuMarkObrano::emitMark(int markType, bool isShow)
{
    emit markSignal(uchar(markType), isShow);
}
