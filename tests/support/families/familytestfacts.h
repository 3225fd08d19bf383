#pragma once

// What the family tests know of one window family's files, kept with the
// family: a file of it with given tools, its sample photo, and the format's
// own cases (cuts that damage a file, a video, a photo without a visible
// picture, the picture sizes its models show), and of its window: the
// photos the window tests open and edit, the edits it offers and the bytes
// a save without an edit writes anew. A test takes its rows from
// the registered families and asks each one's facts, leaving out a family
// that has no such thing. Every file is built from the format tables byte
// by byte (the tests/support builders), never through the program's
// writers.
//
// A family's facts are one file here, <family>facts.cpp, defining
// const FamilyTestFacts &<family>TestFacts() (the family's name in lower
// case); the build lists the files of the families it is made with.

#include <QByteArray>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// One stored tool: its slot's name, rectangle 1 as the file stores it, and
// the slot's pair field ("A&B", or the partner's name where the format
// stores one name).
struct SampleTool
{
    QByteArray name;
    std::array<qint32, 4> rect{};
    QByteArray pair;
};

// A family's sample photo and its name ending.
struct FamilyPhoto
{
    QByteArray bytes;
    QString suffix;
    // The bytes the window takes for a damaged file: the end, which names
    // the model to the page, without the front its layout needs.
    int damagedTail = 0;
};

// A file cut at its end, which the page refuses as damaged.
struct DamagingCut
{
    QString name;       // the test row's name
    QByteArray whole;
    int cut = 0;        // bytes cut off the end
};

// Tools whose slots pair them, and the difference rows the window shows.
struct PairedTools
{
    QVector<SampleTool> tools;
    QStringList rows;   // as the window names them, "A△B"
};

// A picture size a model of the family shows its file's scene at.
struct SceneSize
{
    QString name;       // the test row's name
    QByteArray model;   // the model the file names; empty: the family's own sample
    QSize scene;
};

// A video of the family; empty bytes where the family has none.
struct SampleVideo
{
    QString fileName;
    QByteArray bytes;
};

// A photo a test opens in the family's window, under the name a camera
// gives it; empty where the family has none of the kind.
struct WindowPhoto
{
    QString fileName;
    QByteArray bytes;
};

// The edits the family's window offers beyond those every window does.
// None by default: a window is asked about these only where its family
// says it has them.
struct WindowEdits
{
    bool differencePairs = false;   // the tool strip's difference entry
    bool scaleModes = false;        // the scale menu and the colour bar's beacons
    bool fusionAlignment = false;
    bool fusionDistance = false;
};

// How a window of the family first looks on the page: the photo it opens
// (empty: its first model's photo), one without a visible picture where
// the test shows the visible panel's hint with it, whether it opens
// without a line (the profile panel's hint shows), and the colour-bar
// model the interval mode's grips are looked at with (-1: none).
struct WindowLayoutFacts
{
    WindowPhoto photo;
    WindowPhoto withoutVisible;
    bool opensWithoutLine = false;
    int gripScaleModel = -1;
};

// Bytes a save may write anew: [from, from + length), counted from the end
// of the file when fromEnd, as the family's layout places its fields, and
// why.
struct RewrittenRange
{
    qint64 from = 0;
    qint64 length = 0;
    bool fromEnd = true;
    const char *rule = "";
};

// Fields first to last (numbered from 1) of a parameter block of 4-byte
// fields that lies block bytes before the end of the file.
RewrittenRange parameterFields(qint64 block, int first, int last, const char *rule);

// Why field 2 of the shared trailer's parameter block may change.
extern const char *const SharedImageModeRule;

// A file of the family as a camera writes it, every stored field filled,
// which a save without an edit keeps but for the ranges given; the length
// of the display picture at its front, which every save writes anew.
struct KeptBytesCase
{
    QString name;       // the test row's name
    QByteArray bytes;
    int displayLength = 0;
    QVector<RewrittenRange> rewritten;
};

class FamilyTestFacts
{
public:
    virtual ~FamilyTestFacts() = default;

    virtual QString family() const = 0;
    // ".jpg", ".bmp"
    virtual QString suffix() const = 0;

    // A file in the family's thermal image mode with identity view, a
    // gentle gradient that differs from its visible picture, the tools (as
    // many as the format has slots for) and the voice flag where the format
    // has one; of the model named, where the family's models share a
    // layout and model is not empty.
    virtual QByteArray file(const QVector<SampleTool> &tools = {}, qint32 voiceFlag = 0,
                            const QByteArray &model = QByteArray()) const = 0;
    // The tools of a file of the family as stored, by name: rectangle 1.
    virtual QMap<QString, std::array<qint32, 4>> storedTools(const QString &path) const = 0;
    // The sample photo of the family as a camera writes it.
    virtual FamilyPhoto photo() const = 0;

    // The family's file keeps a voice flag in its last four bytes, and a
    // saved copy takes its source's voice note along.
    virtual bool keepsVoiceNotes() const { return false; }
    // Cuts the format has cases of its own for (beyond the sample photo's).
    virtual QVector<DamagingCut> damagingCuts() const { return {}; }
    // Empty tools where the family is not tested so.
    virtual PairedTools pairedTools() const { return {}; }
    // A tool partly off the picture and a line inside it; empty where the
    // family is not tested so.
    virtual QVector<SampleTool> toolsToKeep() const { return {}; }
    virtual SampleVideo video() const { return {}; }
    // A photo without a visible picture, with the shared missing-picture
    // mark; empty where the family has no such photo.
    virtual QByteArray photoWithoutVisible() const { return QByteArray(); }
    // The scene sizes of the files file() makes; none where the family is
    // not tested so.
    virtual QVector<SceneSize> sceneSizes() const { return {}; }

    // A photo without tools, in the thermal picture where the family has a
    // choice, whose every edit the window shows (notes where the format
    // keeps them, a visible picture the model's alignment rectangle lies
    // in); empty: the test edits its first model's photo.
    virtual WindowPhoto photoToEdit() const { return {}; }
    virtual WindowEdits windowEdits() const { return {}; }
    virtual WindowLayoutFacts windowLayout() const { return {}; }
    // The family's cases of a save without an edit, its first the family's
    // file for the saving tests with one row a family; none where the tests
    // save a photo of its first model and let change what the cases of the
    // family its reader is first of let change.
    virtual QVector<KeptBytesCase> keptBytesCases() const { return {}; }
};

// The facts of every family the build knows them of, in the order of the
// build's family list.
const QVector<const FamilyTestFacts *> &allFamilyTestFacts();
// The facts of family; null where there are none.
const FamilyTestFacts *familyTestFacts(const QString &family);
