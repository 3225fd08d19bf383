<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisLorvan</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Punkt centralny</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punkt zimny</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Eksportuj do Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Eksportuj do PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Odwróć poziomo</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Profil temperatury</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Poziom fuzji</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Regulacja fuzji</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superrozdzielczość</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punkt gorący</translation>
    </message>
</context>
</TS>
