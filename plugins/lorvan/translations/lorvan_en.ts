<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisLorvan</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Center spot</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Cold spot</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Temperature profile</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Fusion level</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Fusion adjustment</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-resolution</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Hot spot</translation>
    </message>
</context>
</TS>
