#pragma once

#include "analysiswindowbase.h"
#include "familydescription.h"
#include "superresolutionflow.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

// The analysis window of a family whose file state is a Record (an
// ImageInfoRecord, or a family's record derived from it): the state the
// file was loaded with (loadedInfo, what the restore goes back to) and the
// state shown now (currentInfo, which the tool panel, the undo stack and the
// image modes edit and a save writes), held here once for every family.
//
// The family hands its description (FamilyDescription) over once; the
// steps below make the picture area, the tool panel with its undo stack and
// the image modes with the description's settings and over currentInfo, in
// the order the family's constructor calls them (picture area first: the
// others work on its view).
// Header-only; a family window derives from it with its record type.
template <class Record>
class FamilyAnalysisWindow : public AnalysisWindowBase
{
public:
    // Read-only views of the window's state for the page's side panel,
    // reports and tests.
    const Record &currentRecord() const { return currentInfo; }
    const Record &loadedRecord() const { return loadedInfo; }

protected:
    // report: the family's report table (reportFamily), which outlives every
    // window.
    FamilyAnalysisWindow(const FamilyDescription &family, const ReportFamily &report, QWidget *parent = nullptr)
        : AnalysisWindowBase(family, parent)
        , m_report(&report)
    {
    }

    const ReportFamily *reportFamily() const override { return m_report; }
    // The report names the type of the record shown.
    int reportDevType() const override { return currentInfo.getDevType(); }

    // Builds the shared frame (AnalysisWindowBase::buildFrame) with the
    // family's four menus, made as these types under the description's
    // names (FrameLook::imageMenu, ...), and hands each back as its type.
    template <class Image, class Other, class Mark, class Tool>
    void buildFrameWithMenus(Image **image, Other **other, Mark **mark, Tool **tool)
    {
        const AnalysisWindowFrame::FrameLook &look = description().frame;
        buildFrame({AnalysisWindowFrame::frameMenu<Image>(look.imageMenu),
                    AnalysisWindowFrame::frameMenu<Other>(look.otherMenu),
                    AnalysisWindowFrame::frameMenu<Mark>(look.markMenu),
                    AnalysisWindowFrame::frameMenu<Tool>(look.toolMenu)});
        *image = static_cast<Image *>(frame.imageMenu);
        *other = static_cast<Other *>(frame.otherMenu);
        *mark = static_cast<Mark *>(frame.markMenu);
        *tool = static_cast<Tool *>(frame.toolMenu);
    }
    // The picture area's parts for a picture inside the shared frame
    // (buildFrame): the picture's widget and layout, beside the frame's head
    // row and its turn buttons.
    AnalysisPictureArea::Parts framePictureParts(QWidget *area, QBoxLayout *layout) const
    {
        AnalysisPictureArea::Parts parts(area, layout);
        parts.head = frame.head;
        parts.transform = frame.transform;
        return parts;
    }
    // The picture area (pictureArea) over the family's widgets, and its
    // view (view).
    void setUpPictureArea(const AnalysisPictureArea::Parts &parts)
    {
        pictureArea = new AnalysisPictureArea(description().picture, parts, this);
        view = pictureArea->view();
    }
    // The tool panel and its undo stack (see
    // AnalysisWindowBase::setUpToolPanel) over the view and currentInfo;
    // statusLabel shows the drawing hints. ownForm: the widgets of a family
    // whose own form holds them; null: the shared frame's (buildFrame,
    // fillFrame).
    void setUpToolPanel(QLabel *statusLabel, std::function<void()> leaveFusion = {},
                        const AnalysisToolWiring::Form *ownForm = nullptr)
    {
        AnalysisWindowBase::setUpToolPanel(ownForm ? *ownForm : AnalysisWindowFrame::toolForm(frame, side),
                                           description().tools, description().undo, view, statusLabel, &currentInfo,
                                           std::move(leaveFusion));
    }
    // The same for a family with the fusion alignment, which the picture
    // area's button opens and closes (fuseAdjustClicked): leaving it closes
    // the alignment and unchecks the button.
    void setUpToolPanelWithFusion(QLabel *statusLabel, const AnalysisToolWiring::Form *ownForm = nullptr)
    {
        QPushButton *button = pictureArea->fuseButton();
        setUpToolPanel(statusLabel, [this, button] {
            setFuseAdjust(false);
            button->setChecked(false);
        }, ownForm);
        connect(button, &QPushButton::clicked, this, [this](bool on) { setFuseAdjust(on); });
    }
    // Opens or closes the fusion alignment (the family's fuseAdjustClicked).
    // A closed alignment is committed in the window's library handle, which
    // the shown picture is composed with: the picture is composed again at
    // once, so that the view, and a save that writes the view's picture,
    // never hold the alignment from before (the worker draws nothing new
    // for it).
    void setFuseAdjust(bool on)
    {
        fuseAdjustClicked(on);
        if (!on && modes)
            modes->recompose();
    }

    // The family's four menus to the window's handlers (marks, image modes,
    // palette and scale, tools), and the window's focus requests back to the
    // image and mark menus; each menu's own index type is taken as it comes.
    template <class Image, class Other, class Mark, class Tool>
    void connectMenus(Image *image, Other *other, Mark *mark, Tool *tool)
    {
        connect(mark, &Mark::markSignal, this, [this](auto type, bool show) { markMenuClicked(type, show); });
        connect(image, &Image::imageSignal, this, [this](auto mode) { imgMenuClicked(mode); });
        connect(other, &Other::colorSignal, this, [this](auto index) { colorMenuClicked(index); });
        connect(other, &Other::scaleSignal, this, [this](auto index) { scaleMenuClicked(index); });
        connect(tool, &Tool::toolSignal, this, [this](auto type) { toolMenuClicked(type); });
        connect(this, &AnalysisWindowBase::mainMenuImageSetFocus, image, &Image::mainMenuSetFocus);
        connect(this, &AnalysisWindowBase::mainMenuMarkSetFocus, mark,
                [mark](int type, bool show) { mark->mainMenuSetFocus(uint32_t(type), show); });
    }
    // The image modes' parts this window always gives (itself, the view,
    // currentInfo, the tool panel and the undo stack) with the family's
    // picture-in-picture inset; the family adds its own and hands them to
    // setUpImageModes.
    ImageModeSwitch::Parts imageModeParts(QRect *inset)
    {
        return ImageModeSwitch::Parts(this, view, &currentInfo, panel, undo, inset);
    }
    // The same for a family composing the fusion itself: with the file's
    // visible picture (visibleImage) and the image-algorithm handle.
    ImageModeSwitch::Parts fusionModeParts(QRect *inset)
    {
        ImageModeSwitch::Parts parts = imageModeParts(inset);
        parts.visible = &visibleImage;
        parts.handle = &iaHandle;
        return parts;
    }
    void setUpImageModes(const ImageModeSwitch::Parts &parts)
    {
        modes = new ImageModeSwitch(description().modes, parts, this);
    }

    // A loaded file's state, shown: show (the family's step putting
    // currentInfo on the widgets) runs while loading is set, so nothing is
    // recorded; then currentInfo is what the restore goes back to, and the
    // undo list starts empty.
    void showLoadedState(const std::function<void()> &show)
    {
        loading = true;
        show();
        loadedInfo = currentInfo;
        undo->clear();
        loading = false;
    }

    // ---- A family whose files may also be videos.
    // The picture area on the picture's page of pages (VideoPane::buildPages)
    // in the shared frame; the video's area is watched with it, a relayout
    // places the overlays, and buttonTip names the fusion button.
    void setUpVideoPictureArea(const VideoPane::Pages &pages, std::function<QString()> buttonTip)
    {
        AnalysisPictureArea::Parts area = framePictureParts(pages.picture, pages.pictureLayout);
        // the video surface follows its page
        area.alsoWatched = {pages.video.area};
        area.relayout = [this] { placeOverlays(); };
        area.buttonTip = std::move(buttonTip);
        setUpPictureArea(area);
    }
    // The video page's pane, its surface at the description's display size.
    void setUpVideoPane(const VideoPane::Parts &video, VideoPane::BarPlace barPlace)
    {
        videoPane = new VideoPane(video, description().displaySize(), barPlace, this);
    }
    // After the picture's layout changed: the player bar over its video and
    // the picture area's overlays in place.
    void placeOverlays()
    {
        if (videoPane)
            videoPane->place();
        pictureArea->placeOverlays();
    }

    // ---- A family with the enlarged preview (superFlow) over the view,
    // started by button.
    void setUpSuperResolution(QWidget *button) { superFlow = new SuperResolutionFlow(view, button, this, this); }
    // One request for the open file's picture; nothing while none is open.
    void runSuperResolution()
    {
        if (isFileOpen())
            superFlow->run(filePath);
    }
    void announceSuperResolution() { superFlow->announceNow(filePath); }

    void mousePressEvent(QMouseEvent *event) override
    {
        QWidget::mousePressEvent(event);
        // a press on the video shows or hides the player bar
        if (videoPane)
            videoPane->pressed(this, event->pos());
    }

    Record loadedInfo;
    Record currentInfo;
    VideoPane *videoPane = nullptr;   // child of the window; null without videos
    SuperResolutionFlow *superFlow = nullptr;   // child of the window; null without the enlarged preview

private:
    const ReportFamily *m_report;
};
