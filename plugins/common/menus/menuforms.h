#pragma once

#include "plugincommon_global.h"

#include <QList>
#include <QString>

#include <initializer_list>

class QAbstractButton;
class QToolButton;
class QWidget;

// The forms of the pop-up menu family built in code, for the families whose
// menus have no designer form: the image-mode bar, the marker strip, the
// tool strip, the palette and colour-scale drop-downs and their host. Each
// builder lays out the menu widget it is given (object names, sizes, styles,
// icons; no texts: the menu sets those in its own translation context) and
// returns the entries in the order given. Icons are resource paths of the
// family's own folder ("<folder>/<file>").
namespace MenuForms {

struct Entry
{
    const char *objectName;
    const char *iconFile;   // a file of the family's resource folder
};

// The style that keeps a menu's own background fully transparent.
PLUGINCOMMON_EXPORT QString transparentStyle();

// A horizontal bar of checkable 40 x 40 tool buttons (icons 22 x 22) in the
// white inner widget "imageMenu"; menu sized 190 x 58.
PLUGINCOMMON_EXPORT QList<QToolButton *> buildImageBar(QWidget *menu, const QString &folder,
                                                       std::initializer_list<Entry> entries);

// A vertical strip of checkable tool buttons (at least 40 x 40) in the white
// inner widget "markMenu", 52 wide; menu sized 52 x 190.
PLUGINCOMMON_EXPORT QList<QToolButton *> buildMarkStrip(QWidget *menu, const QString &folder,
                                                        std::initializer_list<Entry> entries);

// A vertical strip of plain 40 x 40 tool buttons in the white inner widget
// "focusMenu", 52 wide; menu sized 52 x height.
PLUGINCOMMON_EXPORT QList<QToolButton *> buildToolStrip(QWidget *menu, const QString &folder, int height,
                                                        std::initializer_list<Entry> entries);

// A drop-down: fixed width 220, the given height, an 8-pixel top margin for
// the bubble's point; the inner widget innerName (fixed height innerHeight
// when above 0) holds checkable menu entries (SelectButton), 40 high, with
// their swatch drawn as a background picture at the left.
PLUGINCOMMON_EXPORT QList<QAbstractButton *> buildPopup(QWidget *menu, const QString &folder, const char *innerName,
                                                        int height, int innerHeight,
                                                        std::initializer_list<Entry> entries);

// The host's row: a white inner widget "otherMenuW" 58 high whose buttons
// (40 x 40, instant pop-up) sit at the left, followed by a stretching
// spacer; menu sized width x 58.
PLUGINCOMMON_EXPORT QList<QToolButton *> buildHost(QWidget *menu, const QString &folder, int width,
                                                   std::initializer_list<Entry> entries);

} // namespace MenuForms
