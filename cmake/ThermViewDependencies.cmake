# Third-party packages, found once for the whole tree (all from Debian 12).
find_package(Qt5 5.15 REQUIRED COMPONENTS
  Core Gui Widgets Network Multimedia MultimediaWidgets Charts DataVisualization
  PrintSupport Svg Concurrent Test LinguistTools Pdf PdfWidgets Xml)

# OpenCV from Debian's per-module packages (the meta package with its CMake
# config drags in far more than the suite uses).
find_path(OpenCV_INCLUDE_DIRS opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
set(OpenCV_LIBS)
foreach(module core imgproc imgcodecs videoio dnn)
  find_library(OpenCV_${module}_LIBRARY opencv_${module} REQUIRED)
  add_library(OpenCV::${module} SHARED IMPORTED GLOBAL)
  set_target_properties(OpenCV::${module} PROPERTIES
    IMPORTED_LOCATION "${OpenCV_${module}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${OpenCV_INCLUDE_DIRS}")
  list(APPEND OpenCV_LIBS OpenCV::${module})
endforeach()
find_package(KF5Archive REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBUSB REQUIRED IMPORTED_TARGET libusb-1.0)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(LIBUDEV REQUIRED IMPORTED_TARGET libudev)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET
  libavformat libavcodec libavutil libswscale libswresample)
