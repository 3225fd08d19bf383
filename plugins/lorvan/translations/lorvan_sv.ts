<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisLorvan</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Centrumpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kallpunkt</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivitet</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Exportera till Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Exportera till PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Vänd horisontellt</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Temperaturprofil</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Fusionsnivå</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Fusionsjustering</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superupplösning</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Varmpunkt</translation>
    </message>
</context>
</TS>
