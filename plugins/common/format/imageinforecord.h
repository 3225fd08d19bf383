/*
 * Holds what an analysis window knows about one image: its extremes and centre, marks, display
 * modes, emissivity and tools. The members are independent, and the setters store what they are
 * given without deriving anything from it; only the mark flags are masked. A codec's load fills
 * the record and its save reads it back, so a value that depends on another has to be set by the
 * caller.
 */
#pragma once

#include "imagemodelinfo.h"
#include "maxmincenterinfo.h"
#include "plugincommon_global.h"
#include "scalestaterecord.h"
#include "toollistrecord.h"

#include <QPointF>

// The per-image analysis state of an analysis window (a window keeps two:
// the current state and the state as loaded). A plain value, copied whole.
class PLUGINCOMMON_EXPORT ImageInfoRecord
{
public:
    // Mark flag bits as held here (files store them in the reverse order).
    enum MarkBit : quint32 {
        // Centre and minimum together are 0x5 here and 0xA in the reversed four-bit order, so
        // flags must be converted bit by bit between record and file.
        CentreMark = 0x1,
        MaxMark = 0x2,
        MinMark = 0x4,
        ValueMark = 0x8,
    };

    static constexpr float DefaultEmissivity = 0.95f;

    int getDevType() const { return m_devType; }
    void setDevType(int type) { m_devType = type; }

    const MaxMinCenterInfo &getMaxMinCenterInfo() const { return m_maxMinCenter; }
    void setMaxMinCenterInfo(const MaxMinCenterInfo &info) { m_maxMinCenter = info; }
    float getMinTemp() const { return m_maxMinCenter.minTemp; }
    float getMaxTemp() const { return m_maxMinCenter.maxTemp; }
    float getCenterTemp() const { return m_maxMinCenter.centreTemp; }
    // Changes the temperature alone. The position belonging to it stays, so a caller that moves an
    // extreme sets both.
    void setMinTemp(float t) { m_maxMinCenter.minTemp = t; }
    void setMaxTemp(float t) { m_maxMinCenter.maxTemp = t; }
    void setCenterTemp(float t) { m_maxMinCenter.centreTemp = t; }
    // Positions in infrared pixels, truncated toward zero.
    int getMinPosX() const { return static_cast<int>(m_maxMinCenter.minPos.x()); }
    int getMinPosY() const { return static_cast<int>(m_maxMinCenter.minPos.y()); }
    int getMaxPosX() const { return static_cast<int>(m_maxMinCenter.maxPos.x()); }
    int getMaxPosY() const { return static_cast<int>(m_maxMinCenter.maxPos.y()); }
    int getCenterPosX() const { return static_cast<int>(m_maxMinCenter.centrePos.x()); }
    int getCenterPosY() const { return static_cast<int>(m_maxMinCenter.centrePos.y()); }
    void setMinPos(const QPointF &p) { m_maxMinCenter.minPos = p; }
    void setMaxPos(const QPointF &p) { m_maxMinCenter.maxPos = p; }
    void setCenterPos(const QPointF &p) { m_maxMinCenter.centrePos = p; }

    quint32 getMarkFlags() const { return m_markFlags; }
    // Bits above the four marks are dropped, so two records with the same marks compare equal by
    // their flags.
    void setMarkFlags(quint32 flags) { m_markFlags = flags & 0xF; }
    bool isShowCenter() const { return m_markFlags & CentreMark; }
    bool isShowMax() const { return m_markFlags & MaxMark; }
    bool isShowMin() const { return m_markFlags & MinMark; }
    bool isShowValue() const { return m_markFlags & ValueMark; }
    void setShowCenter(bool on) { setBit(CentreMark, on); }
    void setShowMax(bool on) { setBit(MaxMark, on); }
    void setShowMin(bool on) { setBit(MinMark, on); }
    void setShowValue(bool on) { setBit(ValueMark, on); }

    int getImageMode() const { return m_imageMode; }
    // This mode and the imageMode inside ImageModelInfo are two separate values: setting one
    // leaves the other as it was.
    void setImageMode(int mode) { m_imageMode = mode; }
    int getColorIndex() const { return m_colorIndex; }
    void setColorIndex(int index) { m_colorIndex = index; }
    int getScaleMode() const { return m_scaleMode; }
    void setScaleMode(int mode) { m_scaleMode = mode; }

    const ImageModelInfo &getImageModelInfo() const { return m_imageModel; }
    void setImageModelInfo(const ImageModelInfo &info) { m_imageModel = info; }
    const ScaleStateRecord &getScaleState() const { return m_scaleState; }
    void setScaleState(const ScaleStateRecord &state) { m_scaleState = state; }

    float getEmissivity() const { return m_emissivity; }
    // Kept as given, without the range test of FormatRules::sanitizeEmissivity, so a value from a
    // file has to pass that first.
    void setEmissivity(float e) { m_emissivity = e; }

    const ToolListRecord &getToolList() const { return m_toolList; }
    void setToolList(const ToolListRecord &list) { m_toolList = list; }

private:
    // Touches one bit and leaves the other marks: with flags 0x3, clearing MaxMark gives 0x1.
    void setBit(quint32 bit, bool on) { m_markFlags = on ? (m_markFlags | bit) : (m_markFlags & ~bit); }

    // Stays -1 until a device type is set.
    int m_devType = -1;
    MaxMinCenterInfo m_maxMinCenter;
    // A new record shows no marks.
    quint32 m_markFlags = 0;
    int m_imageMode = 0;
    int m_colorIndex = 0;
    int m_scaleMode = 0;
    ImageModelInfo m_imageModel;
    ScaleStateRecord m_scaleState;
    float m_emissivity = DefaultEmissivity;
    ToolListRecord m_toolList;
};
