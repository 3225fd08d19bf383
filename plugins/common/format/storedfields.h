#pragma once

#include "cameraformat_global.h"
#include "trailerlayout.h"

#include <QByteArray>
#include <QVector>

// What a save writes back as the opened file stored it.
//
// Readers make some values safe (a frame that does not fit the view, a
// transform of zeros, a fusion value out of range, a meter list with records
// they pass over) and windows set others up for showing (the default frame
// outside picture-in-picture, the thermal picture of a photo without a
// visible one); none of that is an edit of the user's. A save therefore
// compares, field by field, the bytes it is about to write with the bytes it
// would have written right after the file was opened: a field that is alike
// goes back as the file stored it. Only what the user changed, and what the
// format makes every save write anew from elsewhere (the colour bar's range,
// the display picture), differs from the opened file.
class CAMERAFORMAT_EXPORT StoredFields
{
public:
    // One field: its offset from the start of the compared part and its
    // size. A field that repeats another one (sameAs, the other's offset)
    // is not compared: it takes the other's bytes as they are written. A
    // field whose meaning another one decides (readWith, the other's
    // offset: the scale limits, which a one-sided scale mode takes from the
    // frame on reading) goes back as stored only when that one does too, so
    // a changed mode writes the limits the window now shows.
    struct Field
    {
        int offset = 0;
        int size = 0;
        int sameAs = -1;
        int readWith = -1;
    };

    // The fields of a camera-file trailer in its layout (offsets from the
    // trailer's first byte), each compared whole: the notes block's texts,
    // reserved bytes, offsets, transform (its six values as one) and meter
    // text, each parameter field, the QR text, each header field and the
    // flag byte. The tool slots are none of them: a window keeps the stored
    // places of the tools the user left alone itself
    // (ToolPanelController::keepStoredPlaces), and names them as it shows
    // them. Nor is the voice flag: a save sets it from the voice note beside
    // the file it writes.
    // Parameter field 2, the image mode that field 38 sets on reading,
    // repeats field 38.
    static QVector<Field> trailerFields(const TrailerLayout &layout);
    // The same with the notes block split as a family of its own uses it.
    static QVector<Field> trailerFields(const TrailerLayout &layout, const QVector<Field> &notesBlock);

    // In written, every field whose bytes equal opened's takes stored's;
    // then every repeating field takes its original's bytes. Nothing
    // changes unless opened and stored both have written's size.
    static void keepUnchanged(QByteArray *written, const QByteArray &opened, const QByteArray &stored,
                              const QVector<Field> &fields);
    // The same for the trailer at the end of written (a whole file or a
    // trailer alone); opened and stored are trailers of the layout.
    static void keepUnchangedTrailer(QByteArray *written, const QByteArray &opened, const QByteArray &stored,
                                     const TrailerLayout &layout);
};
