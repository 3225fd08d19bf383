#pragma once

#include "plugincommon_global.h"

#include <QList>
#include <QSize>
#include <QString>

#include <vector>

class QAbstractButton;
class QWidget;

// The forms of the pop-up menu family, built from data: every family window
// describes each of its menus (which entries, in which order, the numbers
// they report, their texts and keys, the menu's size) in a Form, and the
// menu bases build and translate it here. One layout per kind of menu:
//   ImageBar   a row of checkable 40 x 40 tool buttons in the white inner
//              widget "imageMenu";
//   MarkStrip  a column of checkable tool buttons in the white inner widget
//              "markMenu", 52 wide;
//   ToolStrip  a column of plain 40 x 40 tool buttons in the white inner
//              widget "focusMenu", 52 wide;
//   DropDown   a fixed-width list of checkable entries (SelectButton, 40
//              high) in the inner widget innerName, 8 pixels under the top
//              for the bubble's point; palette swatches are drawn behind the
//              text, other pictures are icons beside it;
//   Host       a white bar "otherMenuW", 58 high, whose instant pop-up
//              buttons sit at the left.
// Tool buttons carry their text as tool tip, list entries as label. Texts
// and keys are source texts of the form's translation context (the menu's
// class name, or the form's where several classes share one), marked
// there with QT_TRANSLATE_NOOP. GUI thread only.
namespace MenuForms {

enum class Kind { ImageBar, MarkStrip, ToolStrip, DropDown, Host };

struct Entry
{
    const char *objectName;
    const char *iconFile;          // a file of the form's resource folder
    const char *text = nullptr;    // tool tip or label; none when null
    int id = 0;                    // the number the menu reports for it
    const char *key = nullptr;     // its shortcut key (translated); none when null
};

struct Form
{
    Kind kind = Kind::ImageBar;
    const char *context = "";      // translation context of the texts
    QString folder;                // resource folder of the icons, no trailing '/'
    QSize size;                    // the menu's size; a drop-down's width is fixed
    bool fixedSize = false;        // the whole size is fixed
    std::vector<Entry> entries;
    const char *innerName = nullptr;  // DropDown: the inner panel's object name
    int innerHeight = 0;              // DropDown: its fixed height; free when 0
    int spacing = 6;                  // MarkStrip, ToolStrip: between entries
    int margin = 6;                   // MarkStrip, ToolStrip: around them
    bool swatches = false;            // DropDown: pictures behind the text
    int entryHeight = 40;             // DropDown: each entry's fixed height; the text's own when 0
};

// A form of kind in translation context, with its icons in folder and the
// given size; the caller adds the entries and what else differs.
PLUGINCOMMON_EXPORT Form makeForm(Kind kind, const char *context, const QString &folder, QSize size);

// The style that keeps a menu's own background fully transparent.
PLUGINCOMMON_EXPORT QString transparentStyle();

// Lays out the menu widget it is given (object names, sizes, styles,
// icons) and returns the entries' buttons in the form's order. Sets no
// text: translate() does.
PLUGINCOMMON_EXPORT QList<QAbstractButton *> build(QWidget *menu, const Form &form);

// Sets the entries' tool tips or labels and keys in the current language.
PLUGINCOMMON_EXPORT void translate(QWidget *menu, const Form &form);

} // namespace MenuForms
