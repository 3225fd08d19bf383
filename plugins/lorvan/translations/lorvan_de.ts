<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisLorvan</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kaltpunkt</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Temperaturprofil</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Fusionsgrad</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Fusionsanpassung</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superauflösung</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Heißpunkt</translation>
    </message>
</context>
</TS>
