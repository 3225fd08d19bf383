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
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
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
<context>
    <name>MenuCentreLorvan</name>
    <message>
        <source>中心点</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kaltpunkt</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperaturwerte</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Heißpunkt</translation>
    </message>
</context>
<context>
    <name>MenuImageLorvan</name>
    <message>
        <source>可见光</source>
        <translation>Realbild</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Wärmebild</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Bild-in-Bild</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fusionsbild</translation>
    </message>
</context>
<context>
    <name>MenuScaleLorvan</name>
    <message>
        <source>区间等温</source>
        <translation>Isotherme Intervall</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherme oberhalb</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherme unterhalb</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportional</translation>
    </message>
</context>
<context>
    <name>MenuToolLorvan</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>删除 (Delete)</source>
        <translation>Löschen (Entf)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Bereichsvergleich</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Kreis (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punkt (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Rechteck (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linie (L)</translation>
    </message>
</context>
</TS>
