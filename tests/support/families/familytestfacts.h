#pragma once

// What the family tests know of one window family's files, kept with the
// family: a file of it with given tools, its sample photo, and the format's
// own cases (cuts that damage a file, a video, a photo without a visible
// picture, the picture sizes its models show). A test takes its rows from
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
};

// The facts of every family the build knows them of, in the order of the
// build's family list.
const QVector<const FamilyTestFacts *> &allFamilyTestFacts();
// The facts of family; null where there are none.
const FamilyTestFacts *familyTestFacts(const QString &family);
