#pragma once

#include "sharedui_global.h"

#include "drawwidget.h"
#include "graphicsmitdatatype.h"
#include "kivdevtype.h"
#include "temperatureframe.h"
#include "tempunits.h"
#include "temptoolrecords.h"

#include <QGraphicsView>
#include <QImage>
#include <QPolygonF>
#include <QStringList>
#include <QTransform>
#include <QVector>

#include <memory>

class GlobalMarkers;
class HoverReadout;
class LiveAlarmMarks;
class PictureInPicture;
class ToolEditor;
class ToolLabelPlacer;
class ToolReadings;
class ToolStore;
class ViewBackground;
class ViewFrame;
class ViewTransformer;

// The thermal view on which every thermal picture of the suite is shown and
// measured: the picture as background, measurement tools, the global
// maximum, minimum and centre markers and a hover readout.
//
// The view holds no temperatures of its own. It borrows the current frame
// (row-major Celsius floats, infrared width x height) by pointer; the owner
// keeps that buffer valid and unchanged until the next setTemperature on
// this view, since a worker may read it at the same time. A borrowed
// pointer is for callers on the view's thread only: a frame made on another
// thread comes as a TemperatureFrame (setTemperatureFrame, through a
// FrameHandoff when it streams), which the view holds until the next frame
// arrives, so its owner may drop it at any time. Per frame the view
// describes every tool in infrared pixels (allTemperatureCalculate); a tool
// that was just created or moved goes alone (sendTemperature). A worker on
// another thread answers through queued connections (delAllTempsReady,
// delComputedResult), possibly after later frames were set.
//
// Temperatures in signals are Celsius. A value that has no reading (a tool
// that covers no pixel with a value, a frame pixel that is NaN) is NaN in
// signals, shows no mark, and is shown as "--".
//
// Scene units are the display size given at construction (the live page
// remakes them with setIRAndShowSize); infrared pixels map to it through
// ratioX = W / w and ratioY = H / h. Rotations and mirrors change the view
// transform only: scene coordinates, tool geometry and the pixel mapping
// stay; names, labels and value texts are re-placed for the orientation.
//
// Tools are named by kind letter and number (TempToolName) and found by
// their whole name only. Each kind holds the numbers 1 to 10; a tool never
// gets a number that another tool of its kind holds. GUI thread only.
//
// The view keeps the QGraphicsView's part (the scene, the drawing overlay,
// the events) and hands the rest to the objects it holds: ViewFrame
// (geometry and the frame), ViewTransformer (zoom and orientation),
// ViewBackground (the picture), ToolStore (the tools), ToolEditor (what the
// user does to them), ToolReadings (their measurements), ToolLabelPlacer
// (where their texts go), GlobalMarkers, HoverReadout, PictureInPicture and
// LiveAlarmMarks.
class SHAREDUI_EXPORT GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    enum OptModel { NormalModel = 0, DrawModel = 1 };

    GraphicsView(QSize displaySize, QWidget *parent = nullptr);
    ~GraphicsView() override;

    // --- Geometry --------------------------------------------------------
    // Infrared frame size of the model; the display size stays.
    void setIRSize(KivDevType type);
    QRectF getSceneRect() const;

    // --- Live page ---------------------------------------------------------
    // Starts over for a live camera: every item goes, the scene takes the
    // type's live display size and infrared size, and a new picture-in-
    // picture frame, hover readout (off for good) and the two alarm marks
    // are made.
    void setIRAndShowSize(KivDevType type);
    // A black scene stands in for a missing picture.
    void setIsRtAnalysis(bool isRtAnalysis);
    // Sets the zoom factors, keeping rotation and mirroring; no scrolling.
    void scaleManual(double sx, double sy);
    // On: the picture is scaled to fill the view's room with its aspect
    // kept, following every resize; the user's zoom (steps of 0.1 between
    // 0.5 and 4) multiplies that fitted size. Off (the default): one scene
    // unit is one pixel at zoom 1.
    void setFitToView(bool on);

    // --- Pictures --------------------------------------------------------
    // Hides the hover readout and clears the selection (callers grab the
    // view next), then returns the picture as given, in 32-bit RGB.
    QImage getBgImg() const;
    // The picture as last drawn, scaled to the zoom.
    QImage getShowImg() const;
    // Draws the scene's items (tools, marks, labels) of area into painter
    // with the texts at the scene's own sizes (text scale 1), placed as at
    // that scale, whatever scale the view shows them at; the view's own
    // places come back after. So a picture made of the view does not depend
    // on the window's size.
    void renderItemsAtOwnTextSize(QPainter *painter, const QRectF &area);
    void updateBgFlag();
    void saveGraphicsBefore();

    // --- Markers ---------------------------------------------------------
    // Infrared pixels of the frame's maximum, minimum and centre; the
    // markers read the frame from the next setTemperature on.
    void initMaxMinCenter(int maxX, int maxY, int minX, int minY, int centerX, int centerY);
    // type 1 maximum, 2 minimum, 0 centre, 3 the value texts.
    void setShowMarkFlag(int type, bool show);

    // --- Tools -----------------------------------------------------------
    // How a new tool's points are placed: by hand they are pulled into the
    // scene and a point keeps a margin of 13 from its edges; a tool restored
    // from a file keeps its stored place (only pulled into the scene).
    enum Placement { PlacedByHand, StoredPlace };
    // Creates a tool from scene points: 0 point, 1 line, 2 circle,
    // 3 rectangle; index > 0 asks for that number, else the lowest free one.
    void registerToolView(int type, const QPolygonF &polygon, int index,
                          Placement placement = PlacedByHand);
    // The kind of tool the drawing overlay draws next.
    void setToolType(AddTempToolType type);
    // NormalModel hides the drawing overlay; DrawModel shows it over the view.
    void setOptModel(GraphicsView::OptModel mode);
    void delSelectTempTool(QString toolName);
    // Removes every point, line, circle and rectangle tool, then emits
    // clearToolSignal.
    void clearAllTempTool();
    // Removes every item of the scene: tools, regions, meter panels,
    // markers, the picture-in-picture frame, the hover readout and the
    // alarm marks. No signal.
    void clearAll();
    // A fixed region "Ai<n>" over two scene points; index -1 takes the next
    // number. Regions are measured every frame, but not saved or selectable.
    void registerAiToolView(const QPolygonF &polygon, int index);
    // A meter panel below the ones already shown.
    void registerMitDataView(const GraphicsMitDataType &data);
    // Appends every point, line, circle and rectangle tool, in creation
    // order, in saved form: polygon [p1, p2] in scene units, the name box,
    // name, number and the last maximum, minimum and mean (all NaN for a tool
    // that has no reading).
    void saveAllTempToolInfo(QList<SendTempToolInfo> &list);

    // --- The parts a caller works with directly ------------------------------
    // The picture-in-picture frame (show, hide, its rectangle in scene
    // units, announced by pipRectPosChanged).
    PictureInPicture &pip() const { return *m_pip; }
    // The live page's alarm marks and their thresholds.
    LiveAlarmMarks &alarms() const { return *m_alarms; }
    // What the user does to the tools: selecting one (select, removeSelected),
    // stacking, removing the selected rectangle, the moves of a tool, and
    // putting a tool back to a saved geometry (undo: restoreGeometry, [p1, p2]
    // in scene units, as toSaveTempToolOpt gave it).
    ToolEditor &editor() const { return *m_editor; }
    // The readout under the pointer (hidden before the view is grabbed).
    HoverReadout &hover() const { return *m_hover; }

    // --- Zoom, rotation and mirroring ----------------------------------------
    // Zoom back to 1, keeping rotation, mirroring and translation.
    void restoreView();
    // A quarter turn clockwise / anticlockwise on the screen.
    void trun90();
    void trunNeg90();
    // Mirror left-right on the screen (both).
    void level180();
    void levelNeg180();
    // Sets the view transform as given (a saved orientation).
    void initTransform(const QTransform &transform);
    // The orientation alone: entries -1, 0 or 1, no zoom, no translation.
    QTransform getTransform() const;

public slots:
    void setBgImg(QImage img);
    // The per-frame entry; a null pointer is ignored.
    void setTemperature(float *data);
    // The same for a shared frame, which the view holds until the next
    // frame is set (or the infrared size changes); a null frame is ignored.
    void setTemperatureFrame(TemperatureFrame frame);
    // A shared frame of size columns and rows: one laid out for another
    // infrared size than the view's (a frame of the camera connected before,
    // still on its way) is dropped. An empty size is not checked.
    void setSizedTemperatureFrame(TemperatureFrame frame, QSize size);
    void delAllTempsReady(QVector<SendTempToolResult> allToolInfoResults);
    // Note the order: minPos before maxPos.
    void delComputedResult(int toolType, int toolIndex, QPoint minPos, QPoint maxPos, float max, float min,
                           float avg, QVector<STempDataStruct> toolTempDatas);
    void setTempUnitType(sw_temp_units type);
    // A shape finished on the drawing overlay, in viewport coordinates.
    void addTempToolView(int type, QPolygonF polygon);
    // One zoom step (0.1) about a viewport point; the zoom stays within
    // 0.5 to 4.0, a step that would leave it is ignored.
    void scaleThis(bool isAmplify, QPoint mousePos);

signals:
    // One tool to measure now; polygon in infrared pixels.
    void sendTemperature(int toolType, int toolIndex, QPolygonF polygon);
    // Every tool, once per frame: circles, rectangles, lines, points, regions.
    void allTemperatureCalculate(QVector<SendTempToolInfo> toolInfos);
    void globalTempValueChanged(float maxTemp, float minTemp, float centerTemp);
    // A tool's new values; rect in scene units. No reading: NaN values and
    // no pixels.
    void updateComplexTempToolDatas(QString toolName, float max, float min, float avg, QPolygonF rect,
                                    QVector<STempDataStruct> tempDatas);
    void currentSelectTempTool(QString toolName);
    void clearToolSignal();
    void pipRectPosChanged(QRectF rect);
    // Direct connections only: the polygon is passed by reference.
    void toSaveTempToolOpt(QString toolName, QPolygonF &polygon);
    void toSavePipOpt(QRectF rect);
    // Declared for users to connect to; the view does not emit it.
    void updateHoverTempPos(int x, int y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // The hover readout belongs to a pointer over the picture: it goes
    // when the pointer leaves the view.
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

    // Scene point to infrared pixel, clamped to the frame.
    void getSencePos(const QPointF &scenePos, int &x, int &y);
    // Frame value at a scene point; 0 while no frame (or no infrared size)
    // is set, leaving px and py unchanged then.
    float getSenceTemp(const double &x, const double &y);
    float getSenceTemp(const double &x, const double &y, int &px, int &py);
    float getSenceTemp(const QPointF &scenePos);
    // Re-places names, labels and value texts after an orientation change.
    void itemPosAdjust();
    // 0 to 7, derived from the kept transform entries.
    int orientationCode() const;

private:
    void setKivSceneRect(int w, int h);
    // Fits the overlay to the viewport and hands it the picture's area;
    // every change of the view's transform or size ends here, and so does
    // the text scale's follow-up (followTextScale).
    void fitDrawWidget();
    // Sets the frame's text scale for the scale the picture is shown at, so
    // no text on the picture is written smaller than the window's text, and
    // the margin the viewport shows beside the picture (ViewFrame::
    // shownRect()), and places the texts again where either changed.
    void followTextScale();
    // Places the marker values, then the tools' names and labels.
    void placeTexts();
    void connectParts();

    std::unique_ptr<ViewBackground> m_background;
    QGraphicsScene *m_scene = nullptr;
    DrawWidget *m_drawWidget = nullptr;

    // Declared in the order they are made; each may use those above it.
    std::unique_ptr<ViewFrame> m_frame;
    std::unique_ptr<ViewTransformer> m_transformer;
    std::unique_ptr<ToolStore> m_tools;
    std::unique_ptr<GlobalMarkers> m_markers;
    std::unique_ptr<ToolLabelPlacer> m_placer;
    std::unique_ptr<ToolReadings> m_readings;
    std::unique_ptr<ToolEditor> m_editor;
    std::unique_ptr<HoverReadout> m_hover;
    std::unique_ptr<PictureInPicture> m_pip;
    std::unique_ptr<LiveAlarmMarks> m_alarms;

};
