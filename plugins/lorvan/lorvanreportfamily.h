#pragma once

#include "imageanalysislorvan_global.h"
#include "reportfamily.h"

// How the Lorvan reports differ from the shared design: the shown model
// name, the frame size row "160x120", the "保存文件" and "导出" dialog
// titles and the pictures under ":/lorvanres/".
class IMAGEANALYSISLORVAN_EXPORT LorvanReportFamily
{
public:
    static const ReportFamily &table();
};
