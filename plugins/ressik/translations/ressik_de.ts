<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>MenuAnalysis</name>
    <message>
        <source>色条工具</source>
        <translation>Farbskala</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Palette wechseln</translation>
    </message>
</context>
<context>
    <name>MenuCentre</name>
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
    <name>MenuImage</name>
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
    <name>MenuPalette</name>
    <message>
        <source>彩虹</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Weiß heiß</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rot heiß</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Regenbogen HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Schwarz heiß</translation>
    </message>
</context>
<context>
    <name>MenuScale</name>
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
    <message>
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>MenuTool</name>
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
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linie (L)</translation>
    </message>
</context>
</TS>
