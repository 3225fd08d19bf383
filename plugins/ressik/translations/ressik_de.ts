<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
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
